#pragma once
// The diary (`ctr::memory`): the hero's first-person log. Entries keep their
// MEMORY key, a copy of the clock and their arguments rather than finished
// text, so the journal always shows them in the current language. The clock's
// daily rules drop entries older than ten days (mdl::dropOldMemory).

#include <optional>
#include <string>
#include <vector>

#include "app/models/gameData/GameSave.h"

namespace ctr::memory {

// Records an entry of `key` with its arguments in the save's diary and prints its
// text to the message log (nothing is printed when the key has no template).
void record(mdl::GameSave& save, const std::string& key, std::vector<mdl::MemoryArg> args = {});
// The same on the running game.
void record(const std::string& key, std::vector<mdl::MemoryArg> args = {});

// An entry's text in the current language: its template with %sN replaced by argument N
// (made safe for rich text); nothing when the key has no template in this language.
std::optional<std::string> entryText(const mdl::MemoryEntry& entry);

// The journal's lines of one game day: per entry a time header, its text and an empty line.
std::vector<std::string> getMemory(const mdl::GameSave& save, int day);
// The same on the running game.
std::vector<std::string> getMemory(int day);

}  // namespace ctr::memory
