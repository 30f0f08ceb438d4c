#pragma once
// The design keys the code names, each written once. Rules and screens use these names, and
// the key registry (RuleKeys.cpp) reads them, so the validator requires a row for every key the
// code looks up and a key is never spelt twice.

namespace staticData {

// ITEM rows the rules name.
namespace itemKey {

// The bare hands, the weapon of an empty hand.
inline constexpr char kNoWeapon[] = "noWeapon";
inline constexpr char kStick[] = "stick";
// The well's and the shower's water.
inline constexpr char kWater[] = "water";
// The toilet's dung.
inline constexpr char kShit[] = "shit";
// What the marsh-gas tank makes.
inline constexpr char kFertilizer[] = "fertilizer";
// The four torches, which burn down in the bag.
inline constexpr char kTorch[] = "torch";
inline constexpr char kDurabletorch[] = "durabletorch";
inline constexpr char kBonestorch[] = "bonestorch";
inline constexpr char kKeeltorch[] = "keeltorch";
inline constexpr char kScroll[] = "scroll";
// Opens the dungeon's locked rooms.
inline constexpr char kDungeonKey[] = "dungeonKey";
// The rope of the jump between dungeon floors.
inline constexpr char kDungeonRope[] = "dungeonRope";
// The staff that throws the flying knives it holds.
inline constexpr char kKnifeStaff[] = "knifeStaff";
inline constexpr char kFlyKnife[] = "flyKnife";
// The staff that burns.
inline constexpr char kFireStaff[] = "fireStaff";
// The bundle a watched advert gives.
inline constexpr char kAdReward[] = "AdReward";
// The three currencies of the worth scale.
inline constexpr char kGold[] = "gold";
inline constexpr char kGem[] = "gem";
inline constexpr char kCrystal[] = "crystal";
inline constexpr char kHotWater[] = "hotWater";
inline constexpr char kHumanMeat[] = "humanMeat";
// The science of the marsh-gas tank.
inline constexpr char kMarshGasTank[] = "marshGasTank";
// The sciences that open the shower, the toilet and the skills page.
inline constexpr char kShowerPlace[] = "showerPlace";
inline constexpr char kToiletPlace[] = "toiletPlace";
inline constexpr char kUpgradePlace[] = "upgradePlace";
// The heated bed's science.
inline constexpr char kHeatedBed[] = "heatedBed";
// The beacons' sciences and their stock levels.
inline constexpr char kBeacon[] = "beacon";
inline constexpr char kBeacon2[] = "beacon_2";
inline constexpr char kBeaconMax1[] = "beaconMax_1";
inline constexpr char kBeaconMax2[] = "beaconMax_2";
inline constexpr char kBeaconMax3[] = "beaconMax_3";
inline constexpr char kBeaconMax4[] = "beaconMax_4";
// The first and last levels of the home's upgrade chains.
inline constexpr char kWellDig0[] = "wellDig_0";
inline constexpr char kBigBoxSize0[] = "bigBoxSize_0";
inline constexpr char kCooker0[] = "cooker_0";
inline constexpr char kBed0[] = "bed_0";
inline constexpr char kBed4[] = "bed_4";
inline constexpr char kBigBoxSize20[] = "bigBoxSize_20";
inline constexpr char kWellDig6[] = "wellDig_6";

}  // namespace itemKey

// ACHIEVEMENT rows the rules complete or test.
namespace achievementKey {

inline constexpr char kDead1[] = "dead1";
inline constexpr char kDead2[] = "dead2";
inline constexpr char kDead3[] = "dead3";
inline constexpr char kBedmax[] = "bedmax";
inline constexpr char kBigBoxmax[] = "bigBoxmax";
inline constexpr char kWellmax[] = "wellmax";
inline constexpr char kHeatedBedmax[] = "heatedBedmax";
inline constexpr char kYear1[] = "year1";
inline constexpr char kTemp1[] = "temp1";
inline constexpr char kTemp2[] = "temp2";
inline constexpr char kThingsall[] = "thingsall";
inline constexpr char kJourney[] = "journey";
inline constexpr char kLeave1[] = "leave1";
inline constexpr char kHelp4[] = "help4";
inline constexpr char kPlaceall[] = "placeall";
inline constexpr char kScienceall[] = "scienceall";
inline constexpr char kFood50[] = "food50";
inline constexpr char kRun100[] = "run100";
inline constexpr char kKillThief[] = "kill_thief";

}  // namespace achievementKey

// EVENT rows with rules of their own.
namespace eventKey {

inline constexpr char kThief2[] = "thief_2";
inline constexpr char kGraveEvent[] = "graveEvent";
inline constexpr char kIceTownEvent[] = "iceTownEvent";
inline constexpr char kFireTownEvent[] = "fireTownEvent";
inline constexpr char kTramp[] = "tramp";
inline constexpr char kTramp1[] = "tramp_1";
inline constexpr char kTramp11[] = "tramp_11";
inline constexpr char kTramp2[] = "tramp_2";
inline constexpr char kTramp3[] = "tramp_3";
inline constexpr char kMap1[] = "map_1";
inline constexpr char kGiveScroll[] = "giveScroll";
inline constexpr char kTrade[] = "trade";

}  // namespace eventKey

}  // namespace staticData
