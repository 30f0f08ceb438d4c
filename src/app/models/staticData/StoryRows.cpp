/*
 * Turns one record of a story table into its row struct, column by column, through the RowReader
 * it is handed. An absent column stays an empty optional, so rules can tell "not given" from zero
 * or empty text.
 */
#include "app/models/staticData/StoryRows.h"

namespace staticData {

namespace {

// Narrows the reader's integer to int and passes an absent value on as absent, never as 0.
std::optional<int> readInt(RowReader& in, std::string_view field) {
    auto value = in.integer(field);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

EventRow parseEventRow(RowReader& in) {
    EventRow row;
    row.name = in.text("name");
    row.desc = in.text("desc");
    row.d0 = in.pages("d_0");
    row.d1 = in.pages("d_1");
    row.d2 = in.pages("d_2");
    // An event without this column gets an empty list, so callers can walk want and get without
    // testing for them first.
    row.want = in.amounts("want").value_or(RequireList{});
    row.get = in.amounts("get").value_or(RequireList{});
    row.event = in.string("event");
    row.forever = readInt(in, "forever");
    row.learn = in.text("learn");
    row.btn = in.text("btn");
    row.giveDesc = in.text("giveDesc");
    row.mst = in.string("mst");
    row.questType = readInt(in, "quest_type");
    return row;
}

GuideStep parseGuideStep(RowReader& in) {
    GuideStep step;
    step.view = in.string("view");
    step.dialog = in.string("dialog");
    step.node = in.string("node");
    step.place = in.string("place");
    step.key = in.string("key");
    step.index = readInt(in, "index");
    step.pos = in.point("pos");
    step.top = in.string("top");
    step.scale = in.number("scale");
    // Stays optional, unlike want and get above: a step without the column differs from one that
    // lists nothing.
    step.item = in.amounts("item");
    step.quest = in.string("quest");
    step.event = in.string("event");
    step.no = readInt(in, "no");
    return step;
}

// Achievements and gifts share this reader; type decides which one a row is, and columns it does
// not give stay empty.
AchievementRow parseAchievementRow(RowReader& in) {
    AchievementRow row;
    row.page = readInt(in, "page");
    row.name = in.text("name");
    row.desc = in.text("desc");
    row.type = in.string("type");
    row.num = in.number("num");
    row.point = in.number("point");
    row.require = in.string("require");
    row.mst = in.string("mst");
    row.weapontype = in.string("weapontype");
    row.event = in.string("event");
    row.key = in.string("key");
    row.count = in.number("count");
    row.percent = in.number("percent");
    row.sign = in.string("sign");
    return row;
}

}  // namespace staticData
