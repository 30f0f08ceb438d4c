/*
 * Holds the one Services object the rules call, and the in-memory version used until another is
 * installed. The holder is never left null, so services() can dereference it without a check.
 */
#include "app/models/gameData/Services.h"

namespace mdl {

namespace {

std::shared_ptr<Services>& slot() {
    static std::shared_ptr<Services> installed = std::make_shared<MemoryServices>();
    return installed;
}

}  // namespace

std::optional<std::string> MemoryServices::announced(std::string_view which) const {
    // Every name other than "season" means the day part, here and in setAnnounced().
    return which == "season" ? lastSeason : lastDayPart;
}

void MemoryServices::setAnnounced(std::string_view which, const std::string& value) {
    (which == "season" ? lastSeason : lastDayPart) = value;
}

void MemoryServices::completeAchievement(std::string_view key) {
    completed.insert(std::string(key));
}

void MemoryServices::migrateAchievements(AchievementClaims& claims) {
    if (claims.things && claims.things->is_object()) {
        for (const auto& [key, mark] : claims.things->items()) {
            // Only a true boolean counts: {"a": true, "b": 1, "c": false} completes a alone.
            if (mark.is_boolean() && mark.get<bool>()) completeAchievement(key);
        }
    }
    claims.things.reset();
    claims.value.reset();
}

void MemoryServices::recordMemory(GameSave& save, const std::string& key, std::vector<MemoryArg> args) {
    save.memory.push_back(MemoryEntry{key, save.time, std::move(args)});
}

Services& services() {
    return *slot();
}

// May destroy the previous object, so a reference from services() should not be kept across this
// call.
void installServices(std::shared_ptr<Services> replacement) {
    slot() = replacement ? std::move(replacement) : std::make_shared<MemoryServices>();
}

}  // namespace mdl
