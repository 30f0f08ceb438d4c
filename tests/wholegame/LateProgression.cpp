#include "wholegame/LateProgression.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/fight/Fight.h"
#include "app/models/gameData/Requirements.h"
#include "wholegame/Market.h"

namespace wholegame {

using Kind = Milestone::Kind;

namespace {

// The highest skill level gold buys; gems buy those above.
constexpr int kGoldLevels = 10;
// Gold a level costs per level reached.
constexpr double kGoldPerLevel = 10;
// Gold kept for the sciences that cost gold (the expert gunsmith, the fire pit's recipes).
constexpr double kGoldReserve = 120;
// Steps one late milestone may take.
constexpr long kMilestoneSteps = 20000;
// The hunts' loot that piles up in the bin, and how much of each is kept for the recipes: the
// rest is sold at the market for the gold that trains the skills.
const Spare kLoot[] = {{"fur", 16}, {"teeth", 6}, {"horn", 6}, {"bone", 10}, {"feather", 6}};

}  // namespace

void sellLoot(Pilot& pilot) {
    if (pilot.save().place.curCity != "home" || !pilot.placeOpen("market")) return;
    Market market(pilot);
    for (const Spare& loot : kLoot) {
        int gold = 0;
        for (const Offer& offer : market.offers())
            gold = std::max(gold, offer.good == "gold" ? offer.units : 0);
        const double worth = mdl::getValue(loot.key);
        const double spare = std::min(std::floor(pilot.held(loot.key) - loot.keep), std::floor(gold / worth));
        if (worth <= 0 || spare < 1) continue;
        pilot.note("sell " + std::to_string(static_cast<int>(spare)) + " " + loot.key);
        market.sell({{loot.key, spare}});
        pilot.travel("home");
    }
}

int trainSkills(Pilot& pilot, double reserve) {
    // Skills are raised at the ancestor totem, which its science sets up at home.
    if (pilot.save().place.curCity != "home" || !pilot.learned("upgradePlace")) return 0;
    // The skill books stored in the bin are read first.
    for (const char* book : {"strUpgrade", "shootUpgrade", "defUpgrade", "agileUpgrade"}) {
        while (pilot.held(book) > 0) {
            if (pilot.bag(book) <= 0) pilot.fetch(book);
            if (!pilot.use(book)) break;
        }
    }
    int bought = 0;
    for (;;) {
        auto level = [&](const char* skill) { return pilot.save().skill[skill]; };
        // The blade counts half: it is trained twice as far.
        const char* next = "melee";
        for (const char* skill : {"def", "shoot"}) {
            if (level(skill) * 2 < level(next)) next = skill;
        }
        const int at = level(next);
        if (at >= kGoldLevels || pilot.held("gold") - reserve < kGoldPerLevel * (at + 1)) return bought;
        pilot.note(std::string("train ") + next);
        if (!ctr::fight::upgradeSkill(next)) return bought;
        ++bought;
    }
}

std::vector<Milestone> lateProgression() {
    return {
        // Stage 5, the tribes: the third stone's gems open both camps; the hero joins the
        // Falcons, whose camp needs no souls and whose ice is the coolest place of a summer.
        {Kind::Event, "stoneQuest2"},
        {Kind::Event, "iceTownEvent"},
        // The late materials outgrow the storage bin: full, it leaves the bag full, and a full
        // bag leaves the hunt's meat behind.
        {Kind::Level, "bigBoxSize_3"},
        {Kind::Level, "bigBoxSize_4"},
        // The shaman's quest opens the grave, whose bones set up the ancestor totem (where the
        // skills are raised and the skill books read) and whose souls the altar's sciences want.
        {Kind::Event, "misteryQuest_1"},
        {Kind::Learn, "upgradePlace"},
        // Band 3's gear: smithing's second level, strength gloves, the shield axe and iron armour.
        {Kind::Learn, "smith_2"},
        {Kind::Make, "strGlove"},
        {Kind::Wear, "strGlove"},
        {Kind::Make, "blockAxe"},
        {Kind::Make, "ironArm"},
        {Kind::Wear, "ironArm"},
        // The hawk gun (a gun and an eagle eye from the black forest's or the ruins' finds) and
        // its bullets.
        {Kind::Make, "sniper"},
        {Kind::Make, "bullet", 20},
        // The sacrificial stand turns dust into gems and dark dust into dark gold.
        {Kind::Build, "magicTable"},
        {Kind::Learn, "magicEquip"},
        {Kind::Make, "darkGoldArm"},
        {Kind::Wear, "darkGoldArm"},
        {Kind::Make, "forceBelt"},
        {Kind::Wear, "forceBelt"},
        {Kind::Learn, "magicWeapon"},
        {Kind::Make, "lightHammer"},
        {Kind::Make, "darkGoldAxe"},
        // The Falcon elder's proof: two Bucks totems, won at the fire camp, whose fire snakes
        // fall only to band 4's gear; his gift is the fearless axe.
        {Kind::Event, "iceTownEvent_1"},
        {Kind::Event, "iceTownEvent_2"},
        {Kind::Event, "iceTownEvent_3"},
        // The gulf and, for three dark gold, the dragon valley.
        {Kind::Event, "gulf"},
        {Kind::Event, "map_4"},
        // The dragon kit's bones and the dungeon's supplies fill two more levels of the bin.
        {Kind::Level, "bigBoxSize_5"},
        {Kind::Level, "bigBoxSize_6"},
        // Stage 6, the dragon kit: the altar's second equipment science for the armour and the
        // pendant, the valley's bones for the sword and the bow; a spare of each, as a strike
        // wears them and the deep bands take hundreds.
        {Kind::Learn, "magicEquip_2"},
        {Kind::Make, "dragonSword", 2},
        {Kind::Make, "dragonBow", 2},
        {Kind::Make, "dragonArm"},
        {Kind::Make, "dragonOverHang"},
        {Kind::Wear, "dragonOverHang"},
        // Band 6's eagle gun last: the expert gunsmith and four eagle eyes, three found in the
        // black forest and the ruins, the rest dropped by the mountain's rare eagle.
        {Kind::Learn, "gun_expert"},
        {Kind::Make, "goodSniper"},
        // A dungeon trip's supplies: potions (the great one needs the second herbal science),
        // the wine barrel's spirits for the morale potion and the bear bile wine, the fire pit's
        // better dishes, ammunition, the rope ladder and the return scroll.
        {Kind::Learn, "potion_2"},
        {Kind::Make, "hpPotion", 10},
        {Kind::Make, "bighpPotion", 4},
        {Kind::Make, "psPotion", 10},
        {Kind::Build, "alco"},
        {Kind::Make, "smallSanPotion", 10},
        {Kind::Learn, "cookup_1"},
        {Kind::Learn, "cookup_2"},
        {Kind::Learn, "cookup_3"},
        {Kind::Make, "barbecue", 10},
        {Kind::Make, "BearBileBarbecue", 4},
        {Kind::Make, "BearBileWine", 4},
        {Kind::Make, "water", 20},
        {Kind::Make, "arrow", 50},
        {Kind::Make, "bullet", 50},
        {Kind::Learn, "dungeonRopeScience"},
        {Kind::Make, "dungeonRope", 2},
        {Kind::Learn, "scrollScience"},
        {Kind::Make, "scroll", 2},
    };
}

std::size_t playLate(Planner& planner, const std::vector<Milestone>& late, std::vector<int>& days) {
    std::size_t reached = 0;
    for (const Milestone& milestone : late) {
        try {
            sellLoot(planner.pilot);
            trainSkills(planner.pilot, kGoldReserve);
        } catch (const RunFailure& failure) {
            planner.stop = "training before " + describe(milestone) + ": " + failure.what();
            break;
        }
        if (planner.run({milestone}, planner.pilot.steps + kMilestoneSteps) != 1) break;
        days.push_back(planner.pilot.save().time.day);
        ++reached;
    }
    return reached;
}

}  // namespace wholegame
