#include "wholegame/DeepDungeon.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "app/controllers/dungeon/DungeonApi.h"
#include "app/controllers/dungeon/Exploration.h"
#include "app/controllers/fight/Fight.h"
#include "app/controllers/fight/FightInputs.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/FightScreen.h"
#include "app/controllers/screens/TradeDialog.h"
#include "app/controllers/screens/WaitDialog.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/tempData/TempData.h"
#include "support/game/FakeFightScreen.h"
#include "wholegame/Pilot.h"

namespace wholegame {

namespace {

// The worn sets of the middle and the deep bands (body, hands, neck or waist).
const std::vector<std::string> kDarkGold = {"darkGoldArm", "strGlove", "forceBelt"};
const std::vector<std::string> kDragon = {"dragonArm", "strGlove", "dragonOverHang"};

// What every trip takes along (the amounts the bag is filled up to at home): potions and a
// healing dish for health, dishes and water, stamina and morale potions, ammunition for the
// ranged weapon, the rope back down and the scroll home.
const std::vector<std::pair<std::string, double>> kSupplies = {
    {"hpPotion", 30},     {"bighpPotion", 10}, {"BearBileBarbecue", 10}, {"barbecue", 30},
    {"BearBileWine", 10}, {"water", 40},       {"psPotion", 20},         {"smallSanPotion", 30},
    {"arrow", 150},       {"bullet", 150},     {"dungeonRope", 2},       {"scroll", 2},
};

// Weapons wear by a strike each: the blades and ranged weapons a trip carries, and the fewest
// blades left before the hero goes home for new ones.
constexpr double kBlades = 3;
constexpr double kRanged = 2;
constexpr double kFewestBlades = 1;

// Gold and gems the stage's savings hold for its skill levels (paid through the skill rule).
constexpr double kSavings = 3000;

// Bag slots of a stage's save (the bag upgrades of the camp).
constexpr int kBagSlots = 24;

// Below this share of health the hero heals before acting; the final boss is met near full.
constexpr double kHealTo = 0.92;
constexpr double kBossHealTo = 0.95;
// Below this share after healing no battle is started and the hero goes home.
constexpr double kFightHealth = 0.6;

// A chance of death the hero fights through rather than fleeing.
constexpr double kFightRisk = 0.02;
// Turns the death risk looks ahead (a fight lasts some dozens at most).
constexpr int kRiskTurns = 60;

// Room actions and searches one trip may take before it counts as stuck.
constexpr int kTripActions = 1500;

}  // namespace

const std::vector<DeepStage>& deepStages() {
    static const std::vector<DeepStage> stages = {
        {10, "spear", "bow", {"slightArm"}, 1, 0, 0},
        {20, "longSword", "hornBow", {"ironArm", "glove"}, 2, 1, 1},
        {30, "blockAxe", "sniper", {"ironArm", "strGlove"}, 4, 2, 2},
        {40, "lightHammer", "sniper", kDarkGold, 5, 3, 2},
        {50, "darkGoldAxe", "sniper", kDarkGold, 7, 4, 3},
        {60, "darkGoldAxe", "goodSniper", kDarkGold, 9, 6, 4},
        {70, "dragonSword", "dragonBow", kDragon, 11, 8, 5},
        {80, "dragonSword", "dragonBow", kDragon, 13, 9, 6},
        {90, "dragonSword", "dragonBow", kDragon, 15, 10, 7},
        {100, "dragonSword", "dragonBow", kDragon, 16, 11, 8},
        // The final boss, with the skills in the high teens one game reaches.
        {100, "dragonSword", "dragonBow", kDragon, 17, 12, 9},
    };
    return stages;
}

bool DeepDungeon::inDungeon() const {
    return pilot_.save().place.curPos == "dungeon";
}

void DeepDungeon::outfit(const DeepStage& stage) {
    blade_ = stage.blade;
    mdl::GameSave& save = pilot_.save();
    mdl::ItemBox& bag = save.box["bag"];
    bag.size = std::max(bag.size, kBagSlots);
    // The loot of the last trip is sold or stored off-screen: the bag holds the stage's kit only,
    // with fresh weapons (the worn ones mended at the smith).
    std::set<std::string> kept = {"gold", "gem", "crystal"};
    for (const auto& [key, amount] : kSupplies) kept.insert(key);
    std::erase_if(bag.things, [&](const mdl::ItemStack& stack) { return !kept.count(stack.key); });
    for (const auto& [weapon, count] : {std::pair{stage.blade, kBlades}, std::pair{stage.ranged, kRanged}}) {
        while (pilot_.bag(weapon) < count) mdl::addItem(save, "bag", weapon, 1);
    }
    for (const std::string& gear : stage.worn) {
        if (save.equip.count(gear)) continue;
        mdl::addItem(save, "bag", gear, 1);
        ctr::player::wearEquipment(gear);
    }
    for (const char* coin : {"gold", "gem"}) {
        if (pilot_.bag(coin) < kSavings) mdl::addItem(save, "bag", coin, kSavings - pilot_.bag(coin));
    }
    const std::vector<std::pair<std::string, int>> levels = {
        {"melee", stage.melee}, {"shoot", stage.melee / 2}, {"def", stage.def}, {"agile", stage.agile}};
    for (const auto& [skill, level] : levels) {
        while (save.skill[skill] < level) {
            if (!ctr::fight::upgradeSkill(skill)) {
                stop = "the skill rule refused " + skill + " at level " + std::to_string(save.skill[skill]);
                return;
            }
        }
    }
    for (const auto& [key, amount] : kSupplies) {
        if (pilot_.bag(key) < amount) mdl::addItem(save, "bag", key, amount - pilot_.bag(key));
    }
    pilot_.note("outfit down to floor " + std::to_string(stage.lastFloor) + ": " + stage.blade + ", " +
                stage.ranged + ", melee " + std::to_string(stage.melee));
}

void DeepDungeon::settle() {
    namespace scr = ctr::screens;
    // A few quiet frames in a row end the wait: the fight of a search opens just after it.
    for (int slice = 0, quiet = 0; slice < 4000 && quiet < 3; ++slice) {
        ctr::fight::FightApi* fights = ctr::fight::controller();
        if (auto* wait = pilot_.game.dialog<game_support::FakeWait>(scr::kWaitDialog)) {
            pilot_.game.advance(std::max(wait->seconds, 1.0 / 60));
            quiet = 0;
        } else if (pilot_.game.dialog<game_support::FakeFightScreen>(scr::kFightDialog)) {
            fight();
            quiet = 0;
        } else if (fights && fights->isFighting()) {
            pilot_.game.advance(0.1);
            quiet = 0;
        } else {
            pilot_.game.advance(1.0 / 60);
            ++quiet;
        }
    }
    pilot_.settle();
}

void DeepDungeon::chooseWeapon() {
    ctr::fight::FightController* fights = ctr::fight::fights();
    auto* screen = pilot_.game.dialog<game_support::FakeFightScreen>(ctr::screens::kFightDialog);
    if (!fights || !screen || !fights->enemy()) return;
    const staticData::Registry& data = staticData::get();
    const ctr::fight::FightEnemy& enemy = *fights->enemy();
    // The expected health lost: turns to kill over the hit chance, each answered by the enemy's
    // blow with its own chance (the numbers the fight screen shows).
    auto expectedLoss = [&] {
        const ctr::fight::Loadout hero =
            ctr::fight::loadoutOf(pilot_.save(), data, mdt::data().professionEffect);
        const ctr::fight::RangeChance chance = fights->getChance();
        const double dealt = std::max(fights->getPlayerDamage(), 1.0);
        const double taken = ctr::fight::mstDamage(data, hero, enemy, enemy.damage);
        const double hit = chance.chance >= 0 ? 1 : 1 + chance.chance;
        const double struck = chance.chance > 0 ? 1 - chance.chance : 1;
        return (std::ceil(enemy.hp / dealt) / hit - 1) * struck * taken;
    };
    for (int i = 0; i < 64 && fights->getCurWeapon().prev; ++i) {
        if (!screen->pressPrev()) return;
    }
    int64_t best = fights->getCurWeapon().current;
    double bestLoss = -1;
    for (int i = 0; i < 64; ++i) {
        const staticData::ItemRow* row = data.item.find(fights->getCurWeaponKey());
        const bool loaded = !row || !row->bullet || pilot_.bag(*row->bullet) > 0;
        const bool payable = mdl::checkRequire(pilot_.save(), fights->getRequire()) > 0;
        const double loss = expectedLoss();
        if (loaded && payable && (bestLoss < 0 || loss < bestLoss)) {
            bestLoss = loss;
            best = fights->getCurWeapon().current;
        }
        const int64_t at = fights->getCurWeapon().current;
        if (!fights->getCurWeapon().next || !screen->pressNext() || fights->getCurWeapon().current == at)
            break;
    }
    for (int i = 0; i < 64 && fights->getCurWeapon().current != best && fights->getCurWeapon().prev; ++i) {
        if (!screen->pressPrev()) return;
    }
}

double DeepDungeon::deathRisk(bool fleeing) const {
    ctr::fight::FightController* fights = ctr::fight::fights();
    if (!fights || !fights->enemy()) return 0;
    const staticData::Registry& data = staticData::get();
    const ctr::fight::FightEnemy& enemy = *fights->enemy();
    const ctr::fight::Loadout hero = ctr::fight::loadoutOf(pilot_.save(), data, mdt::data().professionEffect);
    const double strike = std::max(ctr::fight::mstDamage(data, hero, enemy, enemy.damage), 1.0);
    // Blows the hero can take: the one that brings health to 0 kills.
    const int blows = static_cast<int>(std::ceil(pilot_.state("hp") / strike));
    if (fleeing) return std::pow(1 - fights->getRunChance(), blows);
    const ctr::fight::RangeChance chance = fights->getChance();
    const double dealt = std::max(fights->getPlayerDamage(), 1.0);
    const int hits = static_cast<int>(std::ceil(std::max(enemy.hp, 0.0) / dealt));
    const double hit = chance.chance >= 0 ? 1 : 1 + chance.chance;
    const double struck = chance.chance > 0 ? 1 - chance.chance : 1;
    // The race turn by turn: the hero's hit (the last one wins before the enemy answers), then
    // the enemy's blow. at[h][b] is the chance of standing after h hits and b blows.
    std::vector<std::vector<double>> at(hits + 1, std::vector<double>(blows + 1, 0));
    at[0][0] = 1;
    double died = 0;
    for (int turn = 0; turn < kRiskTurns; ++turn) {
        std::vector<std::vector<double>> next(hits + 1, std::vector<double>(blows + 1, 0));
        for (int h = 0; h < hits; ++h) {
            for (int b = 0; b < blows; ++b) {
                const double here = at[h][b];
                if (here == 0) continue;
                for (const auto& [landed, share] : {std::pair{1, hit}, std::pair{0, 1 - hit}}) {
                    if (share == 0) continue;
                    if (h + landed >= hits) continue;  // won
                    const double go = here * share;
                    if (b + 1 >= blows) {
                        died += go * struck;
                    } else {
                        next[h + landed][b + 1] += go * struck;
                    }
                    next[h + landed][b] += go * (1 - struck);
                }
            }
        }
        at = std::move(next);
    }
    return std::clamp(died, 0.0, 1.0);
}

void DeepDungeon::fight() {
    ++battles;
    chooseWeapon();
    if (ctr::fight::FightController* fights = ctr::fight::fights(); fights && fights->enemy()) {
        lastEnemy = fights->enemy()->key;
        pilot_.note("  against " + fights->enemy()->key + " with " + fights->getCurWeaponKey() + " (" +
                    std::to_string(static_cast<int>(fights->getPlayerDamage())) + " a hit; hp " +
                    std::to_string(static_cast<int>(fights->enemy()->maxHp)) + ", risk " +
                    std::to_string(deathRisk(false)).substr(0, 5) + ", fleeing " +
                    std::to_string(deathRisk(true)).substr(0, 5) + ")");
    }
    bool fleeing = false;
    for (int turn = 0; turn < 2000; ++turn) {
        auto* screen = pilot_.game.dialog<game_support::FakeFightScreen>(ctr::screens::kFightDialog);
        ctr::fight::FightController* fights = ctr::fight::fights();
        if (!screen || !fights || !fights->isFighting()) {
            // Ended alive: by a win, or by the flight just tried.
            fled += fleeing ? 1 : 0;
            return;
        }
        if (screen->turnPlaying) {
            pilot_.game.advance(0.1);
            continue;
        }
        // Each turn the player weighs the shown numbers: fighting on or fleeing, whichever is
        // less likely to kill him (a small risk is fought through).
        const double risk = deathRisk(false);
        const bool flee = risk > kFightRisk && deathRisk(true) < risk;
        pilot_.note("    enemy at " + std::to_string(static_cast<int>(fights->enemy()->hp)) + ", risk " +
                    std::to_string(risk).substr(0, 5) + (flee ? ": flee" : ": attack"));
        fleeTries += flee ? 1 : 0;
        fleeing = flee;
        if (flee || !screen->pressAttack()) screen->pressRun();
        pilot_.game.advance(0.1);
    }
    throw RunFailure("a dungeon fight never ended on floor " +
                     std::to_string(pilot_.save().dungeon.stairCount));
}

bool DeepDungeon::enter() {
    // The mouth's confirmation is accepted by the pilot, which enters the first floor.
    pilot_.travel("dunguen");
    if (!inDungeon()) {
        stop = "the dungeon did not open from its mouth";
        return false;
    }
    ++trips;
    const int deepest = pilot_.save().dungeon.deepest;
    if (deepest > 1 && pilot_.bag("dungeonRope") > 0) {
        pilot_.note("rope jump to floor " + std::to_string(deepest));
        ctr::dungeon::controller()->useItemStair(deepest);
        settle();
        ++jumps;
    }
    return inDungeon();
}

bool DeepDungeon::tend() {
    auto low = [this](const char* state, double share) {
        return pilot_.state(state) < share * pilot_.stateMax(state);
    };
    if (low("full", 0.6) && !pilot_.use("barbecue")) pilot_.use("BearBileBarbecue");
    if (low("moist", 0.6)) pilot_.use("water");
    if (low("ps", 0.5)) pilot_.use("psPotion");
    if (low("san", 0.6) && !(low("hp", kHealTo) && pilot_.use("BearBileWine"))) pilot_.use("smallSanPotion");
    const bool boss = pilot_.save().dungeon.stairCount >= ctr::dungeon::kBossFloor;
    const double target = (boss ? kBossHealTo : kHealTo) * pilot_.stateMax("hp");
    for (int dose = 0; dose < 12 && pilot_.state("hp") < target; ++dose) {
        const double missing = pilot_.stateMax("hp") - pilot_.state("hp");
        bool took = false;
        if (missing >= 80 && pilot_.bag("bighpPotion") > 0) took = pilot_.use("bighpPotion");
        if (!took && low("full", 0.7) && pilot_.bag("BearBileBarbecue") > 0)
            took = pilot_.use("BearBileBarbecue");
        if (!took) took = pilot_.use("hpPotion");
        if (!took) took = pilot_.use("bighpPotion");
        if (!took) break;
    }
    return pilot_.state("hp") >= kFightHealth * pilot_.stateMax("hp");
}

bool DeepDungeon::actOn(std::string_view kind) {
    ctr::dungeon::DungeonApi* dungeon = ctr::dungeon::controller();
    for (int slot = 1; dungeon && slot <= ctr::dungeon::kSlotCount; ++slot) {
        const auto& room = dungeon->rooms()[slot - 1];
        if (!room || room->room != kind) continue;
        pilot_.note("floor " + std::to_string(pilot_.save().dungeon.stairCount) + ": " + std::string(kind));
        dungeon->doAction(slot);
        settle();
        // The seller's wares are not needed: the hero walks on.
        pilot_.game.scene().closeDialog(ctr::screens::kTrade);
        ctr::player::DungeonRegister();
        return true;
    }
    return false;
}

void DeepDungeon::leave() {
    if (!inDungeon()) return;
    if (!actOn(ctr::dungeon::kHome) && pilot_.bag("scroll") > 0) pilot_.use("scroll");
}

bool DeepDungeon::endingAsked() const {
    return !pilot_.game.net->rankPosts.empty() || pilot_.save().finishGame.value_or(false);
}

void DeepDungeon::descend(int lastFloor, bool bossStage) {
    ctr::dungeon::DungeonApi* dungeon = ctr::dungeon::controller();
    for (int action = 0; action < kTripActions; ++action) {
        if (!inDungeon() || endingAsked()) return;
        const int floor = pilot_.save().dungeon.stairCount;
        if (floor >= lastFloor && !bossStage) return;
        const bool healthy = tend();
        const bool stocked = pilot_.bag("hpPotion") + pilot_.bag("bighpPotion") >= 4 &&
                             pilot_.bag(blade_) >= kFewestBlades && pilot_.bag("smallSanPotion") >= 2 &&
                             pilot_.bag("psPotion") >= 2 && pilot_.bag("water") >= 3 &&
                             pilot_.bag("barbecue") >= 3;
        if (!healthy || !stocked) {
            pilot_.note(healthy ? "supplies low: home" : "health low: home");
            return;
        }
        if (floor < ctr::dungeon::kBossFloor && actOn(ctr::dungeon::kDown)) continue;
        if (actOn(ctr::dungeon::kReward)) continue;
        if (pilot_.bag("dungeonKey") > 0 && actOn(ctr::dungeon::kUseKey)) continue;
        if (actOn(ctr::dungeon::kBattle)) continue;
        if (actOn(ctr::dungeon::kTrap)) continue;
        if (actOn(ctr::dungeon::kSeller)) continue;
        int free = 0;
        for (const auto& slot : dungeon->rooms()) free += slot ? 0 : 1;
        if (free == 0) {
            stop = "every slot holds a room the hero leaves alone on floor " + std::to_string(floor);
            return;
        }
        pilot_.note("floor " + std::to_string(floor) + ": search");
        ++searches;
        dungeon->doChoice("search");
        settle();
    }
    stop = "a trip ran out of actions on floor " + std::to_string(pilot_.save().dungeon.stairCount);
}

int DeepDungeon::run(int goal, int tripBudget) {
    const std::vector<DeepStage>& stages = deepStages();
    std::size_t at = 0;
    try {
        while (trips < tripBudget && stop.empty()) {
            const int deepest = pilot_.save().dungeon.deepest;
            while (at + 1 < stages.size() && stages[at].lastFloor <= deepest &&
                   stages[at].lastFloor < ctr::dungeon::kBossFloor)
                ++at;
            // The band 10 stage walks to floor 100; the boss is met with the last stage.
            if (at + 2 == stages.size() && deepest >= ctr::dungeon::kBossFloor) ++at;
            outfit(stages[at]);
            if (!stop.empty() || !enter()) break;
            const int lastFloor = std::min(stages[at].lastFloor, goal);
            descend(lastFloor, at + 1 == stages.size());
            if (endingAsked()) break;
            leave();
            if (inDungeon()) {
                if (stop.empty())
                    stop = "no way home from floor " + std::to_string(pilot_.save().dungeon.stairCount);
                break;
            }
            if (goal < ctr::dungeon::kBossFloor && pilot_.save().dungeon.deepest >= goal) break;
        }
    } catch (const RunFailure& failure) {
        stop = failure.what();
        died = pilot_.save().isDead;
    }
    if (stop.empty() && trips >= tripBudget && !endingAsked()) stop = "the trip budget ran out";
    return pilot_.save().dungeon.deepest;
}

}  // namespace wholegame
