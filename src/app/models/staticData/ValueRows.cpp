/*
 * Turns the JSON record of the VALUE file into a ValueTable. parseValueTable walks the groups,
 * finds a reader for each name in a fixed map and lets it fill its own members of the table.
 * Nested records, such as a part of the day or a dungeon room, get a RowReader of their own, which
 * is closed with finish() once its fields are taken. Problems are reported through the reader or
 * the place, and parsing goes on, so a table is returned even when some groups are unknown.
 */
#include "app/models/staticData/ValueRows.h"

#include <functional>
#include <map>

namespace staticData {

namespace {

using GroupReader = std::function<void(RowReader&, ValueTable&)>;

// An absent field gives an empty result without a report from here. A value of the wrong shape
// gives one report and an empty result, so a half-read colour is not handed out.
std::optional<Rgb> readRgb(RowReader& in, std::string_view field) {
    const Json* value = in.take(field);
    if (!value) return std::nullopt;
    if (value->is_array() && value->size() == 3) {
        Rgb rgb;
        // Pointers to the three channels let the loop store part i without a branch per colour.
        int* parts[] = {&rgb.r, &rgb.g, &rgb.b};
        bool good = true;
        for (std::size_t i = 0; i < 3; ++i) {
            const Json& part = (*value)[i];
            // The type test stands first, so get<int> is asked only of integers. Once `good` is
            // false the rest is skipped: [10, 300, 5] stores 10, fails at 300 and ends in the
            // report below.
            good = good && part.is_number_integer() && part.get<int>() >= 0 && part.get<int>() <= 255;
            if (good) *parts[i] = part.get<int>();
        }
        if (good) return rgb;
    }
    // Reached both by a value that is not a list of three and by a list with a bad part.
    in.report(field, "kind", "must be a colour [r, g, b] of whole numbers 0 to 255");
    return std::nullopt;
}

// Reads every field of the group but `except` as a text into `table`.
void readTexts(RowReader& in, Table<lang::LangText>& table, std::string_view except = {}) {
    for (const std::string& key : in.keys()) {
        // The excepted field is one the caller reads in another form: FIGHT takes timeNeed as a
        // number, and reading it here as a text would be wrong.
        if (key == except) continue;
        if (auto text = in.text(key)) table.add(key, *text);
    }
}

// Returns an empty list both for an absent field and for a value that is not a list; only the
// second is reported here.
std::vector<double> readNumbers(RowReader& in, std::string_view field) {
    std::vector<double> numbers;
    const Json* value = in.take(field);
    if (!value) return numbers;
    if (!value->is_array()) {
        in.report(field, "kind", "must be a list of numbers");
        return numbers;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        // Entries are numbered from 1 in the path, so index 1 of WELL_GET_PER_LEVEL is named
        // "WELL_GET_PER_LEVEL[2]".
        auto number = readNumber((*value)[i], in.place(),
                                 in.path(std::string(field) + "[" + std::to_string(i + 1) + "]"));
        // An entry that yields no number is left out and later ones move up, so a position stands
        // for its level only when every entry was read.
        if (number) numbers.push_back(*number);
    }
    return numbers;
}

// The fields other than showNPC are optionals, which keeps a missing number apart from 0. showNPC
// is a plain bool, so absent and false look the same afterwards.
DayPart readDayPart(RowReader& in) {
    DayPart part;
    part.from = in.number("from");
    part.to = in.number("to");
    part.name = in.text("name");
    part.rateInMap = in.number("rateInMap");
    part.rateInCity = in.number("rateInCity");
    part.runawayBuff = in.number("runawayBuff");
    part.hourColor = readRgb(in, "hourColor");
    part.showNPC = in.flag("showNPC");
    part.mapColor = readRgb(in, "mapColor");
    part.pic = in.string("pic");
    part.desc = in.text("desc");
    part.desc1 = in.text("desc1");
    part.desc2 = in.text("desc2");
    return part;
}

void readTime(RowReader& in, ValueTable& value) {
    // The names of the parts of the day come from the file and are not checked against a list
    // here.
    for (const std::string& key : in.keys()) {
        // The dereference relies on the key coming from in.keys(), so the field exists. The dot
        // after the key starts the paths of the nested fields.
        RowReader part(*in.take(key), in.place(), in.path(key + "."));
        value.time.add(key, readDayPart(part));
        part.finish();
    }
}

void readDungeonRooms(RowReader& in, ValueTable& value) {
    for (const std::string& key : in.keys()) {
        // "init" is a text lying among the room records, so it must be taken before the code below
        // treats the value as a record of fields.
        if (key == "init") {
            value.dungeonInit = in.text("init");
            continue;
        }
        RowReader room(*in.take(key), in.place(), in.path(key + "."));
        DungeonRoomText text;
        text.desc = room.text("desc");
        text.action = room.text("action");
        text.desc2 = room.text("desc2");
        text.get = room.amounts("get");
        text.trap = room.text("trap");
        room.finish();
        value.dungeonRoom.add(key, std::move(text));
    }
}

// Maps each known group name to the function that reads it. The map is built on the first call and
// shared afterwards. RESOURCE_AMOUNT and RESOURCE_CIRCLE hold nullptr: their names are known, but
// calling such an entry would throw, so parseValueTable handles both before it reaches the call. A
// new group needs an entry here, or it is reported as unknown.
const std::map<std::string, GroupReader, std::less<>>& groupReaders() {
    static const std::map<std::string, GroupReader, std::less<>> readers = {
        {"NOTICE",
         [](RowReader& in, ValueTable& v) {
             for (const std::string& key : in.keys()) {
                 // The id must be a whole number in the file, although the table stores it as a
                 // double.
                 if (auto id = in.integer(key)) v.notice.add(key, static_cast<double>(*id));
             }
         }},
        {"LANGNAME",
         [](RowReader& in, ValueTable& v) {
             v.firstName = in.textList("FirstName");
             v.lastName = in.textList("LastName");
         }},
        {"TIME", readTime},
        {"SCIENCE",
         [](RowReader& in, ValueTable& v) {
             v.wellGetPerLevel = readNumbers(in, "WELL_GET_PER_LEVEL");
             v.mapupPerLevel = readNumbers(in, "MAPUP_PER_LEVEL");
         }},
        {"season", [](RowReader& in, ValueTable& v) { readTexts(in, v.season); }},
        {"PLAYER",
         [](RowReader& in, ValueTable& v) {
             v.player.collectRequire = in.amounts("collect_require");
             v.player.collectTimeNeed = in.number("collect_timeNeed");
             v.player.hpDecByPs = in.number("hp_dec_by_ps");
             v.player.sanDecPerHour = in.number("san_dec_per_hour");
         }},
        {"STOLE",
         [](RowReader& in, ValueTable& v) {
             v.stole.stole = in.number("stole");
             v.stole.day = in.number("day");
             v.stole.chance = in.number("chance");
             v.stole.hpinc = in.number("hpinc");
             v.stole.dmginc = in.number("dmginc");
         }},
        {"FIGHT",
         [](RowReader& in, ValueTable& v) {
             v.fightTimeNeed = in.number("timeNeed");
             // Every other field of FIGHT becomes a fight line, so a new number in this group must
             // be excepted too.
             readTexts(in, v.fightText, "timeNeed");
         }},
        {"MESSAGE", [](RowReader& in, ValueTable& v) { readTexts(in, v.message); }},
        {"WAIT_KEY", [](RowReader& in, ValueTable& v) { readTexts(in, v.waitKey); }},
        {"DEADTH_REASON", [](RowReader& in, ValueTable& v) { readTexts(in, v.deathReason); }},
        {"DUNGEON_ROOM", readDungeonRooms},
        {"COOK_REQUIRE", [](RowReader& in, ValueTable& v) { v.cookTimeNeed = in.number("timeNeed"); }},
        {"SLEEP_VIEW_REQUIRE",
         [](RowReader& in, ValueTable& v) {
             v.sleepView.science = in.string("science");
             v.sleepView.require = in.amounts("require");
             v.sleepView.canGet = in.amounts("canGet");
             // props is a record inside the group; when it is absent no nested reader is made and
             // propsTemp stays empty.
             if (const Json* props = in.take("props")) {
                 RowReader sub(*props, in.place(), in.path("props."));
                 v.sleepView.propsTemp = sub.number("temp");
                 sub.finish();
             }
         }},
        {"TRADEINFO",
         [](RowReader& in, ValueTable& v) {
             v.tradeInfo.empty = in.text("empty");
             v.tradeInfo.notEnough = in.text("notEnough");
             v.tradeInfo.enough = in.text("enough");
             v.tradeInfo.more = in.text("more");
         }},
        {"TOILETVIEW_INFO",
         [](RowReader& in, ValueTable& v) {
             if (const Json* names = in.take("btnName")) {
                 RowReader sub(*names, in.place(), in.path("btnName."));
                 v.toiletView.btnShit = sub.text("shit");
                 v.toiletView.btnShower = sub.text("shower");
                 sub.finish();
             }
             v.toiletView.cooldown = in.text("cooldown");
         }},
        {"WELL_INFO", [](RowReader& in, ValueTable& v) { v.wellInWinter = in.text("well_in_winter"); }},
        {"RESOURCE_AMOUNT", nullptr},
        {"RESOURCE_CIRCLE", nullptr},
        {"SHOP",
         [](RowReader& in, ValueTable& v) {
             v.shop.formatGetProducts = in.text("format_get_products");
             v.shop.getReward = in.text("get_reward");
             v.shop.readyAds = in.text("ready_ads");
         }},
    };
    return readers;
}

}  // namespace

// `at` gives the report target and the file; each group then gets its own Place, with the group
// name as its row.
ValueTable parseValueTable(const Json& value, const Place& at) {
    ValueTable table;
    RowReader groups(value, at);
    for (const std::string& name : groups.keys()) {
        const Json& group = *groups.take(name);
        Place where{at.out, at.file, name};
        auto reader = groupReaders().find(name);
        // An unknown group is reported and skipped, and its name does not enter `groups`.
        if (reader == groupReaders().end()) {
            where.report("", "unknown-field", "is not a group of this table");
            continue;
        }
        // The name is recorded before the content is read, so a group with bad fields still counts
        // as present. The world checks ask `groups` whether WAIT_KEY exists before they look for
        // single texts.
        table.groups.insert(name);
        // The two label lists are texts of their own, not records of fields.
        if (name == "RESOURCE_AMOUNT") {
            table.resourceAmount = readTextList(group, where, "");
            continue;
        }
        if (name == "RESOURCE_CIRCLE") {
            table.resourceCircle = readTextList(group, where, "");
            continue;
        }
        RowReader in(group, where);
        // The two names with a null reader have left the loop by now, so the function called here
        // is set. finish() has to follow it, after the reader has taken its fields.
        reader->second(in, table);
        in.finish();
    }
    return table;
}

}  // namespace staticData
