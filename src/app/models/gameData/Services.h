#pragma once
// What the rules of the game save need from the rest of the game, and nothing
// more: the settings save (language, lasting achievement marks, the last
// announced day part and season), the message log and the diary. The game installs its own; until then,
// and in tests, an in-memory stand-in answers.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/gameData/GameSave.h"

namespace mdl {

// The outside services the rules call. Every call runs on the game thread.
class Services {
public:
    virtual ~Services() = default;

    // The current language code ("cn", "en" or "tn") for texts the rules build.
    virtual std::string language() const = 0;

    // The last announced day part (`which` "time") or season ("season"); nothing before the first.
    // They outlive games, so a new game does not announce what the last one already did.
    virtual std::optional<std::string> announced(std::string_view which) const = 0;
    // Records an announcement.
    virtual void setAnnounced(std::string_view which, const std::string& value) = 0;

    // Completes an achievement; one already complete is left alone.
    virtual void completeAchievement(std::string_view key) = 0;
    // A new game starts: creates the lasting achievement maps when they are missing.
    virtual void prepareAchievements() = 0;
    // A loaded game: takes achievement progress an old save still carries (its `things` and
    // `value`) over into the lasting maps and empties it in the save.
    virtual void migrateAchievements(AchievementClaims& claims) = 0;

    // Writes one rich-text line to the message log.
    virtual void print(const std::string& line) = 0;
    // Records a diary entry: a MEMORY key and its arguments in order.
    virtual void recordMemory(GameSave& save, const std::string& key, std::vector<MemoryArg> args) = 0;

    // Whether requirement texts note the keys they show (the developer bookkeeping switch).
    virtual bool recordsRequirements() const = 0;
};

// The stand-in: keeps every answer in memory and every printed line in a list. Its members
// are open so that tests can set and read them.
class MemoryServices : public Services {
public:
    std::string language() const override { return lang; }
    std::optional<std::string> announced(std::string_view which) const override;
    void setAnnounced(std::string_view which, const std::string& value) override;
    void completeAchievement(std::string_view key) override;
    void prepareAchievements() override {}
    // Counts the old save's completed achievements as complete and drops its progress.
    void migrateAchievements(AchievementClaims& claims) override;
    void print(const std::string& line) override { lines.push_back(line); }
    // Appends the entry to the save's diary with a copy of the clock (nothing is printed).
    void recordMemory(GameSave& save, const std::string& key, std::vector<MemoryArg> args) override;
    bool recordsRequirements() const override { return recordKeys; }

    std::string lang = "cn";                 // the language answered
    std::optional<std::string> lastDayPart;  // announced "time"
    std::optional<std::string> lastSeason;   // announced "season"
    KeySet completed;                        // achievements completed
    std::vector<std::string> lines;          // the message log
    bool recordKeys = true;                  // the developer bookkeeping switch
};

// The services in place; the in-memory stand-in until one is installed.
Services& services();
// Puts services in place; null restores a fresh stand-in.
void installServices(std::shared_ptr<Services> replacement);

}  // namespace mdl
