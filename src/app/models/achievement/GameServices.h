#pragma once
// What the game save's rules ask of the rest of the game, answered by the
// settings save (language, announcements) and the achievement progress. The message log, the diary and the
// developer switch belong to the controllers: those calls go on to the services given.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/gameData/Services.h"

namespace achievement {

// The game save's services over mdr, mdt and the achievement progress.
class LastingServices final : public mdl::Services {
public:
    // `rest` serves print, recordMemory and recordsRequirements; null: an in-memory stand-in.
    explicit LastingServices(std::shared_ptr<mdl::Services> rest);

    std::string language() const override;
    std::optional<std::string> announced(std::string_view which) const override;
    // Stores a changed announcement in the settings save at once, so a restart does not repeat it.
    void setAnnounced(std::string_view which, const std::string& value) override;
    // Completes it on the running game (its diary line goes into mdl::current()).
    void completeAchievement(std::string_view key) override;
    void prepareAchievements() override;
    void migrateAchievements(mdl::AchievementClaims& claims) override;
    void print(const std::string& line) override;
    void recordMemory(mdl::GameSave& save, const std::string& key, std::vector<mdl::MemoryArg> args) override;
    bool recordsRequirements() const override;

private:
    std::shared_ptr<mdl::Services> rest_;
};

// Start-up step (after the settings save's): puts LastingServices in place for the game save,
// passing the controllers' calls on to `rest`.
void bindGameServices(std::shared_ptr<mdl::Services> rest = nullptr);

}  // namespace achievement
