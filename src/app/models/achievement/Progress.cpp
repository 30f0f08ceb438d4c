/*
 * Keeps the achievement counters and completion marks in the settings save, where they outlast a
 * single game. Updates change counters first and then run checkComplete, which compares them with
 * the rows open in the given game, marks what is reached, announces it and stores the settings.
 * complete marks a row directly, without a counter. Data from an older game save enters through
 * migrate, which must run before anything else creates the lasting maps.
 */
#include "app/models/achievement/Progress.h"

#include <array>
#include <cmath>
#include <utility>

#include "app/models/gameData/Services.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/staticData/TextFormat.h"
#include "app/util/event.h"
#include "engine/base/Log.h"

namespace achievement {

namespace {

constexpr const char* kGreen = "<font color='#33FF0A'>";
constexpr const char* kEnd = "</font>";

// The function's static is built on first use, so a toast can be bound or shown at any point of
// start-up.
Toast& toastSlot() {
    static Toast bound;
    return bound;
}

// With no receiver bound the line goes to the log instead of being lost.
void toast(const std::string& line) {
    if (toastSlot())
        toastSlot()(line);
    else
        engine::log::info("toast: " + line);
}

const std::string& language() {
    return mdr::data().settings.lang;
}

// The settings save's maps, created when a caller needs them before a game made them.
mdr::Marks& marks() {
    // Creating the map has a lasting effect: migrate treats a map that exists, even an empty one,
    // as already taken over.
    auto& things = mdr::data().achievement.things;
    if (!things) things.emplace();
    return *things;
}
mdr::Counters& counters() {
    auto& value = mdr::data().achievement.value;
    if (!value) value.emplace();
    return *value;
}

// A format of the design texts with one name in its "%s", coloured as a gain.
std::string greenLine(const std::string& format, const std::string& name) {
    // With the format "Done: %s" and the name "Cook" the coloured text is "Done: Cook"; with an
    // empty format it is just "Cook".
    const std::array<staticData::FormatArg, 1> args{name};
    return kGreen + (format.empty() ? name : staticData::formatText(format, args)) + kEnd;
}

// The toast and the diary line of a completed achievement.
void announce(mdl::GameSave& save, const staticData::AchievementRow& row) {
    // The toast needs the name in the current language, whereas the diary receives the whole
    // LangText. A missing message format still gives a toast with the bare name.
    const lang::LangText name = row.name.value_or(lang::LangText{});
    const lang::LangText* format = staticData::get().value.message.find("achievedone");
    toast(greenLine(format ? format->get(language()) : std::string(), name.get(language())));
    mdl::services().recordMemory(save, "achieveDone", {mdl::MemoryArg(name)});
}

// The old game save's marks and counters in their typed form; entries of other kinds are dropped.
mdr::Marks marksFrom(const std::optional<engine::json::Json>& old) {
    mdr::Marks out;
    if (!old || !old->is_object()) return out;
    for (const auto& [key, mark] : old->items()) {
        if (mark.is_boolean())
            out.emplace(key, mark.get<bool>());
        else if (mark.is_string())
            out.emplace(key, mark.get<std::string>());
    }
    return out;
}
mdr::Counters countersFrom(const std::optional<engine::json::Json>& old) {
    mdr::Counters out;
    if (!old || !old->is_object()) return out;
    for (const auto& [key, count] : old->items()) {
        // Infinite and NaN counts are left out, since a later += could never bring such a counter
        // back to a usable number.
        if (count.is_number() && std::isfinite(count.get<double>())) out.emplace(key, count.get<double>());
    }
    return out;
}

}  // namespace

void bindToast(Toast replacement) {
    toastSlot() = std::move(replacement);
}

// A key may be present and still not be complete: checkComplete stores false for a row whose
// counter is short of its target, and announcements are stored as strings.
bool isCompleted(std::string_view key) {
    const auto& things = mdr::data().achievement.things;
    if (!things) return false;
    auto it = things->find(key);
    return it != things->end() && std::holds_alternative<bool>(it->second) && std::get<bool>(it->second);
}

// Gives 0 both for a missing counter and for one standing at 0; hasCounter tells the two apart.
double counter(std::string_view name) {
    const auto& value = mdr::data().achievement.value;
    if (!value) return 0;
    auto it = value->find(name);
    return it == value->end() ? 0 : it->second;
}

bool hasCounter(std::string_view name) {
    const auto& value = mdr::data().achievement.value;
    return value && value->find(name) != value->end();
}

void prepareLasting() {
    marks();
    counters();
}

// Marks and counters are taken over separately, each only while the lasting map does not exist, so
// a second old save cannot overwrite progress already held. The result says whether anything was
// moved out of the claims.
bool migrate(mdl::AchievementClaims& claims) {
    mdr::AchievementProgress& lasting = mdr::data().achievement;
    bool tookOver = false;
    if (!lasting.things) {
        lasting.things = marksFrom(claims.things);
        // The comma puts both assignments under the if: the old marks are emptied and the takeover
        // is noted only when there were some. The copy above must come first, as this line wipes
        // its source.
        if (claims.things) claims.things = engine::json::Json::object(), tookOver = true;
    }
    if (!lasting.value) {
        lasting.value = countersFrom(claims.value);
        if (claims.value) claims.value = engine::json::Json::object(), tookOver = true;
    }
    // The game save may be written without them next; the progress must be stored first.
    if (tookOver) mdr::save();
    return tookOver;
}

void updateProgress(mdl::GameSave& save, std::string_view name, double amount) {
    // A counter that does not exist yet starts at 0, so adding 2 to a new one gives 2 and adding 3
    // more gives 5.
    counters()[std::string(name)] += amount;
    checkComplete(save);
}

void setProgress(mdl::GameSave& save, std::string_view name, double value) {
    counters()[std::string(name)] = value;
    checkComplete(save);
}

void updateFightProgress(mdl::GameSave& save, const std::optional<std::string>& weaponType,
                         std::string_view monsterKey) {
    mdr::Counters& value = counters();
    // One win can raise three counters: the total, the weapon type and the monster. They are all
    // raised before the single check, so the rows are tested and the settings stored once per
    // fight.
    value["kill"] += 1;
    if (weaponType && !weaponType->empty()) value[*weaponType] += 1;
    if (!monsterKey.empty()) value[std::string(monsterKey)] += 1;
    checkComplete(save);
}

void checkComplete(mdl::GameSave& save) {
    const mdr::Counters& value = counters();
    mdr::Marks& things = marks();
    // Only rows open in this game are tested. A counter keeps growing while its row is closed, so
    // a row that opens later can complete at the next check.
    for (const auto& entry : mdl::getAchievementValidList(save, staticData::get().achievement)) {
        const auto& key = entry.first;
        const auto& row = entry.second;
        for (const auto& [counterName, count] : value) {
            const auto& name = counterName;
            // Each counter that names the row decides it while it is still open.
            const auto test = [&](const std::optional<std::string>& column, bool reached) {
                // A completed row is skipped, which keeps it from being announced again or set
                // back to false when a counter is lowered by setProgress.
                if (!column || *column != name || isCompleted(key)) return;
                things[key] = reached;
                if (!reached) return;
                announce(save, *row);
                checkProfession(key);
            };
            // A target-counted row without a target is done at its first count.
            const double target = row->num.value_or(1);
            // With a target of 10, a count of 7 stores false and a count of 10 stores true and
            // announces the row. A monster row ignores the target and needs just one count above
            // 0.
            test(row->type, count >= target);
            test(row->weapontype, count >= target);
            test(row->mst, count > 0);
        }
    }
    event::dispatch(event::onRemindChange);
    // Saved even when no row completed, because the callers have changed a counter.
    mdr::save();
}

// Only informs the player: it shows one toast for each profession that requires this achievement
// and stores nothing.
void checkProfession(std::string_view key) {
    const std::string& format = staticData::ui().get("unlockChar2", language());
    for (const auto& [profession, row] : staticData::get().profession) {
        if (!row.requireAchievement || *row.requireAchievement != key) continue;
        toast(greenLine(format, row.name.value_or(lang::LangText{}).get(language())));
    }
}

void complete(mdl::GameSave& save, std::string_view key) {
    const staticData::AchievementRow* row = staticData::get().achievement.find(key);
    if (!row) {
        engine::log::warn("achievement: no row \"" + std::string(key) + "\" to complete");
        return;
    }
    // Gift rows are never completed; they are taken through their sign. Repeating a finished key
    // does nothing, so it brings no second toast or diary line.
    if (row->isGift() || isCompleted(key)) return;
    announce(save, *row);
    marks()[std::string(key)] = true;
    mdr::save();
    event::dispatch(event::onRemindChange);
}

// An unknown key gives nullopt, while a known row with missing texts still gives a Desc.
std::optional<Desc> getDesc(std::string_view key) {
    const staticData::AchievementRow* row = staticData::get().achievement.find(key);
    if (!row) return std::nullopt;
    return Desc{row->name, row->desc, row->num};
}

}  // namespace achievement
