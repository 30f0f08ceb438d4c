/*
 * Turns ingredients in the save into goods, with the waiting left to addTime and the results
 * written by its callback. Recipe orders are paid before their hours and delivered after them,
 * while cooking is paid only at the end, so finishCook has to test the cost again. Crops and brews
 * share fillSlot, which takes a slot before paying; traps are set in one call without any hours.
 * getProductItem later moves a ready slot's yield into the bag. Checks come before changes
 * throughout, and callbacks fetch the current save anew instead of keeping a reference to it.
 */
#include "app/controllers/player/Production.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/memory/Memory.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/ActionSteps.h"
#include "app/controllers/player/Time.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Production.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/Describe.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/tempData/TempData.h"
#include "app/util/event.h"

namespace ctr::player {

namespace {

// What each recipe workshop charges and records.
struct WorkshopRules {
    // Not owned: points into the static data registry.
    const staticData::Table<staticData::RecipeRow>* table;
    const char* waitKey;
    const char* counter;   // null: the made item's type
    const char* diaryKey;  // null: no diary line
};

WorkshopRules rulesOf(Workshop workshop) {
    const staticData::Registry& data = staticData::get();
    switch (workshop) {
        case Workshop::Alchemy:
            return {&data.alchemy, "alchemy", "alchemy", "alchemy"};
        case Workshop::Magic:
            return {&data.magic, "magic", "magicMake", nullptr};
        // Cook would land here too, but chargedHours answers for it before asking, and produce is
        // called only for the other three.
        default:
            return {&data.make, "make", nullptr, "make"};
    }
}

// The COOK row of a dish made of the two ingredients (either order).
const staticData::CookRow* cookRow(std::string_view dish, std::string_view first, std::string_view second) {
    for (const staticData::CookRow& row : staticData::get().cook) {
        // Both ingredients are read by index below, so a row listing fewer than two must be
        // skipped first.
        if (row.name != dish || !row.require || row.require->size() < 2) continue;
        const std::string& a = (*row.require)[0];
        const std::string& b = (*row.require)[1];
        if ((a == first && b == second) || (a == second && b == first)) return &row;
    }
    return nullptr;
}

bool isDish(std::string_view dish) {
    for (const staticData::CookRow& row : staticData::get().cook) {
        if (row.name == dish) return true;
    }
    // The name alone decides here; cookRow also compares the pair.
    return false;
}

// n of each ingredient; one entry when both are the same item.
staticData::RequireList servingsCost(const std::string& first, const std::string& second, int servings) {
    staticData::RequireList cost{{first, static_cast<double>(servings)}};
    // Three servings of meat with salt cost 3 meat and 3 salt; of meat with meat, 3 meat in all.
    if (second != first) cost.push_back({second, static_cast<double>(servings)});
    return cost;
}

void produce(Workshop workshop, const std::string& key, int quantity) {
    WorkshopRules rules = rulesOf(workshop);
    const staticData::RecipeRow* row = rules.table->find(key);
    mdl::GameSave& save = mdl::current();
    std::optional<double> hours = chargedHours(save, workshop, key, quantity);
    // An unknown key leaves row null, and a quantity below 1 leaves hours empty; both must be
    // turned away before anything is paid.
    if (!row || !row->require || !hours) return;
    if (mdl::checkRequireAll(save, *row->require, quantity) == 0) return;
    // The bag never holds more stacks than its size: an order that would not fit is refused whole.
    if (!mdl::checkAddItemList(save, "bag", {{key, static_cast<double>(quantity)}})) return;
    mdl::useRequireAll(save, *row->require, quantity);
    // Key, quantity and rules are captured by value because the caller's references may be gone
    // when the hours end. The copied rules stay valid: they hold only pointers to string literals
    // and to the static table.
    addTime(*hours, rules.waitKey, [key, quantity, rules] {
        mdl::GameSave& done = mdl::current();
        mdl::addItem(done, "bag", key, quantity);
        dispatchChanges();
        // The tool table has no counter of its own, so its goods count under the made item's type;
        // an item without a type moves no progress.
        if (rules.counter) {
            achievement::updateProgress(done, rules.counter, quantity);
        } else if (const staticData::ItemRow* item = staticData::get().item.find(key); item && item->type) {
            achievement::updateProgress(done, *item->type, quantity);
        }
        if (rules.diaryKey) {
            memory::record(done, rules.diaryKey, {itemNameArg(key), static_cast<double>(quantity)});
        }
        // Comes last, so that a save made here already holds the goods, the progress and the diary
        // line.
        init::checkSave();
    });
}

void finishCook(const std::string& first, const std::string& second, int servings, const std::string& dish) {
    mdl::GameSave& save = mdl::current();
    // Built from the same inputs as the check in cook, so both ends of the hours ask for the same
    // cost.
    staticData::RequireList cost = servingsCost(first, second, servings);
    // The ingredients leave only now; should they have gone meanwhile, no dish comes of nothing,
    // but the player hears why and the hours that passed are kept.
    if (mdl::checkRequireAll(save, cost) == 0) {
        notice::pushMessageKey("notenough");
        dispatchChanges();
        init::checkSave();
        return;
    }
    mdl::useRequireAll(save, cost);
    mdl::addItem(save, "bag", dish, servings);
    dispatchChanges();
    memory::record(save, "cook", {itemNameArg(dish)});
    // Recounted from the whole record instead of raised by one, so cooking a known dish again adds
    // nothing. Entries that showDish noted with 0 are skipped: marks of 1, 0 and 1 give 2.
    double cooked = 0;
    for (const auto& [key, mark] : save.cook) {
        if (mark != 0) cooked += 1;
    }
    achievement::setProgress(save, "cook", cooked);
    init::checkSave();
}

// Planting and brewing: the slot is taken first, then paid, then the hours pass.
void fillSlot(const staticData::ProduceRow* row, bool (*take)(mdl::GameSave&, std::string_view),
              const std::string& key, bool wear, const char* waitKey, const char* counter,
              const char* diaryKey) {
    mdl::GameSave& save = mdl::current();
    if (!row) return;
    if (mdl::checkRequireAll(save, row->require) == 0) return;
    // The last step that can refuse. Payment follows it, so finding no slot costs nothing, and
    // nothing after it may turn back, or the slot would stay taken unpaid.
    if (!take(save, key)) return;
    mdl::useRequireAll(save, row->require, 1, wear);
    // The diary names what the slot yields: the row's itemGet where it has one, otherwise the
    // planted or brewed key itself.
    std::string product = row->itemGet.value_or(key);
    addTime(row->timeNeed.value_or(0), waitKey, [product, counter, diaryKey] {
        mdl::GameSave& done = mdl::current();
        dispatchChanges();
        achievement::updateProgress(done, counter, 1);
        memory::record(done, diaryKey, {itemNameArg(product)});
        init::checkSave();
    });
}

}  // namespace

std::optional<double> chargedHours(const mdl::GameSave& save, Workshop workshop, std::string_view key,
                                   double quantity) {
    // The finite test is needed beside the range test: NaN < 1 is false, so NaN would otherwise
    // pass and spoil the hours.
    if (!std::isfinite(quantity) || quantity < 1) return std::nullopt;
    if (workshop == Workshop::Cook) {
        if (!isDish(key)) return std::nullopt;
        double base = staticData::get().value.cookTimeNeed.value_or(0);
        double factor = 1 - 0.15 * mdl::getScienceLevel(save, "cookerUpdate");
        // With a base of 2 hours, level 2 gives a factor of 0.7, and three servings take 4.2
        // hours. At level 7 the factor would be -0.05; it is held at 0 so that hours never turn
        // negative.
        return base * std::max(factor, 0.0) * quantity;
    }
    const staticData::RecipeRow* row = rulesOf(workshop).table->find(key);
    if (!row) return std::nullopt;
    double hours = row->timeNeed.value_or(0);
    // Alchemy and magic keep their table hours. The scaling applies to one unit, before the
    // quantity: 5 hours at level 1 become 4, so three tools take 12.
    if (workshop == Workshop::Make) {
        hours = staticData::getMakeTimeNeed(hours, mdl::getScienceLevel(save, "makeSpeed"));
    }
    return hours * quantity;
}

void make(const std::string& key, int quantity) {
    produce(Workshop::Make, key, quantity);
}
void alchemy(const std::string& key, int quantity) {
    produce(Workshop::Alchemy, key, quantity);
}
void magic(const std::string& key, int quantity) {
    produce(Workshop::Magic, key, quantity);
}

int showDish(const std::string& dish) {
    // try_emplace leaves an existing entry alone, so showing a cooked dish again keeps its mark of
    // 1.
    return mdl::current().cook.try_emplace(dish, 0).first->second;
}

void cook(const std::string& first, const std::string& second, int servings,
          std::optional<std::string> dish) {
    mdl::GameSave& save = mdl::current();
    const staticData::CookRow* row = nullptr;
    if (dish) {
        row = cookRow(*dish, first, second);
    } else if (std::optional<mdl::CookMatch> match = mdl::checkCook(save, first, second, servings)) {
        row = match->recipe;
    }
    // A null row (a chosen dish not made of this pair, or no match) leaves hours empty, so the
    // test below returns before row is used again.
    std::optional<double> hours =
        row ? chargedHours(save, Workshop::Cook, row->name, servings) : std::nullopt;
    if (!hours || mdl::checkRequireAll(save, servingsCost(first, second, servings)) == 0) return;
    if (!mdl::checkAddItem(save, "bag", row->name)) {
        notice::pushMessageKey("bagfull");
        return;
    }
    // Marked before the hours pass: the cooking's completion counts the dishes cooked so far.
    save.cook[row->name] = 1;
    addTime(*hours, "cook",
            [first, second, servings, name = row->name] { finishCook(first, second, servings, name); });
}

void addTrap(const std::string& key) {
    mdl::GameSave& save = mdl::current();
    const staticData::TrapRow* row = staticData::get().trap.find(key);
    if (!row || mdl::checkRequireAll(save, row->require) == 0) return;
    // Taking the slot comes before the payment, so a refused trap costs no bait.
    if (!mdl::addTrap(save, key)) return;
    mdl::useRequireAll(save, row->require);
    dispatchChanges();
    achievement::updateProgress(save, "trap", 1);
    memory::record(save, "trap");
    init::checkSave();
}

void addCrop(const std::string& key) {
    // An unknown crop gives a null row, which fillSlot refuses.
    fillSlot(staticData::get().crop.find(key), &mdl::addCrop, key, true, "addCrop", "farm", "crop");
}

void addAlco(const std::string& key) {
    fillSlot(staticData::get().alco.find(key), &mdl::addAlco, key, false, "addAlco", "alco", "alco");
}

void getProductItem(const std::string& building, int slot) {
    mdl::GameSave& save = mdl::current();
    const mdl::ProductSlot* ready = mdl::getProductItem(save, building, slot);
    if (!ready || !ready->over || !ready->getKey) return;
    const char* diaryKey = building == "farm" ? "cropGet" : building == "alco" ? "alcoGet" : "trapGet";
    // Any building other than the farm and the barrel was given the trap's diary key above, so
    // other names have to be turned away here.
    if (building != "farm" && building != "alco" && building != "trap") return;
    // Copied because the diary line needs the name after the slot has been cleared.
    const std::string yield = *ready->getKey;
    if (!mdl::checkAddItem(save, "bag", yield)) {
        notice::pushMessageKey("bagfull");
        return;
    }
    mdl::addItem(save, "bag", yield, ready->getValue.value_or(0));
    // Reads the slot's key and seq through ready, so it must run before clearProductItem.
    mdt::moveItem("bag", mdl::ItemStack{ready->key, 1, ready->seq, std::nullopt});
    mdl::clearProductItem(save, building, slot);
    ::event::dispatch(::event::onItemChange);
    memory::record(save, diaryKey, {itemNameArg(yield)});
}

}  // namespace ctr::player
