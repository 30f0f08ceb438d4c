/*
 * Answers the game save's questions by splitting them between two sources. Language and
 * announcements come from the settings save and achievement calls go to the progress functions,
 * while printing, diary lines and the requirements switch are forwarded to the wrapped services.
 */
#include "app/models/achievement/GameServices.h"

#include <utility>
#include <variant>

#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Current.h"
#include "app/models/romData/SettingsSave.h"

namespace achievement {

// Replacing null here means rest_ is always set, so the forwarding methods call it without a
// check.
LastingServices::LastingServices(std::shared_ptr<mdl::Services> rest)
    : rest_(rest ? std::move(rest) : std::make_shared<mdl::MemoryServices>()) {}

std::string LastingServices::language() const {
    return mdr::data().settings.lang;
}

// Announcements share the things map with the achievements' boolean marks. An entry that holds a
// boolean is therefore reported as no announcement.
std::optional<std::string> LastingServices::announced(std::string_view which) const {
    const auto& things = mdr::data().achievement.things;
    if (!things) return std::nullopt;
    auto it = things->find(which);
    if (it == things->end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
}

void LastingServices::setAnnounced(std::string_view which, const std::string& value) {
    // An unchanged value returns early and spares a write of the settings save.
    if (announced(which) == value) return;
    auto& things = mdr::data().achievement.things;
    if (!things) things.emplace();
    (*things)[std::string(which)] = value;
    mdr::save();
}

// The interface passes no save, so the running game's is used.
void LastingServices::completeAchievement(std::string_view key) {
    complete(mdl::current(), key);
}

void LastingServices::prepareAchievements() {
    prepareLasting();
}

void LastingServices::migrateAchievements(mdl::AchievementClaims& claims) {
    migrate(claims);
}

void LastingServices::print(const std::string& line) {
    rest_->print(line);
}

void LastingServices::recordMemory(mdl::GameSave& save, const std::string& key,
                                   std::vector<mdl::MemoryArg> args) {
    rest_->recordMemory(save, key, std::move(args));
}

bool LastingServices::recordsRequirements() const {
    return rest_->recordsRequirements();
}

void bindGameServices(std::shared_ptr<mdl::Services> rest) {
    mdl::installServices(std::make_shared<LastingServices>(std::move(rest)));
}

}  // namespace achievement
