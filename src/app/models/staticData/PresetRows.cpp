/*
 * Reads the new-game preset records into plain structs. Numbers and lists the game needs at once
 * get a default when absent, while columns whose absence means something stay optional. The box
 * record is the one with two shapes, told apart by the JSON kind of its things column.
 */
#include "app/models/staticData/PresetRows.h"

namespace staticData {

namespace {

std::vector<PresetStack> readStacks(const Json& list, RowReader& in) {
    std::vector<PresetStack> stacks;
    if (!list.is_array()) {
        in.report("things", "kind", "must be a list of stacks {key, amount}");
        return stacks;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        RowReader stack(list[i], in.place(), in.path("things[" + std::to_string(i + 1) + "]."));
        auto key = stack.string("key");
        // The amount may be left out and then counts as 1, so {key: "a"} gives one of a. A stack
        // without a key is not added, and the others keep their order.
        auto amount = stack.number("amount");
        stack.finish();
        if (key) stacks.push_back(PresetStack{*key, amount.value_or(1)});
    }
    return stacks;
}

}  // namespace

BoxPreset parseBoxPreset(RowReader& in) {
    BoxPreset box;
    box.size = static_cast<int>(in.integer("size").value_or(0));
    if (const Json* things = in.take("things")) {
        // An object is read as a set and only its keys are kept: {a: 1, b: 1} puts a and b into
        // learned and leaves things empty. Other kinds go to readStacks, which accepts only a
        // list.
        if (things->is_object()) {
            // The learned-science box holds a set: key -> 1.
            for (const Amount& entry :
                 readAmounts(*things, in.place(), in.path("things")).value_or(RequireList{})) {
                box.learned.push_back(entry.key);
            }
        } else {
            box.things = readStacks(*things, in);
        }
    }
    box.cd = in.number("cd");
    box.isDone = in.flag("isDone");
    return box;
}

BuildingPreset parseBuildingPreset(RowReader& in) {
    BuildingPreset building;
    // Stays optional so that a record that says nothing differs from one that says false; the
    // reachability walk treats both as not owned.
    building.own = in.boolean("own");
    building.hint = in.boolean("hint");
    if (const Json* list = in.take("list")) {
        // Set by the presence of the column, even when its content is reported. Only {} passes the
        // check below; an empty list [] does not.
        building.hasList = true;
        if (!list->is_object() || !list->empty()) in.report("list", "kind", "must be an empty slot map {}");
    }
    if (auto size = in.integer("size")) building.size = static_cast<int>(*size);
    return building;
}

StatePreset parseStatePreset(RowReader& in) {
    StatePreset state;
    // A state without an amount starts at 0, whereas a missing maximum stays absent.
    state.amount = in.number("amount").value_or(0);
    state.max = in.number("max");
    return state;
}

RobberPreset parseRobberPreset(RowReader& in) {
    RobberPreset robber;
    robber.lastDate = in.number("lastDate").value_or(0);
    robber.stoled = in.amounts("stoled").value_or(RequireList{});
    robber.stoledAll = in.amounts("stoledAll").value_or(RequireList{});
    robber.robber = in.flag("robber");
    return robber;
}

TradeOfferPreset parseTradeOfferPreset(RowReader& in) {
    TradeOfferPreset offer;
    offer.trade = in.string("trade").value_or("");
    offer.max = static_cast<int>(in.integer("max").value_or(0));
    offer.time = in.number("time").value_or(0);
    return offer;
}

}  // namespace staticData
