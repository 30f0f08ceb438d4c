#include "wholegame/DeepDungeon.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "app/controllers/dungeon/Battle.h"
#include "app/controllers/dungeon/DungeonApi.h"
#include "app/controllers/dungeon/Exploration.h"
#include "app/controllers/fight/Fight.h"
#include "app/controllers/fight/FightInputs.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/BarterScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/FightScreen.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "app/controllers/screens/WaitScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Clock.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/tempData/TempData.h"
#include "wholegame/EarnedKit.h"
#include "wholegame/Pilot.h"
#include "wholegame/Upkeep.h"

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

// The fewest blades left before the hero goes home for new ones.
constexpr double kFewestBlades = 1;

// Gold and gems the stage's savings hold for its skill levels (paid through the skill rule).
constexpr double kSavings = 3000;

// Bag slots of a stage's save (the bag upgrades of the camp).
constexpr int kBagSlots = 24;

// Below this share of health the hero heals before acting; the final boss is met near full.
constexpr double kHealTo = 0.92;
constexpr double kBossHealTo = 0.95;
// The share of stamina and morale the final boss is met with (stamina raises the armour).
constexpr double kBossRested = 0.9;
// Earned: the hero heals near full (a failed flight from a prefixed enemy costs a full blow).
constexpr double kEarnedHealTo = 0.97;
// Below this share after healing no battle is started and the hero goes home.
constexpr double kFightHealth = 0.6;

// A band's enemies of this draw weight or less are its rare ones.
constexpr double kRareWeight = 2;

// Room actions and searches one trip may take before it counts as stuck.
constexpr int kTripActions = 1500;

// Battles a trip that farms the floors reached fights before it goes home with the earnings.
constexpr int kFarmBattles = 25;
// Searches for a home room the hero makes on his way home when no scroll is held (earned).
constexpr int kHomeSearches = 60;
// Exploration degree from which a floor's searches mostly come up empty (all empty at the
// full degree): the hero moves on to a fresh floor.
constexpr double kSpentFloor = 30;
// Earned: below this share of health after healing the hero heads home.
constexpr double kEarnedHealth = 0.75;
// Fullness and moisture below which (the bag's food eaten) the hero goes home.
constexpr double kFedFloor = 0.3;
// Health the hero sleeps back up to at home before a trip (nights at most).
constexpr double kRestTo = 0.85;
constexpr int kRestNights = 3;
// The dungeon stands 5 degrees below the season, and a home visit with its trip takes up to a
// week: a trip sets out only while the season stays within these for that long (its winter would
// freeze a hero in armour, its summer heat him past the potions he carries). Days waited at most.
constexpr double kMildest = -10;
constexpr double kWarmest = 12;
constexpr int kTripDays = 7;
constexpr int kSeasonWait = 80;
// Mornings a home visit of the spring gives to the summer's ice, and the hour it sets out by.
constexpr int kIceDays = 3;
constexpr double kIceBy = 9;
// Home visits in a row that may fail to make the stage's gear before the descent ends.
constexpr int kShortVisits = 3;

// The stages whose step from the previous plan the balance measures as gentle (bands 4, 5, 8,
// 9 and 10: the previous plan still wins 93-99%).
constexpr std::size_t kGentle[] = {3, 4, 7, 8, 9};

// The band (0 for floors 1-10) of a floor.
std::size_t bandOf(int floor) {
    return static_cast<std::size_t>(std::clamp((floor - 1) / 10, 0, 9));
}

}  // namespace

const DeepStage& neededStage(std::size_t stage) {
    const std::vector<DeepStage>& stages = deepStages();
    const bool gentle = std::find(std::begin(kGentle), std::end(kGentle), stage) != std::end(kGentle);
    return stages[gentle ? stage - 1 : stage];
}

DeepDungeon::DeepDungeon(Pilot& pilot) : pilot_(pilot) {}

DeepDungeon::DeepDungeon(Pilot& pilot, Resolver& resolver, Upkeep& upkeep)
    : pilot_(pilot), upkeep_(&upkeep), kit_(std::make_unique<EarnedKit>(pilot, resolver, upkeep)) {}

DeepDungeon::~DeepDungeon() = default;

double DeepDungeon::goldSpent() const {
    return kit_ ? kit_->goldSpent : 0;
}

double DeepDungeon::gemsSpent() const {
    return kit_ ? kit_->gemsSpent : 0;
}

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
    for (const auto& [weapon, count] :
         {std::pair{stage.blade, kTripBlades}, std::pair{stage.ranged, kTripRanged}}) {
        while (pilot_.bag(weapon) < count) mdl::addItem(save, "bag", weapon, 1);
    }
    std::vector<std::string> worn = stage.worn;
    worn.push_back(kFleeShoe);
    for (const std::string& gear : worn) {
        if (save.equip.count(gear)) continue;
        mdl::addItem(save, "bag", gear, 1);
        pilot_.wear(gear);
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

bool DeepDungeon::outfitEarned(std::size_t stage) {
    pilot_.travel("home");
    const auto harsh = [this] {
        const int day = pilot_.save().time.day;
        for (int ahead = 0; ahead <= kTripDays; ++ahead) {
            const double season = mdl::seasonTemperature(day + ahead);
            if (season < kMildest || season > kWarmest) return true;
        }
        return false;
    };
    for (int day = 0; day < kSeasonWait && harsh(); ++day) {
        if (day == 0) pilot_.note("waiting at home for a mild season");
        if (!upkeep_->wait()) break;
        upkeep_->tend();
    }
    // The spring's trips leave the upkeep no morning for the summer's ice: it is laid in first,
    // from the next morning on.
    for (int day = 0; day < kIceDays && pilot_.save().time.season == "spring" && !upkeep_->iceLaidIn();
         ++day) {
        if (pilot_.save().time.hour > kIceBy) upkeep_->rest();
        upkeep_->tend();
        upkeep_->layInIce();
    }
    // The night's sleep and the low states put right by the upkeep, then health slept back up.
    upkeep_->tend();
    for (int night = 0; night < kRestNights && pilot_.state("hp") < kRestTo * pilot_.stateMax("hp");
         ++night) {
        pilot_.travel("home");
        pilot_.sleep(10);
        upkeep_->tend();
    }
    // The final boss fled from: each retreat trains a level of blade and defence beyond the plan.
    DeepStage raised = deepStages()[stage];
    if (stage + 1 == deepStages().size()) {
        raised.melee += bossRetreats;
        raised.def += bossRetreats;
    }
    const bool ready = kit_->prepare(raised, neededStage(stage));
    blade_ = kit_->blade;
    return ready;
}

bool DeepDungeon::rareHere() const {
    ctr::fight::FightController* fights = ctr::fight::fights();
    const int floor = pilot_.save().dungeon.stairCount;
    const staticData::DungeonBand* band =
        pilot_.data().dungeon.find(std::to_string(static_cast<int>(bandOf(floor)) + 1));
    if (!fights || !fights->enemy() || !band) return false;
    for (const staticData::Amount& entry : band->mst) {
        if (entry.key == fights->enemy()->key) return entry.amount <= kRareWeight;
    }
    return false;
}

bool DeepDungeon::homeInSight() const {
    ctr::dungeon::DungeonApi* dungeon = ctr::dungeon::controller();
    if (!dungeon) return false;
    for (const auto& room : dungeon->rooms()) {
        if (room && room->room == ctr::dungeon::kHome) return true;
    }
    return false;
}

bool DeepDungeon::halfSpent() const {
    for (const auto& [key, amount] : kit_->packed) {
        if (key == "hpPotion") return pilot_.bag(key) <= amount / 2;
    }
    return pilot_.state("hp") < kHealTo * pilot_.stateMax("hp");
}

bool DeepDungeon::stocked() const {
    const staticData::ItemRow* kept = pilot_.data().item.find(blade_);
    const double least = kept ? kept->damage.value_or(0) : 0;
    double blades = 0;
    for (const mdl::ItemStack& stack : pilot_.save().box["bag"].things) {
        const staticData::ItemRow* row = pilot_.data().item.find(stack.key);
        blades += row && row->weaponType == std::string("melee") && row->damage.value_or(0) >= least;
    }
    if (blades < kFewestBlades) return false;
    if (!kit_) {
        return pilot_.bag("hpPotion") + pilot_.bag("bighpPotion") >= 4 && pilot_.bag("smallSanPotion") >= 2 &&
               pilot_.bag("psPotion") >= 2 && pilot_.bag("water") >= 3 && pilot_.bag("barbecue") >= 3;
    }
    // Earned: hunger and thirst kept off by the bag's food, and what the trip set out with
    // above its floor still there.
    for (const char* state : {"full", "moist"}) {
        if (pilot_.state(state) < kFedFloor * pilot_.stateMax(state)) return false;
    }
    for (const TripSupply& supply : tripSupplies()) {
        for (const auto& [key, amount] : kit_->packed) {
            if (key == supply.key && amount > supply.floor && pilot_.bag(key) < supply.floor) return false;
        }
    }
    return true;
}

void DeepDungeon::settle() {
    namespace scr = ctr::screens;
    // A few quiet frames in a row end the wait: the fight of a search opens just after it.
    for (int slice = 0, quiet = 0; slice < 4000 && quiet < 3; ++slice) {
        ctr::fight::FightApi* fights = ctr::fight::controller();
        if (pilot_.hands.isOpen(scr::kWaitDialog)) {
            pilot_.hands.settle();
            quiet = 0;
        } else if (FightHands().dialog()) {
            fight();
            quiet = 0;
        } else if (fights && fights->isFighting()) {
            Pilot::advance(0.1);
            quiet = 0;
        } else {
            Pilot::advance(1.0 / 60);
            ++quiet;
        }
    }
    pilot_.settle();
}

void DeepDungeon::fight() {
    ++battles;
    pilot_.tactics.chooseWeapon();
    if (ctr::fight::FightController* fights = ctr::fight::fights(); fights && fights->enemy()) {
        lastEnemy = fights->enemy()->key;
        pilot_.note("  against " + fights->enemy()->key + " with " + fights->getCurWeaponKey() + " (" +
                    std::to_string(static_cast<int>(fights->getPlayerDamage())) + " a hit; hp " +
                    std::to_string(static_cast<int>(fights->enemy()->maxHp)) + ", risk " +
                    std::to_string(pilot_.tactics.deathRisk(false)).substr(0, 5) + ", fleeing " +
                    std::to_string(pilot_.tactics.deathRisk(true)).substr(0, 5) + ")");
    }
    bool fleeing = false;
    const bool rare = rareHere();
    // The strikes in a row that took no health off the enemy, and his health before the last.
    int misses = 0;
    double enemyBefore = -1;
    // Attacks refused in a row (no ammunition).
    int refusals = 0;
    for (int turn = 0; turn < 2000; ++turn) {
        FightHands screen;
        ctr::fight::FightController* fights = ctr::fight::fights();
        if (!screen.dialog() || !fights || !fights->isFighting()) {
            // Ended alive: by a win, or by the flight just tried.
            fled += fleeing ? 1 : 0;
            bossFled_ = bossFled_ || (fleeing && lastEnemy == ctr::dungeon::kFinalBoss);
            bossFell_ =
                bossFell_ || (!fleeing && lastEnemy == ctr::dungeon::kFinalBoss && !pilot_.save().isDead);
            return;
        }
        if (screen.turnPlaying()) {
            Pilot::advance(0.1);
            continue;
        }
        // Each turn the player weighs the shown numbers: fighting on or fleeing, whichever is
        // less likely to kill him (a small risk is fought through).
        // Earned, a rare enemy of the band (a lord, a spirit, a mist) is one the plan flees until
        // the next stage: any risk at all is fled from.
        if (enemyBefore >= 0 && !fleeing) misses = fights->enemy()->hp < enemyBefore ? 0 : misses + 1;
        // Strikes that keep missing (two and more in a row: the shown chance is not what the blows
        // give) cap the hit chance at what was seen, with half a strike's luck.
        const double risk = pilot_.tactics.deathRisk(false, FightTactics::landedShare(misses));
        const bool flee = fights->getPlayerDamage() <= 0 ||
                          (risk > (kit_ && rare ? 0.0 : kFightRisk) && pilot_.tactics.deathRisk(true) < risk);
        enemyBefore = fights->enemy()->hp;
        pilot_.note("    enemy at " + std::to_string(static_cast<int>(fights->enemy()->hp)) + ", risk " +
                    std::to_string(risk).substr(0, 5) + (flee ? ": flee" : ": attack"));
        fleeTries += flee ? 1 : 0;
        fleeing = flee;
        if (flee) {
            screen.run();
        } else if (screen.attack()) {
            refusals = 0;
        } else if (++refusals > kMostRefusals) {
            // No weapon held strikes: away, whatever the chance.
            screen.run();
        } else {
            // Refused (the ammunition ran out): the next weapon.
            if (!screen.next()) screen.prev();
        }
        Pilot::advance(0.1);
    }
    throw RunFailure("a dungeon fight never ended on floor " +
                     std::to_string(pilot_.save().dungeon.stairCount));
}

bool DeepDungeon::enter(int jumpTo) {
    // The mouth's confirmation is accepted by the pilot, which enters the first floor.
    pilot_.travel("dunguen");
    if (!inDungeon()) {
        stop = "the dungeon did not open from its mouth";
        return false;
    }
    ++trips;
    const int floor = std::min(jumpTo, pilot_.save().dungeon.deepest);
    if (floor > 1 && pilot_.bag("dungeonRope") > 0) {
        pilot_.note("rope jump to floor " + std::to_string(floor));
        if (!pilot_.dungeonHands.jumpTo(floor)) pilot_.note("  refused: " + pilot_.dungeonHands.why);
        settle();
        ++jumps;
    }
    return inDungeon();
}

bool DeepDungeon::tend() {
    auto low = [this](const char* state, double share) {
        return pilot_.state(state) < share * pilot_.stateMax(state);
    };
    // Earned, the bag holds whatever food and drink home gave: the upkeep eats the best of it.
    if (upkeep_) upkeep_->snack();
    if (low("full", 0.6) && !pilot_.use("barbecue")) pilot_.use("BearBileBarbecue");
    if (low("moist", 0.6)) pilot_.use("water");
    const bool boss = pilot_.save().dungeon.stairCount >= ctr::dungeon::kBossFloor;
    // The final boss is met rested: stamina holds the armour up, morale the blows.
    for (int dose = 0; dose < 3 && low("ps", boss ? kBossRested : 0.5) && pilot_.use("psPotion"); ++dose) {
    }
    for (int dose = 0; dose < 3 && low("san", boss ? kBossRested : 0.6); ++dose) {
        if (!(low("hp", kHealTo) && pilot_.use("BearBileWine")) && !pilot_.use("smallSanPotion")) break;
    }
    const double target = (boss ? kBossHealTo : kit_ ? kEarnedHealTo : kHealTo) * pilot_.stateMax("hp");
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
        if (!pilot_.dungeonHands.act(slot)) pilot_.note("  refused: " + pilot_.dungeonHands.why);
        settle();
        // The seller's wares are not needed: the hero walks on.
        pilot_.dungeonHands.leave();
        return true;
    }
    return false;
}

void DeepDungeon::leave() {
    if (!inDungeon() || actOn(ctr::dungeon::kHome)) return;
    if (pilot_.bag("scroll") > 0) {
        pilot_.use("scroll");
        return;
    }
    // Earned, without a scroll: the floor is searched for its home room (a battle about every
    // third search), never on the boss floor, whose battle is the final boss.
    ctr::dungeon::DungeonApi* dungeon = ctr::dungeon::controller();
    for (int search = 0; kit_ && dungeon && search < kHomeSearches && inDungeon(); ++search) {
        tend();
        if (pilot_.save().dungeon.stairCount >= ctr::dungeon::kBossFloor) break;
        int free = 0;
        for (const auto& slot : dungeon->rooms()) free += slot ? 0 : 1;
        // A full floor is cleared a room at a time for the search to go on.
        if (free == 0 && !actOn(ctr::dungeon::kReward) && !actOn(ctr::dungeon::kTrap) &&
            !actOn(ctr::dungeon::kSeller) && !actOn(ctr::dungeon::kBattle))
            break;
        // A spent floor draws nothing more: its stairs lead to one that may hold the way home,
        // within the band (the next one's enemies, or the final boss, are not met on the way home).
        const int floor = pilot_.save().dungeon.stairCount;
        if (ctr::dungeon::explorationOf(pilot_.save(), floor) >= kSpentFloor && floor % 10 != 0 &&
            actOn(ctr::dungeon::kDown))
            continue;
        if (free > 0) {
            ++searches;
            if (!pilot_.dungeonHands.search()) pilot_.note("  refused: " + pilot_.dungeonHands.why);
            settle();
        }
        if (actOn(ctr::dungeon::kHome)) return;
    }
}

bool DeepDungeon::endingAsked() const {
    // The boss's fall posts the score: the game finishes when the ranking server answers.
    return bossFell_ || pilot_.save().finishGame.value_or(false);
}

void DeepDungeon::descend(int lastFloor, bool bossStage, bool farm) {
    ctr::dungeon::DungeonApi* dungeon = ctr::dungeon::controller();
    const int firstBattle = battles;
    for (int action = 0; action < kTripActions; ++action) {
        if (!inDungeon() || endingAsked()) return;
        if (bossFled_) {
            pilot_.note("the final boss too strong yet: home");
            return;
        }
        const int floor = pilot_.save().dungeon.stairCount;
        if (farm ? battles - firstBattle >= kFarmBattles : floor >= lastFloor && !bossStage) return;
        // Earned, the way home may be a search for its room: it is set out on with health to spare.
        const bool healthy = tend() && (!kit_ || pilot_.state("hp") >= kEarnedHealth * pilot_.stateMax("hp"));
        const bool supplied = stocked();
        if (!healthy || !supplied) {
            pilot_.note(healthy ? "supplies low: home" : "health low: home");
            return;
        }
        // Earned, without the scroll the way home is a search for its room (a battle about every
        // third search): a home room met once the trip's potions are half spent is taken.
        if (kit_ && pilot_.bag("scroll") == 0 && homeInSight() && halfSpent()) {
            pilot_.note("home room in sight: home");
            return;
        }
        if (!farm && floor < ctr::dungeon::kBossFloor && actOn(ctr::dungeon::kDown)) continue;
        // Farming moves down a spent floor's stairs while they stay within the floors reached.
        if (farm && ctr::dungeon::explorationOf(pilot_.save(), floor) >= kSpentFloor) {
            if (floor >= pilot_.save().dungeon.deepest) return;
            if (actOn(ctr::dungeon::kDown)) continue;
        }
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
        if (!pilot_.dungeonHands.search()) pilot_.note("  refused: " + pilot_.dungeonHands.why);
        settle();
    }
    stop = "a trip ran out of actions on floor " + std::to_string(pilot_.save().dungeon.stairCount);
}

int DeepDungeon::run(int goal, int tripBudget) {
    const std::vector<DeepStage>& stages = deepStages();
    std::size_t at = 0;
    int shortVisits = 0;  // home visits in a row that could not make the stage's gear
    try {
        while (trips < tripBudget && stop.empty()) {
            const int deepest = pilot_.save().dungeon.deepest;
            while (at + 1 < stages.size() && stages[at].lastFloor <= deepest &&
                   stages[at].lastFloor < ctr::dungeon::kBossFloor)
                ++at;
            // The band 10 stage walks to floor 100; the boss is met with the last stage.
            if (at + 2 == stages.size() && deepest >= ctr::dungeon::kBossFloor) ++at;
            bool farm = false;
            if (kit_) {
                farm = !outfitEarned(at);
                // Farming pays skill levels; gear the workshops cannot make, visit after visit,
                // ends the descent (one visit may fall where its finds are out of reach).
                shortVisits = farm && kit_->gearShort ? shortVisits + 1 : 0;
                if (farm && (deepest == 0 || shortVisits > kShortVisits))
                    stop = "the kit for floor " + std::to_string(stages[at].lastFloor) + " is short of " +
                           kit_->why;
                if (blade_.empty()) stop = "no blade held";
                if (farm && stop.empty())
                    pilot_.note("farming floor " + std::to_string(deepest) + ": short of " + kit_->why);
            } else {
                outfit(stages[at]);
            }
            // Farming takes the least explored floor of the deepest band reached (off the boss
            // floor): floors grow empty as they are explored.
            int jumpTo = deepest;
            if (farm) {
                jumpTo = std::min(deepest, ctr::dungeon::kBossFloor - 1);
                for (int floor = static_cast<int>(bandOf(jumpTo)) * 10 + 1; floor < jumpTo; ++floor) {
                    if (ctr::dungeon::explorationOf(pilot_.save(), floor) <
                        ctr::dungeon::explorationOf(pilot_.save(), jumpTo))
                        jumpTo = floor;
                }
            }
            const double gold = pilot_.held("gold");
            const double gems = pilot_.held("gem");
            const int fought = battles;
            if (!stop.empty() || !enter(jumpTo)) break;
            const int lastFloor = std::min(stages[at].lastFloor, goal);
            descend(lastFloor, !farm && at + 1 == stages.size(), farm);
            const bool ended = endingAsked();
            if (!ended) leave();
            // The earnings of the trip go to the band fought in (a farm's floor, else the stage's).
            BandLog& log = bands[farm ? bandOf(jumpTo) : at];
            ++log.trips;
            log.farmTrips += farm ? 1 : 0;
            log.battles += battles - fought;
            log.gold += pilot_.held("gold") - gold;
            log.gems += pilot_.held("gem") - gems;
            mdl::GameSave& save = pilot_.save();
            log.skills = {save.skill["melee"], save.skill["def"], save.skill["shoot"], save.skill["agile"]};
            if (!farm && log.trips - log.farmTrips == 1) log.entered = log.skills;
            if (ended) break;
            bossRetreats += bossFled_ ? 1 : 0;
            bossFled_ = false;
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
