/*
 * Turns amount maps and item data into the text that screens show. Each builder walks its list
 * once or more, resolves names through `nameOf` in the language of the services, formats numbers
 * with `numberText` and appends the pieces to one string. The three `getRequireStrAll` variants
 * merely fix the flags of `getRequireStr`, and `getEffectStrNew` flattens what `getEffectEntries`
 * collects. Nothing is paid or used up here; the one change made to the save is the noting of
 * requirement keys, which `debugClear` empties.
 */
#include "app/models/gameData/RequireTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Services.h"
#include "app/models/staticData/Describe.h"
#include "app/models/staticData/StaticData.h"

namespace mdl {

namespace {

// The shown name of a state or item key; the key itself when it has none.
std::string nameOf(std::string_view key, std::string_view lang) {
    const staticData::Registry& data = staticData::get();
    // States are tried before items, so a key found in both tables shows its state name. A row
    // without a name falls through to the next choice.
    if (const staticData::StateRow* state = data.state.find(key); state && state->name) {
        return state->name->get(lang);
    }
    if (const staticData::ItemRow* item = data.item.find(key); item && item->name)
        return item->name->get(lang);
    return std::string(key);
}

// Adds the stack that `getItem` finds in the bag and, with `bAll`, the one in the bin; a box
// without the item adds nothing.
double held(const GameSave& save, std::string_view key, bool bAll) {
    double have = 0;
    if (auto stack = getItem(save, "bag", key)) have += stack->stack->amount;
    if (bAll) {
        if (auto stack = getItem(save, "bigBox", key)) have += stack->stack->amount;
    }
    return have;
}

std::string uiText(std::string_view key, std::string_view lang) {
    return staticData::ui().get(key, lang);
}

}  // namespace

std::string numberText(double value) {
    char text[32];
    // The test for 0 also catches negative zero, which would print as "-0". The format drops
    // trailing zeros and hides small binary errors, so 0.1 + 0.2 prints "0.3"; from 1e14 upwards
    // it switches to exponent form. The longest result fits the 32 bytes.
    std::snprintf(text, sizeof text, "%.14g", value == 0 ? 0.0 : value);
    return text;
}

std::string getRequireStr(GameSave& save, const RequireList& list, double num,
                          std::optional<std::string_view> spStr, bool bAll, bool bShowNum) {
    const staticData::Registry& data = staticData::get();
    const std::string lang = services().language();
    const bool noteKeys = services().recordsRequirements();
    std::string out;
    bool first = true;
    for (const auto& entry : list) {
        // The need of 0 is tested before each division below, which also makes such an entry count
        // as paid.
        const double need = entry.amount * num;
        bool had = false;
        std::string number;
        if (data.isStateKey(entry.key)) {
            auto state = save.player.states.find(entry.key);
            // A state the player does not have counts as 0 and so shows as short for any positive
            // need.
            const double amount = state == save.player.states.end() ? 0 : state->second.amount;
            had = need == 0 || std::floor(amount / need) > 0;
            number = numberText(need);
        } else {
            const double have = held(save, entry.key, bAll);
            // The test uses the unrounded need, while the text shows it rounded down: a need of
            // 2.5 appears as 2. With 5 held and 3 needed, floor(5 / 3) is 1 and the entry is not
            // red.
            had = need == 0 || std::floor(have / need) > 0;
            number = numberText(std::floor(need));
            // The limit of 999 applies to the shown stock alone, after the test: 1200 held for a
            // need of 5 shows "999/5".
            if (bShowNum) number = numberText(std::min(have, 999.0)) + "/" + number;
        }
        if (!out.empty() && spStr) out += *spStr;
        out += "<font alignH='1' ";
        if (!had) out.append("color='").append(kShortColor).append("' ");
        out += "isLine='true'";
        // Every run but the first asks for a new line, whether or not a separator was put in front
        // of it.
        if (!first) out += " isNewLine='true'";
        out.append(">").append(nameOf(entry.key, lang)).append(" ").append(number).append("</font>");
        first = false;
        if (noteKeys) save.debugRequire.insert(entry.key);
    }
    return out;
}

std::string getRequireStrAll(GameSave& save, const RequireList& list, double num,
                             std::optional<std::string_view> spStr) {
    return getRequireStr(save, list, num, spStr, true, false);
}

std::string getRequireStrAllHome(GameSave& save, const RequireList& list, double num,
                                 std::optional<std::string_view> spStr) {
    return getRequireStr(save, list, num, spStr, true, true);
}

std::string getRequireStrAllOutside(GameSave& save, const RequireList& list, double num,
                                    std::optional<std::string_view> spStr) {
    return getRequireStr(save, list, num, spStr, false, true);
}

std::string getReceiveStr(const RequireList& list, double num, std::optional<std::string_view> spStr) {
    const std::string lang = services().language();
    std::string out;
    bool first = true;
    for (const auto& entry : list) {
        // The limit is applied before rounding: 30 x 5 shows 100, and 2.5 x 3 shows 7.
        const std::string part =
            nameOf(entry.key, lang) + " " + numberText(std::floor(std::min(entry.amount * num, 100.0)));
        // Giving `spStr` switches the font tags off here, unlike in `getRequireStr`, where the
        // tags stay and the separator is added between them.
        if (spStr) {
            if (!first) out += *spStr;
            out += part;
        } else {
            out += first ? "<font isLine='true' alignH='1'>"
                         : "<font isLine='true' alignH='1' isNewLine='true'>";
            out += part + "</font>";
        }
        first = false;
    }
    return out;
}

std::string getReceiveTypeStr(const RequireList& list, std::optional<std::string_view> spStr) {
    const staticData::Registry& data = staticData::get();
    const std::string lang = services().language();
    // Amounts are summed by type first, because entries of one type may be scattered over the
    // list: 3 and 4 of the same type end up as one run for 7.
    std::map<std::string, double, std::less<>> sums;
    std::vector<std::string> order;  // types in TYPE order, then unknown types as met
    for (const auto& entry : list) {
        const staticData::ItemRow* row = data.item.find(entry.key);
        if (!row || !row->type) continue;
        sums[*row->type] += entry.amount;
    }
    // Walking the TYPE table rather than the sums gives the runs the table's order instead of the
    // map's alphabetical one.
    for (const auto& type : data.type) {
        if (sums.contains(type.key)) order.push_back(type.key);
    }
    // The second walk over the list picks up types without a TYPE row. The search in `order` keeps
    // a type from being listed twice.
    for (const auto& entry : list) {
        const staticData::ItemRow* row = data.item.find(entry.key);
        if (!row || !row->type || data.type.contains(*row->type)) continue;
        if (std::find(order.begin(), order.end(), *row->type) == order.end()) order.push_back(*row->type);
    }
    std::string out;
    for (const std::string& type : order) {
        const staticData::TypeRow* row = data.type.find(type);
        // A type without a row or a name is shown by its key.
        const std::string name = row && row->name ? row->name->get(lang) : type;
        if (!out.empty() && spStr) out += *spStr;
        out += "<font isLine='true'>" + name + "[" + staticData::getAmountDesc(data, sums[type], lang) +
               "]</font>";
    }
    return out;
}

std::vector<EffectEntry> getEffectEntries(const RequireList& list, const staticData::ItemRow& item,
                                          double durable, double maxDurable) {
    const std::string lang = services().language();
    // An item without a type, or with one not listed below, gets no head; its entries then start
    // with the effects.
    const std::string type = item.type.value_or("");
    const std::string wear = numberText(durable) + "/" + numberText(maxDurable);
    std::vector<EffectEntry> entries;
    if (type == "weapon") {
        entries = {{uiText("itemattack", lang), numberText(item.damage.value_or(0))},
                   {uiText("durable", lang), wear},
                   {uiText("range", lang), numberText(item.range.value_or(0))}};
    } else if (type == "tool" && item.durable) {
        entries = {{uiText("durable", lang), wear}};
    } else if (type == "tool") {
        // A tool that never wears (the return charm) has no durability to show as "0/0".
        entries = {{uiText("none", lang), ""}};
    } else if (type == "equip") {
        entries = {{uiText("position", lang), uiText(item.equipType.value_or(""), lang)}};
    } else if (type == "art" || type == "bullet" || type == "met" || type == "quest" || type == "?" ||
               type == "special") {
        entries = {{uiText("none", lang), ""}};
    }
    // Effects follow the head even when it is "none". A loss brings its own minus sign from
    // `numberText`, and 0 is shown without a sign.
    for (const auto& entry : list) {
        entries.push_back(
            {nameOf(entry.key, lang), (entry.amount > 0 ? "+" : "") + numberText(entry.amount)});
    }
    return entries;
}

std::string getEffectStrNew(const RequireList& list, const staticData::ItemRow& item, double durable,
                            double maxDurable) {
    std::string out;
    for (const EffectEntry& entry : getEffectEntries(list, item, durable, maxDurable)) {
        out += entry.name + " ";
        // An empty value adds no second blank, so a lone "none" is followed by one blank. The text
        // ends with a blank whenever there is an entry.
        if (!entry.value.empty()) out += entry.value + " ";
    }
    return out;
}

void debugClear(GameSave& save) {
    save.debugRequire.clear();
}

}  // namespace mdl
