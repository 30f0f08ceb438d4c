/*
 * Carries out the use of a bag stack and builds the toast line of a reward. `useBagItem` finds the
 * ITEM row by the stack's key and lets the key and the row's fields pick the steps: an effect is
 * eaten, a repair kind mends weapons, the type opens books and packs. The steps take the used
 * piece from the bag themselves, and eating, the scroll and books answer false when nothing more
 * may follow. Repairs and the scroll use up the item at once and leave the result to a callback
 * given to `addTime`.
 */
#include "app/controllers/player/Items.h"

#include <array>
#include <iterator>
#include <span>

#include "app/controllers/fight/FightApi.h"
#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/memory/Markup.h"
#include "app/controllers/memory/Memory.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Build.h"
#include "app/controllers/player/ItemPacks.h"
#include "app/controllers/player/Time.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/DesignKeys.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/staticData/TextFormat.h"
#include "app/models/tempData/TempData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace ctr::player {

namespace {

// An item without a row or a name goes by its key in each language, so toasts and the diary still
// have something to show.
lang::LangText itemName(const std::string& key) {
    const staticData::ItemRow* row = staticData::get().item.find(key);
    return row && row->name ? *row->name : lang::LangText{key, key, key};
}

// Whether every state the food raises is at its maximum already.
bool statesFull(const mdl::GameSave& save, const staticData::RequireList& effect) {
    for (const auto& [key, amount] : effect) {
        // Effects that are not states are passed over, so a food with only such effects counts as
        // full. A state the player does not have yet counts as not full.
        if (!staticData::get().isStateKey(key)) continue;
        auto state = save.player.states.find(key);
        if (state == save.player.states.end() || state->second.amount < mdl::stateMax(state->second))
            return false;
    }
    return true;
}

// Eats or drinks the stack; false when nothing more may follow (states full, or the food killed).
bool eat(mdl::GameSave& save, int pos, const std::string& key, const staticData::ItemRow& row) {
    if (statesFull(save, *row.effect)) {
        notice::pushMessageKey("countfull");
        return false;
    }
    staticData::RequireList gain;
    // The profession's share is added to 1 and scales losses as well as gains: with 0.5 the factor
    // is 1.5, so 20 becomes 30 and -10 becomes -15.
    const double factor = 1 + mdt::data().professionEffect.eat;
    for (const auto& [state, amount] : *row.effect) gain.push_back({state, amount * factor});
    mdl::playerStateChange(save, gain);
    mdl::useItemByPos(save, "bag", pos);
    memory::record(save, row.isDrink ? "drink" : "eat", {itemName(key)});
    // Asked last, when the food is already used and recorded. After a death `useBagItem` returns
    // at once, without its own events and save request.
    return !checkDeath();
}

// Reads the return scroll; false when it was refused.
bool readScroll(mdl::GameSave& save, int pos) {
    if (fight::FightApi* fight = fight::controller(); fight && fight->isFighting()) {
        notice::pushMessageKey("scroll_fight");
        return false;
    }
    if (save.place.curCity == "home") {
        notice::pushMessageKey("scroll_athome");
        return false;
    }
    // The scroll is spent before the time passes; the journey itself is left to `returnByScroll`,
    // handed to `addTime` as the callback.
    mdl::useItemByPos(save, "bag", pos);
    memory::record(save, "use", {itemName(staticData::itemKey::kScroll)});
    addTime(0.3, "scroll", returnByScroll);
    achievement::updateProgress(save, "scroll");
    return true;
}

// Whether a repair item of `kind` mends a weapon of `weaponType`.
bool repairs(const std::string& kind, const std::optional<std::string>& weaponType) {
    if (!weaponType) return false;
    // The kind `unmagic` covers two weapon types; any other kind mends only the type of the same
    // name.
    if (kind == "unmagic") return *weaponType == "melee" || *weaponType == "shoot";
    return *weaponType == kind;
}

void repair(mdl::GameSave& save, int pos, const std::string& key, const std::string& kind) {
    mdl::useItemByPos(save, "bag", pos);
    memory::record(save, "use", {itemName(key)});
    // `kind` is captured by value and the save is fetched again, so the callback does not depend
    // on anything local to this call.
    addTime(0.3, "useItem", [kind] {
        mdl::GameSave& game = mdl::current();
        for (const char* boxKey : {"bag", "bigBox"}) {
            mdl::ItemBox* box = mdl::findBox(game, boxKey);
            if (!box) continue;
            for (mdl::ItemStack& stack : box->things) {
                const staticData::ItemRow* row = staticData::get().item.find(stack.key);
                // Mends every matching weapon in both boxes, not just one. `durable` counts wear,
                // so 0 is as new; the test on it asks whether the stack has a wear value at all,
                // and stacks without one stay as they are.
                if (row && stack.durable && repairs(kind, row->weaponType)) stack.durable = 0;
            }
        }
        event::dispatch(event::onItemChange);
    });
}

// A skill book; false when the science it needs is missing.
bool readBook(mdl::GameSave& save, int pos, const std::string& key, const staticData::ItemRow& row) {
    // Checked before the skill rises, so a refused book costs nothing and teaches nothing.
    if (!mdl::checkScience(save, staticData::itemKey::kUpgradePlace)) {
        notice::pushMessageKey("lock");
        return false;
    }
    if (row.upgrade) ++save.skill[*row.upgrade];
    mdl::useItemByPos(save, "bag", pos);
    memory::record(save, "use", {itemName(key)});
    return true;
}

// A reward pack that gives one of its entries, drawn uniformly.
void openAdItem(mdl::GameSave& save, int pos, const std::string& key,
                const staticData::RequireList& contents) {
    if (contents.empty()) {
        engine::log::warn("items: reward pack " + key + " holds nothing");
        return;
    }
    auto entry = contents.begin();
    // Both ends can be drawn: four entries give 0 to 3, and the -1 keeps the iterator short of the
    // end.
    std::advance(entry, engine::random().between(0, static_cast<int64_t>(contents.size()) - 1));
    // Drawn first, so the bag is asked for the one thing the pack gives; it keeps the pack when full.
    if (!mdl::checkAddItemList(save, "bag", {*entry})) {
        notice::pushMessageKey("bagfull");
        return;
    }
    mdl::addItemGet(save, "bag", {*entry});
    notice::pushMessage(rewardLine(entry->key, entry->amount));
    mdl::useItemByPos(save, "bag", pos);
    memory::record(save, "use", {itemName(key)});
}

// A gift pack of research: every science it names is learned at once.
void openScienceGift(mdl::GameSave& save, int pos, const staticData::RequireList& contents) {
    // The `player::` is needed, because the loop variable `science` hides the function of that
    // name.
    for (const auto& [science, amount] : contents) player::science(science, true, amount);
    if (screens::DialogHost* host = screens::host()) host->onBagHide();
    // A gift that names no science teaches nothing and stays in the bag.
    if (!contents.empty()) mdl::useItemByPos(save, "bag", pos);
}

}  // namespace

std::string rewardLine(const std::string& key, double amount) {
    const std::string name = markupSafe(lang::get(itemName(key)));
    const lang::LangText* format = staticData::get().value.shop.formatGetProducts
                                       ? &*staticData::get().value.shop.formatGetProducts
                                       : nullptr;
    const std::array<staticData::FormatArg, 2> args{name, amount};
    std::string text = format ? staticData::formatText(lang::get(*format), args) : std::string();
    // Used when the format is missing or yields nothing: the name, a space and the amount.
    // `subspan(1)` skips the name, so that `%d` meets the amount.
    if (text.empty()) text = name + " " + staticData::formatText("%d", std::span(args).subspan(1));
    return "<font color='#33FF0A'>" + text + "</font>";
}

void useBagItem(int pos) {
    mdl::GameSave& save = mdl::current();
    const std::optional<mdl::StackAt> at = mdl::getItemByPos(save, "bag", pos);
    if (!at) return;
    // Copied, because the steps below may remove the stack and still need its key for the diary.
    const std::string key = at->stack->key;
    const staticData::ItemRow* row = staticData::get().item.find(key);
    if (!row) {
        engine::log::warn("items: no ITEM row " + key);
        return;
    }
    bool ate = false;
    bool saveLater = false;  // a pack handing out its items requests the save itself
    // These tests are not exclusive: an item with both an effect and a repair kind is eaten first
    // and then repairs, and its type is looked at after that.
    if (row->effect) {
        if (!eat(save, pos, key, *row)) return;
        ate = true;
    }
    if (key == staticData::itemKey::kScroll && !readScroll(save, pos)) return;
    if (row->durableRec) repair(save, pos, key, *row->durableRec);
    const std::string type = row->type.value_or("");
    const staticData::RequireList contents = row->require.value_or(staticData::RequireList{});
    if (type == "special") {
        if (!readBook(save, pos, key, *row)) return;
    } else if (type == "shopitem" || type == "shareitem") {
        // True only when the pack's flow has started. A refused pack leaves this false, so the
        // save request at the end is made here.
        saveLater = openPack(save, pos, key, contents);
    } else if (type == "aditem") {
        openAdItem(save, pos, key, contents);
    } else if (type == "shopscience") {
        openScienceGift(save, pos, contents);
    }
    event::dispatch(event::onItemChange);
    // Food changes states and the bag, so after eating the build data is not announced.
    if (!ate) event::dispatch(event::onBuildData);
    event::dispatch(event::onPlayerData);
    if (!saveLater) init::checkSave();
}

}  // namespace ctr::player
