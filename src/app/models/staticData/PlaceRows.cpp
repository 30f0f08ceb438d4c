/*
 * Turns the JSON rows for places, travel links and traders into typed structs. The parse functions
 * pull named columns from a RowReader, and the helpers open a nested reader for an inner object so
 * that a problem is reported under its full path. An absent column stays empty or falls to a
 * default, and a malformed inner part is left out while the rest of the row is still read. The
 * readers opened for a single spot, monster, sound or delay range are finished here, but the row's
 * own reader is not.
 */
#include "app/models/staticData/PlaceRows.h"

namespace staticData {

namespace {

// Shared by places, spots and monster entries, so a condition added here is read for all three.
// For the season only its presence is kept, not its value.
Availability readAvailability(RowReader& in) {
    Availability available;
    available.science = in.string("science");
    available.requireEvent = in.string("requireEvent");
    available.requireQuest = in.string("requireQuest");
    available.building = in.string("building");
    available.hasSeason = in.has("season");
    return available;
}

std::optional<SoundDelay> readDelay(RowReader& in, std::string_view field) {
    const Json* value = in.take(field);
    if (!value) return std::nullopt;
    // A plain number is a fixed delay, so 5 becomes {5, 5}.
    if (value->is_number()) return SoundDelay{value->get<double>(), value->get<double>()};
    RowReader range(*value, in.place(), in.path(std::string(field) + "."));
    auto min = range.number("min");
    auto max = range.number("max");
    range.finish();
    // A range needs both ends: {min: 2} alone is reported and gives no delay, and the callers then
    // fall back to {0, 0}.
    if (!min || !max) {
        in.report(field, "kind", "must be seconds or a range {min, max}");
        return std::nullopt;
    }
    return SoundDelay{*min, *max};
}

std::optional<SoundInfo> readSound(RowReader& in) {
    const Json* value = in.take("sound");
    if (!value) return std::nullopt;
    // A bare string is the short form: the name alone, zero delays and loop -1, which plays once.
    if (value->is_string()) return SoundInfo{value->get<std::string>(), {}, -1, {}};
    RowReader sound(*value, in.place(), in.path("sound."));
    SoundInfo info;
    info.name = sound.string("name").value_or("");
    info.delay = readDelay(sound, "delay").value_or(SoundDelay{});
    if (auto loop = sound.integer("loop")) info.loop = static_cast<int>(*loop);
    info.loopdelay = readDelay(sound, "loopdelay").value_or(SoundDelay{});
    sound.finish();
    // Checked last, after the whole object has been read; a sound with an error is dropped
    // entirely instead of being kept in part.
    if (!sound.ok()) return std::nullopt;
    return info;
}

Spot readSpot(RowReader& in) {
    Spot spot;
    spot.key = in.string("key").value_or("");
    spot.name = in.text("name");
    spot.action = in.text("action");
    // An absent list becomes an empty one. For the yield that means nothing is gained, and for the
    // cost below it means the action is free.
    spot.things = in.amounts("things").value_or(RequireList{});
    spot.require = in.amounts("require").value_or(RequireList{});
    spot.timeNeed = in.number("timeNeed");
    if (auto amount = in.integer("initAmount")) spot.initAmount = static_cast<int>(*amount);
    spot.circle = in.number("circle");
    spot.available = readAvailability(in);
    return spot;
}

// The field name is passed in because the day and night tables share this format and differ only
// in the path shown in reports.
Table<MonsterEntry> readMonsters(const Json& value, RowReader& in, std::string_view field) {
    Table<MonsterEntry> monsters;
    RowReader list(value, in.place(), in.path(std::string(field) + "."));
    for (const std::string& key : list.keys()) {
        RowReader entry(*list.take(key), in.place(), list.path(key + "."));
        MonsterEntry monster;
        monster.balancedAmount = entry.number("balancedAmount");
        monster.rare = entry.flag("rare");
        monster.available = readAvailability(entry);
        entry.finish();
        monsters.add(key, std::move(monster));
    }
    return monsters;
}

std::vector<Amount> readSamples(const Json& value, RowReader& in) {
    std::vector<Amount> samples;
    if (!value.is_array()) {
        in.report("thingsDesc", "kind", "must be a list of one-entry maps item -> number");
        return samples;
    }
    // A bad sample is reported and skipped, so later samples move up and an index in the result
    // may differ from the one in the data.
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Reported positions count from 1, so element 0 appears as thingsDesc[1].
        std::string field = in.path("thingsDesc[" + std::to_string(i + 1) + "]");
        auto sample = readAmounts(value[i], in.place(), field);
        if (sample && sample->size() == 1) {
            samples.push_back(sample->front());
        } else if (sample) {
            // The path in field is already complete, so this goes to the place itself and not
            // through in.report, which is given a bare column name.
            in.place().report(field, "kind", "must hold exactly one item");
        }
    }
    return samples;
}

}  // namespace

PlaceRow parsePlaceRow(RowReader& in) {
    PlaceRow row;
    row.name = in.text("name");
    row.desc = in.text("desc");
    row.position = in.point("position");
    row.icon = in.string("icon");
    row.available = readAvailability(in);
    row.temp = in.number("temp");
    row.event = in.strings("event").value_or(std::vector<std::string>{});
    if (const Json* spots = in.take("resource")) {
        if (spots->is_array()) {
            for (std::size_t i = 0; i < spots->size(); ++i) {
                RowReader spot((*spots)[i], in.place(), in.path("resource[" + std::to_string(i + 1) + "]."));
                row.resource.push_back(readSpot(spot));
                // Each spot has its own reader, which must be finished after readSpot has taken
                // the columns it knows.
                spot.finish();
            }
        } else {
            in.report("resource", "kind", "must be a list of gathering spots");
        }
    }
    row.things = in.amounts("things").value_or(RequireList{});
    // Kept optional on purpose of meaning: an absent cost lets the player's general collecting
    // cost apply, while an empty list means picking is free.
    row.pickRequire = in.amounts("pickRequire");
    row.pickDesc = in.text("pickDesc");
    row.titleName = in.text("titleName");
    if (const Json* samples = in.take("thingsDesc")) row.thingsDesc = readSamples(*samples, in);
    if (const Json* monsters = in.take("mst")) row.mst = readMonsters(*monsters, in, "mst");
    if (const Json* monsters = in.take("night_mst")) row.nightMst = readMonsters(*monsters, in, "night_mst");
    row.entry = in.string("entry");
    row.sound = readSound(in);
    return row;
}

std::optional<PlaceLink> parsePlaceLink(RowReader& in) {
    const Json* key = in.take("key");
    const Json* hours = in.take("time");
    // The two columns are checked separately, so a link that lacks both gets two reports before it
    // is given up.
    if (!key) in.report("key", "missing", "a link needs its two places");
    if (!hours) in.report("time", "missing", "a link needs its hours");
    if (!key || !hours) return std::nullopt;
    auto ends = readStrings(*key, in.place(), in.path("key"));
    auto time = readNumber(*hours, in.place(), in.path("time"));
    // One name or three names are both rejected; the size is tested before the two ends are
    // indexed below.
    if (ends && ends->size() != 2) in.report("key", "kind", "must name exactly two places");
    if (!ends || ends->size() != 2 || !time) return std::nullopt;
    return PlaceLink{(*ends)[0], (*ends)[1], *time};
}

TradeRow parseTradeRow(RowReader& in) {
    TradeRow row;
    row.name = in.text("name");
    row.give = in.string("give");
    if (auto max = in.integer("max")) row.max = static_cast<int>(*max);
    // Absence carries meaning here: a trader without a type belongs to the market, so no default
    // is filled in.
    row.type = in.string("type");
    row.season = in.string("season");
    row.day = in.number("day");
    row.time = in.number("time");
    return row;
}

}  // namespace staticData
