#pragma once
// Achievement progress: counters and completion marks, device-wide in the
// settings save, so they outlive games. Only achievements listed in the
// running game (Claims.h) are tested against the counters; a completion is
// announced with a toast and a diary line, and never undone.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/models/gameData/GameSave.h"
#include "app/util/LangText.h"

namespace achievement {

// Shows a rich-text toast line. The notice board binds its own; until then the line goes to the console.
using Toast = std::function<void(const std::string& line)>;
// Replaces the toast; an empty function restores the console.
void bindToast(Toast toast);

// Whether the settings save marks the achievement complete.
bool isCompleted(std::string_view key);
// A counter's value; 0 when it was never raised.
double counter(std::string_view name);
// Whether a counter was ever raised (a row counts the first of its counters that was).
bool hasCounter(std::string_view name);

// A new game: gives the settings save its completion and counter maps when they are missing.
void prepareLasting();
// A loaded game: when the settings save lacks its completion marks (or counters), takes those of
// an old game save over, leaving empty ones there, and writes the settings. True when anything
// was taken over.
bool migrate(mdl::AchievementClaims& claims);

// Adds to a counter (from 0), then checkComplete().
void updateProgress(mdl::GameSave& save, std::string_view name, double amount = 1);
// Sets a counter that counts a total rather than steps (dishes cooked), then checkComplete().
void setProgress(mdl::GameSave& save, std::string_view name, double value);
// A won fight: one more kill, one more for the weapon's type (none for a weapon without one) and
// for the monster, then checkComplete().
void updateFightProgress(mdl::GameSave& save, const std::optional<std::string>& weaponType,
                         std::string_view monsterKey);

// Tests every listed, incomplete achievement against the counters that name it (its type and
// weapon type: the counter reaches `num`; its monster: the counter is above 0), announcing each
// one completed and the professions it unlocks; then dispatches `onRemindChange` and writes the
// settings, whether or not anything changed.
void checkComplete(mdl::GameSave& save);
// Toasts each profession that requires the achievement.
void checkProfession(std::string_view key);
// Completes one achievement directly, listed or not (gift rows never): toast, diary line, mark,
// settings written, `onRemindChange`. Nothing at all when it is complete already.
void complete(mdl::GameSave& save, std::string_view key);

// What the achievement screen shows of a row.
struct Desc {
    std::optional<lang::LangText> name;
    std::optional<lang::LangText> desc;
    std::optional<double> num;  // absent for one-shot achievements
};
// The name, description and target of an achievement; nothing for a key without a row.
std::optional<Desc> getDesc(std::string_view key);

}  // namespace achievement
