/*
 * Drives a running game with random actions and collects each broken invariant as a line of text.
 * An action calls the game's rules directly; then, three times in four, dialogs are answered and
 * the clock is run until nothing is pending, and the idle checks follow. Otherwise the clock moves
 * only briefly, so the next action can start on top of unfinished work. A smaller set of checks
 * runs after each action either way. The player's choices come from one seeded generator, so
 * adding, removing or reordering a draw changes all later play for the same seed.
 */
#include "wholegame/Soak.h"

#include <algorithm>
#include <array>
#include <exception>

#include "app/controllers/dungeon/DungeonApi.h"
#include "app/controllers/fight/Fight.h"
#include "app/controllers/playerController.h"
#include "app/controllers/quest/QuestFlows.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/FightScreen.h"
#include "app/controllers/screens/QuestPage.h"
#include "app/controllers/screens/WaitScreen.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/StaticData.h"
#include "wholegame/screens/FightHands.h"
#include "wholegame/screens/LootHands.h"
#include "wholegame/screens/QuestHands.h"

namespace wholegame {

namespace scr = ctr::screens;
using namespace game_support;

namespace {

// Drawn from for one quest page in three, the others getting "ok" outright; "ok" is thus tried 2/3
// + 1/3 * 1/5 = 11 times in 15.
constexpr std::array<const char*, 5> kAnswers = {"ok", "close", "fight", "give", "kill"};
// Boxes the player moves stacks between.
constexpr std::array<const char*, 2> kBoxes = {"bag", "bigBox"};

// Whether the view lies above the other in their layer (false when either is missing or they lie
// in different layers).
bool lies(mvc::View* over, mvc::View* under) {
    if (!over || !under) return false;
    const engine::Node* layer = over->node().parent();
    if (!layer || layer != under->node().parent()) return false;
    // Later children lie above earlier ones, so whichever of the two is met first is the lower
    // one.
    for (const auto& child : layer->children()) {
        if (child.get() == &under->node()) return true;
        if (child.get() == &over->node()) return false;
    }
    return false;
}

const staticData::Registry& data() {
    return staticData::get();
}

mdl::GameSave& save() {
    return mdl::current();
}

}  // namespace

// The seed drives only the player's choices. The engine's own random source has to be seeded as
// well, as the tests do, for a run to repeat.
Soak::Soak(GameDriver& game, uint64_t seed) : game_(game), rng_(seed) {}

// A count of zero or less gives 0 without a draw. That 0 is no valid index into an empty list, so
// callers check for emptiness before indexing.
int Soak::pick(int count) {
    return count <= 0 ? 0 : static_cast<int>(std::uniform_int_distribution<int>(0, count - 1)(rng_));
}

// Keys come from the whole table, with no regard to what the player can afford or has unlocked; an
// empty table gives an empty key.
template <class Table>
std::string Soak::anyKey(const Table& table) {
    std::vector<std::string> keys;
    for (const auto& [key, row] : table) keys.push_back(key);
    return keys.empty() ? std::string() : keys[pick(static_cast<int>(keys.size()))];
}

bool Soak::answerOne() {
    // No return here: a confirmation that the press brings up is answered further down in the same
    // call. While one is already open the death is neither counted nor pressed again.
    if (auto* death = game_.dialog<FakeDeath>(scr::kDeathDialog)) {
        if (!game_.dialog<FakeConfirm>(scr::kContinueDialog)) {
            ++deaths;
            pick(2) ? death->pressRevive() : death->pressLoad();
        }
    }
    if (auto* ask = game_.dialog<FakeConfirm>(scr::kContinueDialog)) {
        // A dead hero's confirmation is accepted, or the soak would stand at the death screen.
        ask->answer(game_.dialog<FakeDeath>(scr::kDeathDialog) ? 1 : pick(2));
        return true;
    }
    if (auto* wait = game_.dialog<FakeWait>(scr::kWaitDialog)) {
        // Two times in three the full wait is run, otherwise half of it.
        game_.advance(pick(3) ? wait->seconds : wait->seconds / 2);
        return true;
    }
    // Of a page and a fight both open (a talk begun while a fight played), the one on top takes
    // the touches: it is answered first.
    if (QuestHands pages(game_); pages.page() && !lies(FightHands(game_).dialog(), pages.page())) {
        // An answer the page does not show is met by its close button.
        if (!pages.answer(pick(3) ? "ok" : kAnswers[pick(static_cast<int>(kAnswers.size()))]))
            pages.answer("close");
        return true;
    }
    if (FightHands fight(game_); fight.dialog()) {
        // While a turn plays no button is pressed and only the clock moves; it still counts as
        // handled, so settle keeps going.
        if (fight.turnPlaying()) {
            game_.advance(0.1);
            return true;
        }
        // Five draws in eight attack; when the attack is not taken the hero runs instead, so the
        // fight is not left without a move.
        switch (pick(8)) {
            case 0:
                fight.run();
                break;
            case 1:
                fight.next();
                break;
            case 2:
                fight.prev();
                break;
            default:
                if (!fight.attack()) fight.run();
        }
        game_.advance(0.1);
        return true;
    }
    if (LootHands loot(game_); loot.dialog()) {
        // One time in three the loot is left untouched; otherwise leaving is only the fallback
        // when not all could be taken.
        if (!pick(3) || !loot.takeAll()) loot.leave();
        return true;
    }
    if (auto* robber = game_.dialog<FakeDialog>(scr::kRobberDialog)) {
        // Read before the dialog closes, so the choice to fight rests on the state it was shown
        // in.
        const bool offered = save().robber.waiting;
        robber->closeSelf();
        if (offered && pick(2) && ctr::fight::controller()) ctr::fight::controller()->tofightRobber();
        return true;
    }
    return false;
}

std::string Soak::lastOpened() const {
    const std::vector<std::string>& opened = game_.scene().opened;
    std::string names;
    // Starts three from the end, e.g. at index 2 of 5; with three or fewer it starts at 0, since
    // the unsigned subtraction would wrap around.
    for (std::size_t i = opened.size() > 3 ? opened.size() - 3 : 0; i < opened.size(); ++i)
        names += (names.empty() ? "" : ", ") + opened[i];
    return names;
}

bool Soak::settle() {
    // The bound ends a game that keeps producing dialogs or stays busy; run then reports the step
    // as never settled.
    for (int slice = 0; slice < 5000; ++slice) {
        if (answerOne()) {
            game_.advance(0.05);
            continue;
        }
        // Travel and fights can go on with no dialog open, so the lack of one does not yet mean
        // idle.
        if (ctr::player::isTravelling() ||
            (ctr::fight::controller() && ctr::fight::controller()->isFighting())) {
            game_.advance(0.25);
            continue;
        }
        game_.advance(0.25);
        // Idle needs a further quarter second that brings up no dialog; one that appears is
        // answered here and the loop goes on.
        if (!answerOne()) return true;
    }
    return false;
}

void Soak::act() {
    const staticData::Registry& d = data();
    mdl::GameSave& s = save();
    // Null when the current place has no row in the table, hence the checks before its resources
    // and events are used.
    const staticData::PlaceRow* here = d.place.find(s.place.curCity);
    const int kind = pick(20);
    const std::string name = std::to_string(kind);
    switch (kind) {
        case 0: {
            std::vector<std::string> open;
            for (const auto& [key, row] : d.place) {
                if (mdl::isPlaceOpen(s, row.available)) open.push_back(key);
            }
            if (!open.empty()) ctr::player::gotoCity(open[pick(static_cast<int>(open.size()))]);
            // The counts in done are of draws, not successes: an action is counted even when its
            // guard kept the rule from being called.
            ++done["travel"];
            return;
        }
        case 1:
        case 2:
            if (here && !here->resource.empty()) {
                ctr::player::resource(here->resource[pick(static_cast<int>(here->resource.size()))].key);
            }
            ++done["gather"];
            return;
        case 3:
            ctr::player::collect();
            ++done["scavenge"];
            return;
        case 4:
            if (ctr::fight::controller()) ctr::fight::controller()->tofight(std::nullopt, std::nullopt, {});
            ++done["fight"];
            return;
        case 5:
            if (here && !here->event.empty())
                ctr::quest::begin(here->event[pick(static_cast<int>(here->event.size()))]);
            ++done["talk"];
            return;
        case 6:
            ctr::player::build(anyKey(d.building));
            ++done["build"];
            return;
        case 7:
            ctr::player::buildingUpdate(anyKey(d.buildingUpdate));
            ++done["upgrade"];
            return;
        case 8:
            ctr::player::science(anyKey(d.science));
            ++done["science"];
            return;
        case 9: {
            const int which = pick(3);
            const int quantity = 1 + pick(3);
            if (which == 0) ctr::player::make(anyKey(d.make), quantity);
            if (which == 1) ctr::player::alchemy(anyKey(d.alchemy), quantity);
            if (which == 2) ctr::player::magic(anyKey(d.magic), quantity);
            ++done["make"];
            return;
        }
        case 10:
            if (!d.cook.empty()) {
                const staticData::CookRow& row = d.cook[pick(static_cast<int>(d.cook.size()))];
                // The cooking call takes exactly two ingredients, so other recipes are passed
                // over.
                if (row.require && row.require->size() == 2)
                    ctr::player::cook((*row.require)[0], (*row.require)[1], 1 + pick(2), row.name);
            }
            ++done["cook"];
            return;
        case 11:
            ctr::player::sleep(1 + pick(10), pick(2) == 0);
            ++done["sleep"];
            return;
        case 12:
        case 13: {
            const int size = static_cast<int>(s.box["bag"].things.size());
            // Slots count from 1, so a bag of 5 stacks gives 1 to 5.
            if (size > 0) ctr::player::useBagItem(1 + pick(size));
            ++done["use"];
            return;
        }
        case 14: {
            const int from = pick(2);
            const int size = static_cast<int>(s.box[kBoxes[from]].things.size());
            if (size > 0) {
                std::optional<double> part;
                if (pick(2)) part = 1;
                // 1 - from names the other box: 0 moves from bag to bigBox, 1 the other way.
                ctr::player::moveItem(kBoxes[from], kBoxes[1 - from], 1 + pick(size), part);
            }
            ++done["move"];
            return;
        }
        case 15: {
            std::vector<std::string> gear;
            for (const mdl::ItemStack& stack : s.box["bag"].things) {
                const staticData::ItemRow* row = d.item.find(stack.key);
                if (row && row->equipType) gear.push_back(stack.key);
            }
            // With something worn, one draw in three takes a piece off; otherwise a piece from the
            // bag is put on, if there is one.
            if (!s.equip.empty() && pick(3) == 0) {
                auto worn = s.equip.begin();
                std::advance(worn, pick(static_cast<int>(s.equip.size())));
                ctr::player::takeDownEquipment(worn->first);
            } else if (!gear.empty()) {
                ctr::player::wearEquipment(gear[pick(static_cast<int>(gear.size()))]);
            }
            ++done["wear"];
            return;
        }
        case 16:
            pick(2) ? ctr::player::shit() : ctr::player::shower();
            ++done["toilet"];
            return;
        case 17: {
            const int which = pick(4);
            if (which == 0) ctr::player::addTrap(anyKey(d.trap));
            if (which == 1) ctr::player::addCrop(anyKey(d.crop));
            if (which == 2) ctr::player::addAlco(anyKey(d.alco));
            static const char* const kSlots[] = {"farm", "alco", "trap"};
            if (which == 3) ctr::player::getProductItem(kSlots[pick(3)], 1 + pick(2));
            ++done["produce"];
            return;
        }
        case 18:
            ctr::player::collectRegister();
            ++done["register"];
            return;
        default:
            // Without a dungeon, and half the time with one, the draw goes back instead.
            if (ctr::dungeon::DungeonApi* dungeon = ctr::dungeon::controller(); dungeon && pick(2)) {
                pick(2) ? dungeon->doChoice("search") : dungeon->doAction(1 + pick(6));
            } else {
                ctr::player::goBack();
            }
            ++done["return"];
            return;
    }
}

// Runs even in the middle of a flow, so only checks that must hold at every moment belong here.
void Soak::checkAlways(int action) {
    const std::string at = "action " + std::to_string(action) + ": ";
    for (const std::string& failure : log_.takeFlowFailures()) broken_.push_back(at + failure);
    if (std::optional<std::string> wrong = checkAmounts(save())) broken_.push_back(at + *wrong);
}

// Call only after settle has returned true: a trip still under way would be reported as a held
// travel guard.
void Soak::checkIdle(int action) {
    const std::string at = "action " + std::to_string(action) + ": ";
    ++idleChecks;
    if (ctr::player::isTravelling()) broken_.push_back(at + "the travel guard is held with nothing running");
    if (std::optional<std::string> wrong = checkRoundTrip(save())) broken_.push_back(at + *wrong);
    const std::map<std::string, std::size_t> counts = listenerCounts();
    // The first idle moment only records the counts; comparison starts with the second.
    if (!haveBaseline_) {
        baseline_ = counts;
        haveBaseline_ = true;
        return;
    }
    for (const auto& [event, count] : counts) {
        // Between idle moments the same listeners stand: more means some closed dialog's stayed.
        if (count > baseline_[event] + 2) {
            broken_.push_back(at + event + " has " + std::to_string(count) + " listeners, " +
                              std::to_string(baseline_[event]) + " at the first idle moment");
            // Raised only after a report, so the same surplus is told once: from 3, a count of 6
            // is reported and the next report needs 9. Smaller growth leaves the baseline alone
            // and still adds up. An event unknown at the first idle moment starts from 0.
            baseline_[event] = count;
        }
    }
}

std::vector<std::string> Soak::errorLines() const {
    return log_.distinct();
}

std::vector<std::string> Soak::run(int actions) {
    for (int action = 1; action <= actions; ++action) {
        // An exception becomes a finding and play goes on with the next action, after the checks
        // below.
        try {
            act();
            // Most steps are seen through; some overlap the next one, as a quick player's would.
            if (pick(4)) {
                if (settle()) {
                    checkIdle(action);
                } else {
                    broken_.push_back("action " + std::to_string(action) +
                                      ": the game never settled (last opened: " + lastOpened() + ")");
                }
            } else {
                // Moves the clock by 0 to 0.55 and answers at most one dialog; the rest is left
                // for the next action to run into.
                game_.advance(0.05 * pick(12));
                answerOne();
            }
        } catch (const std::exception& e) {
            broken_.push_back("action " + std::to_string(action) + ": exception " + e.what());
        }
        checkAlways(action);
        // Ends a run that keeps failing; the list can pass 21 entries, as one action may add
        // several.
        if (broken_.size() > 20) break;
    }
    // The last action may have been an overlapping one, so its leftovers are played out and
    // checked here.
    if (settle()) checkIdle(actions);
    return broken_;
}

}  // namespace wholegame
