#pragma once
// What the game save's rules reach of the controllers: the message log, the
// diary and the developer bookkeeping switch. Start-up binds them behind the
// settings-backed services of the models.

#include <string>
#include <vector>

#include "app/models/gameData/Services.h"

namespace ctr {

// The controllers' answers to the game save's rules; every other call keeps the
// in-memory answers (start-up puts the settings-backed services in front).
class ModelServices : public mdl::MemoryServices {
public:
    // Writes the line to the message log (ctr::player::print).
    void print(const std::string& line) override;
    // Records the diary entry (ctr::memory::record).
    void recordMemory(mdl::GameSave& save, const std::string& key, std::vector<mdl::MemoryArg> args) override;
    // The save controller's developer bookkeeping switch.
    bool recordsRequirements() const override;
};

// Start-up step (after the settings save's): the game save's services, with the
// controllers' calls behind them.
void bindModelServices();

}  // namespace ctr
