// Using bag items (food, the return scroll, repairs, books, packs), moving and
// collecting stacks, equipment, and the reward record.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controllers/fight/FightApi.h"
#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/player/Items.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/gameData/Science.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/tempData/TempData.h"
#include "app/util/EventIds.h"
#include "support/game/ToastStage.h"
#include "support/game/WorkFixture.h"

namespace {

using game_support::ToastStage;

// Only key and amount are set; wear and stack number stay at their defaults, because the stack
// does not pass through mdl::addItem.
mdl::ItemStack stack(const std::string& key, double amount = 1) {
    mdl::ItemStack made;
    made.key = key;
    made.amount = amount;
    return made;
}

// A fight controller that only says whether a fight runs.
class StubFight : public ctr::fight::FightApi {
public:
    void tofight(std::optional<std::string>, std::optional<mdl::KeySet>, OnWin) override {}
    void tofightRobber() override {}
    std::optional<std::string> getNightRandomMst() override { return std::nullopt; }
    // The constant true drives the return scroll into its refusal, while the empty fight calls
    // start nothing.
    bool isFighting() const override { return true; }
};

// Each test begins with three extra item rows in the tables and a listener that records the names
// of entered views. The event counts, clock and diary helpers come from the base fixture.
class ItemsTest : public rules_test::WorkTest {
protected:
    void SetUp() override {
        WorkTest::SetUp();
        auto registry = editable();
        staticData::ItemRow pack;
        pack.name = lang::LangText{"礼包", "gift", "禮包"};
        pack.type = "shopitem";
        pack.require = staticData::RequireList{{"bark", 2}, {"stone", 3}, {"rope", 1}};
        registry->item.add("giftPack", pack);
        // The same row is added again with only its type changed, so both packs hold the same
        // three kinds and one test can hold them to the same result.
        pack.type = "shareitem";
        registry->item.add("sharePack", pack);
        staticData::ItemRow toxin;
        toxin.name = lang::LangText{"毒", "toxin", "毒"};
        toxin.type = "food";
        // The loss is far larger than the health a test sets, so one portion is enough to kill.
        toxin.effect = staticData::RequireList{{"hp", -500}};
        registry->item.add("toxin", toxin);
        // Kept so that a test can install the same tables again or add a row to them later.
        tables = registry;
        useRegistry(registry);
        // The listener captures this fixture, so TearDown must remove it before the object goes
        // away.
        viewsShown = ::event::addEvent(
            ::event::onEnterView,
            [this](engine::EventCustom&, const std::string& name) { views.push_back(name); });
    }
    void TearDown() override {
        ::event::remove(viewsShown);
        // The installed controller is not tied to the test object, so it is taken out here
        // whatever the test did; otherwise a running fight could carry over into the next test.
        ctr::fight::install(nullptr);
        WorkTest::TearDown();
    }

    // Puts a stack into the bag and answers its position.
    static int put(const std::string& key, double amount = 1, std::optional<double> wear = std::nullopt) {
        mdl::addItem(game(), "bag", key, amount, wear);
        // Positions count from 1, so the size is the place of a stack just added at the end. After
        // a merge into an earlier stack it would point at the last stack instead.
        return static_cast<int>(game().box["bag"].things.size());
    }
    static std::optional<double> wearOf(const std::string& box, const std::string& key) {
        for (const mdl::ItemStack& stack : game().box[box].things) {
            // The first stack with the key decides. No value means either no such stack or one
            // without recorded wear, so a test expecting 0.0 also proves that the stack is there.
            if (stack.key == key) return stack.durable;
        }
        return std::nullopt;
    }
    static std::string message(const std::string& key) {
        // The result of find is dereferenced unchecked, so the key must exist in the MESSAGE
        // table.
        return lang::get(*staticData::get().value.message.find(key));
    }
    // The last toast, once the queue has shown what it holds.
    std::string lastToast() {
        // Two seconds let queued toasts appear. Older ones stay in the list, so a test that could
        // mistake an old line for a new one clears the list first.
        stage.run(2);
        return stage.toasts().empty() ? std::string() : stage.toasts().back();
    }
    static void fillBag(const std::string& filler = "wood") {
        auto& bag = game().box["bag"];
        // The running index makes each key different: with five stacks in the bag the first filler
        // is "wood5", the next "wood6". None of them is plain "wood" or "stone", so goods added
        // later find no filler to merge with.
        while (static_cast<int>(bag.things.size()) < bag.size)
            bag.things.push_back(stack(filler + std::to_string(bag.things.size())));
    }

    ToastStage stage;  // a running scene for the packs' pauses, and the toasts
    // The same registry object that SetUp installed, not a copy.
    std::shared_ptr<staticData::Registry> tables;
    std::vector<std::string> views;
    ::event::Listener viewsShown;
};

TEST_F(ItemsTest, FoodRefusedWhenFullElseRaisesTheStatesByTheProfessionFactor) {
    game().box["bag"].things.clear();
    // Both states the fruit raises stand at their maximum, so the use is refused before the stack
    // or an event is touched.
    game().player.states["full"].amount = 100;
    game().player.states["moist"].amount = 100;
    const int pos = put("fruit", 2);
    ctr::player::useBagItem(pos);
    EXPECT_EQ(held("bag", "fruit"), 2) << "the food stays";
    EXPECT_EQ(lastToast(), message("countfull"));
    EXPECT_TRUE(events.empty());

    game().player.states["full"].amount = 50;
    game().player.states["moist"].amount = 98;
    // The profession's share comes on top of the normal effect: 4 x (1 + 0.5) = 6, which takes 50
    // to 56.
    mdt::data().professionEffect.eat = 0.5;
    ctr::player::useBagItem(pos);
    EXPECT_EQ(held("bag", "fruit"), 1);
    EXPECT_DOUBLE_EQ(state("full"), 56) << "4 x 1.5";
    EXPECT_DOUBLE_EQ(state("moist"), 100) << "capped at the maximum";
    EXPECT_EQ(diaryKeys().back(), "eat");
    EXPECT_EQ(events[::event::onItemChange.name], 1);
    EXPECT_EQ(events[::event::onPlayerData.name], 1);
    // Asking with count does not create an entry, as the index operator would.
    EXPECT_EQ(events.count(::event::onBuildData.name), 0u) << "eating leaves the building displays alone";
}

TEST_F(ItemsTest, DrinksAndFoodsWriteTheirOwnDiaryEntries) {
    struct Case {
        const char* item;
        const char* diary;
    };
    for (const Case& c : {Case{"water", "drink"}, Case{"veg", "eat"}}) {
        // Both states are set low in each round, so neither item is refused for a full state left
        // by the one before.
        game().player.states["moist"].amount = 10;
        game().player.states["full"].amount = 10;
        ctr::player::useBagItem(put(c.item));
        EXPECT_EQ(held("bag", c.item), 0) << c.item;
        EXPECT_EQ(diaryKeys().back(), c.diary) << c.item;
    }
}

TEST_F(ItemsTest, FoodThatKillsEndsTheUseAtTheDeathCheck) {
    game().player.states["hp"].amount = 50;  // a state at its maximum refuses even a poison
    const int pos = put("toxin");
    ctr::player::useBagItem(pos);
    // 50 - 500 stops at 0 and does not go negative.
    EXPECT_EQ(state("hp"), 0);
    // The portion is spent even though the death ends the use early.
    EXPECT_EQ(held("bag", "toxin"), 0);
    EXPECT_TRUE(game().isDead);
    EXPECT_EQ(events.count(::event::onItemChange.name), 0u) << "no refresh follows a death";
}

TEST_F(ItemsTest, TheReturnScroll) {
    const int pos = put("scroll", 3);
    // The clock is read before the two refusals, so the 0.3 hours measured at the end also show
    // that a refused scroll costs no time.
    const double before = clock();
    ctr::player::useBagItem(pos);
    EXPECT_EQ(lastToast(), message("scroll_athome"));
    EXPECT_EQ(held("bag", "scroll"), 3);

    // Away from home the first refusal no longer applies, which leaves the running fight as the
    // reason.
    game().place.curCity = "forest";
    game().place.curPos = "branch";
    ctr::fight::install(std::make_shared<StubFight>());
    ctr::player::useBagItem(pos);
    EXPECT_EQ(lastToast(), message("scroll_fight"));
    EXPECT_EQ(held("bag", "scroll"), 3);
    EXPECT_EQ(achievement::counter("scroll"), 0) << "a refused scroll is not counted";
    ctr::fight::install(nullptr);

    // Both counters are moved off their starting value of 1, so the reset by the scroll can be
    // seen.
    game().dungeon.stairCount = 4;
    game().dungeon.roomCount = 3;
    ctr::player::useBagItem(pos);
    EXPECT_EQ(held("bag", "scroll"), 2);
    EXPECT_NEAR(clock() - before, 0.3, 1e-9);
    EXPECT_EQ(achievement::counter("scroll"), 1);
    EXPECT_EQ(game().dungeon.stairCount, 1);
    EXPECT_EQ(game().dungeon.roomCount, 1);
    ASSERT_FALSE(views.empty());
    // The name arrives through the listener set up in SetUp, so this checks that the home view was
    // really entered.
    EXPECT_EQ(views.back(), "Home.HomeView");
}

TEST_F(ItemsTest, UnmagicRepairMendsMeleeAndShootingWeaponsInBagAndBin) {
    std::string shoot, magic;
    // The weapons are looked up by type instead of by name, so the test keeps working when the
    // item table changes. The first durable one of each type is taken.
    for (const auto& entry : staticData::get().item.entries()) {
        if (entry.row.durable && entry.row.weaponType == "shoot" && shoot.empty()) shoot = entry.key;
        if (entry.row.durable && entry.row.weaponType == "magic" && magic.empty()) magic = entry.key;
    }
    ASSERT_FALSE(shoot.empty());
    ASSERT_FALSE(magic.empty());
    put("knife", 1, 20);
    put(shoot, 1, 15);
    put(magic, 1, 9);
    // One worn weapon lies in the bin, as the repair must reach both boxes.
    mdl::addItem(game(), "bigBox", "stick", 1, 7);
    const double before = clock();
    ctr::player::useBagItem(put("durableBall"));
    EXPECT_EQ(held("bag", "durableBall"), 0);
    EXPECT_NEAR(clock() - before, 0.3, 1e-9);
    EXPECT_EQ(wearOf("bag", "knife"), 0.0);
    EXPECT_EQ(wearOf("bag", shoot), 0.0);
    EXPECT_EQ(wearOf("bigBox", "stick"), 0.0);
    EXPECT_EQ(wearOf("bag", magic), 9.0) << "magic weapons need their own repair";
    EXPECT_EQ(diaryKeys().back(), "use");
}

TEST_F(ItemsTest, ASkillBookNeedsItsScience) {
    const int pos = put("strUpgrade", 2);
    ctr::player::useBagItem(pos);
    EXPECT_EQ(lastToast(), message("lock"));
    EXPECT_EQ(held("bag", "strUpgrade"), 2);
    mdl::learnScience(game(), "upgradePlace");
    ctr::player::useBagItem(pos);
    // The position still holds after the first use, because one book of the two is left there. The
    // second use empties the stack.
    ctr::player::useBagItem(pos);
    EXPECT_EQ(game().skill["melee"], 2);
    EXPECT_EQ(held("bag", "strUpgrade"), 0);
}

TEST_F(ItemsTest, APackThatDoesNotFitStaysWholeBoughtOrRewarded) {
    for (const char* pack : {"giftPack", "sharePack"}) {
        SCOPED_TRACE(pack);
        game().box["bag"].things.clear();
        fillBag();
        auto& bag = game().box["bag"].things;
        // The pack replaces the last filler and the first filler is then removed, so the pack lies
        // at the position equal to the new size. Even counting the pack's own slot, there are two
        // places for three kinds.
        bag.back() = stack(pack);
        bag.erase(bag.begin());  // one free slot for three new kinds
        stage.toasts().clear();
        ctr::player::useBagItem(static_cast<int>(bag.size()));
        EXPECT_EQ(lastToast(), message("bagfull"));
        EXPECT_EQ(held("bag", pack), 1);
        // A sum of 0 shows that nothing was handed out in part before the refusal.
        EXPECT_EQ(held("bag", "bark") + held("bag", "stone") + held("bag", "rope"), 0);
    }
}

TEST_F(ItemsTest, PacksHandOutOneKindEveryQuarterSecondAndSaveWhenTheLastIsIn) {
    ctr::init::installFiles(staticData::folderFiles(WH_RESOURCE_ROOT "/res"));
    ASSERT_TRUE(ctr::init::newGame());
    // The giftPack row was added to these tables by SetUp, so they are installed again once
    // newGame has run.
    staticData::install(tables);
    game().box["bag"].things.clear();
    // No save may exist yet, or the later checks could not tell that the pack wrote it.
    ASSERT_FALSE(mdl::isHasSaveData());

    ctr::player::useBagItem(put("giftPack"));
    EXPECT_EQ(held("bag", "giftPack"), 0) << "the pack is used once its first item is in";
    EXPECT_EQ(held("bag", "bark"), 2);
    EXPECT_EQ(held("bag", "stone"), 0);
    EXPECT_EQ(diaryKeys().back(), "use");
    // The kinds come at 0, 0.25 and 0.5 seconds. The runs below stop at 0.2, 0.3, 0.55 and 0.75
    // seconds, which is just before the second kind, just after it, just after the third, and once
    // the save is due.
    stage.run(0.2);
    EXPECT_FALSE(mdl::isHasSaveData()) << "no save may hold the used pack with part of its items";
    stage.run(0.1);
    EXPECT_EQ(held("bag", "stone"), 3);
    EXPECT_EQ(held("bag", "rope"), 0);
    stage.run(0.25);
    EXPECT_EQ(held("bag", "rope"), 1);
    EXPECT_NE(stage.toasts().front().find("#33FF0A"), std::string::npos);
    stage.run(0.2);
    ASSERT_TRUE(mdl::isHasSaveData());
    mdl::GameSave stored;
    // The save is read back into a separate object, so the check sees what was stored and not the
    // running game.
    mdl::load(stored);
    EXPECT_EQ(stored.box["bag"].things.size(), 3u) << "the stored bag holds every item and no pack";
    stage.run(1);
    EXPECT_EQ(stage.toasts().size(), 3u) << "one reward line per kind";
    // The game and the file source set up for this test are taken down again, so that the tests
    // after it do not inherit them.
    ctr::init::exit();
    ctr::init::installFiles({});
}

TEST_F(ItemsTest, APackCutOffByLeavingTheSceneKeepsWhatItGave) {
    game().box["bag"].things.clear();
    ctr::player::useBagItem(put("giftPack"));
    // 0.3 seconds cover the first kind at 0 and the second at 0.25; the third would come at 0.5.
    stage.run(0.3);
    stage.enterScene();
    // The run goes well past the time of the third kind, to show that its step was dropped with
    // the scene and not merely delayed.
    stage.run(1);
    EXPECT_EQ(held("bag", "bark"), 2);
    EXPECT_EQ(held("bag", "stone"), 3);
    EXPECT_EQ(held("bag", "rope"), 0) << "the rest is lost with the pack";
    EXPECT_EQ(held("bag", "giftPack"), 0);
}

TEST_F(ItemsTest, AResearchGiftLearnsItsSciencesAndWidensTheBag) {
    const int size = game().box["bag"].size;
    ctr::player::useBagItem(put("bagUpgrade"));
    // Compared with the size read before the use, so the starting size of the bag does not matter.
    EXPECT_EQ(game().box["bag"].size, size + 8);
    EXPECT_EQ(held("bag", "bagUpgrade"), 0);
}

TEST_F(ItemsTest, AnAdRewardGivesExactlyOneOfItsEntries) {
    // The bag starts empty, so a stack found later can only have come from the reward.
    game().box["bag"].things.clear();
    ctr::player::useBagItem(put("AdReward"));
    EXPECT_EQ(held("bag", "AdReward"), 0);
    int kinds = 0;
    // Which entry is drawn is not fixed, so all are looked up: one must be there in its full
    // amount and the others absent.
    for (const auto& entry : *staticData::get().item.find("AdReward")->require) {
        if (held("bag", entry.key) > 0) {
            ++kinds;
            EXPECT_EQ(held("bag", entry.key), entry.amount);
        }
    }
    EXPECT_EQ(kinds, 1);
}

TEST_F(ItemsTest, AMilestoneGiftIsTakenOnceWithItsPointsAndRoomInTheBag) {
    auto registry = editable();
    auto gift = [](double percent, std::string sign) {
        staticData::AchievementRow row;
        row.page = 9;
        row.type = "reward";
        row.key = "stone";
        row.count = 2;
        row.percent = percent;
        row.sign = std::move(sign);
        return row;
    };
    // The gifts differ in the points they ask for: 0 is always reached, 1000 is out of reach here.
    registry->achievement.add("giftNear", gift(0, "giftNear"));
    registry->achievement.add("giftFar", gift(1000, "giftFar"));
    useRegistry(registry);
    struct Case {
        const char* row;
        bool bagFull;
        const char* refusal;  // the toast's MESSAGE key; none: taken
    } cases[] = {{"giftFar", false, "achievementnotenough"},
                 {"giftNear", true, "bagfull"},
                 {"giftNear", false, nullptr}};
    // The order matters. The full bag refuses giftNear first and the last case then takes the same
    // gift, which shows that a refusal does not use it up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        auto& bag = game().box["bag"].things;
        bag.clear();
        if (c.bagFull) fillBag();
        stage.toasts().clear();
        events.clear();
        EXPECT_EQ(ctr::player::takeAchievementGift(c.row), c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_EQ(lastToast(), message(c.refusal));
            EXPECT_FALSE(game().achievement.click.contains(c.row));
            EXPECT_EQ(events[::event::onItemChange.name], 0);
        } else {
            EXPECT_EQ(held("bag", "stone"), 2);
            EXPECT_TRUE(game().achievement.click.contains(c.row));
            EXPECT_EQ(events[::event::onItemChange.name], 1);
        }
    }
    // The bag still has room and the points still suffice, so only the recorded taking can refuse
    // it now.
    EXPECT_FALSE(ctr::player::takeAchievementGift("giftNear")) << "a gift is taken once";
    EXPECT_EQ(held("bag", "stone"), 2);
}

TEST_F(ItemsTest, ADiscardThrowsAwayOnlyTheStackShown) {
    game().box["bag"].things.clear();
    const int knife = put("knife");
    put("stone", 3);
    // The stack's own number stays with it, while its position shifts when stacks before it go.
    const std::optional<int64_t> stone = game().box["bag"].things.back().seq;
    ASSERT_TRUE(stone);
    events.clear();
    // Without a number the position decides, and the key there must match, or the wrong stack
    // would be thrown away.
    EXPECT_FALSE(ctr::player::dropBagStack("stone", knife, std::nullopt)) << "the position holds a knife";
    // Position 99 does not exist, so only the number can have found the stack.
    EXPECT_TRUE(ctr::player::dropBagStack("stone", 99, stone)) << "found by its number wherever it lies";
    EXPECT_EQ(held("bag", "stone"), 0);
    EXPECT_EQ(held("bag", "knife"), 1);
    EXPECT_FALSE(ctr::player::dropBagStack("stone", 2, stone)) << "gone already";
    // Of the three calls only the successful one announces a change.
    EXPECT_EQ(events[::event::onItemChange.name], 1);
}

TEST_F(ItemsTest, MovingIntoAFullBinMergesOnlyWithAStackOfTheSameItem) {
    auto& bin = game().box["bigBox"];
    bin.things.clear();
    // The stone goes in first and other keys fill the remaining slots, so the bin is full but has
    // one stack that stones can join.
    mdl::addItem(game(), "bigBox", "stone", 1);
    while (static_cast<int>(bin.things.size()) < bin.size)
        bin.things.push_back(stack("x" + std::to_string(bin.things.size())));
    game().box["bag"].things.clear();
    put("stone", 4);
    put("bark", 2);
    // Three of the four stones move: the bin has 1 + 3 = 4 and the bag keeps 1.
    EXPECT_TRUE(ctr::player::moveItem("bag", "bigBox", 1, 3.0));
    EXPECT_EQ(held("bigBox", "stone"), 4);
    EXPECT_EQ(held("bag", "stone"), 1);
    EXPECT_EQ(events[::event::onItemChange.name], 1);
    // Bark finds neither a stack of its kind nor a free slot, so it stays in the bag whole.
    EXPECT_FALSE(ctr::player::moveItem("bag", "bigBox", 2));
    EXPECT_EQ(held("bag", "bark"), 2);
    EXPECT_FALSE(ctr::player::moveItem("bag", "bigBox", 9)) << "no stack there";
}

TEST_F(ItemsTest, AWornWeaponKeepsItsWearWhenMoved) {
    game().box["bag"].things.clear();
    put("knife", 1, 12);
    // The last argument keeps the item event back, as the count below confirms.
    ASSERT_TRUE(ctr::player::moveItem("bag", "bigBox", 1, std::nullopt, true));
    EXPECT_EQ(wearOf("bigBox", "knife"), 12.0);
    EXPECT_EQ(events.count(::event::onItemChange.name), 0u);
}

TEST_F(ItemsTest, CollectingIntoAFullBagMovesWhatFitsAndTellsWhatStayed) {
    fillBag();
    // The bag stays full, but its last stack is now stone and can take in more of it.
    game().box["bag"].things.back() = stack("stone", 2);
    auto& reg = game().box["register"];
    reg.things = {stack("bark"), stack("stone", 3), stack("knife"), stack("stone")};
    // True means that something stayed behind. The stones add up to 2 + 3 + 1 = 6, while bark and
    // knife have no stack to join and keep their order.
    EXPECT_TRUE(ctr::player::collectRegister());
    EXPECT_EQ(held("bag", "stone"), 6) << "both stone stacks join the bag's";
    ASSERT_EQ(reg.things.size(), 2u);
    EXPECT_EQ(reg.things[0].key, "bark");
    EXPECT_EQ(reg.things[1].key, "knife");
    EXPECT_EQ(events[::event::onItemChange.name], 1);

    // With room in the bag the second call moves the rest and answers false, for nothing left.
    game().box["bag"].things.resize(3);
    EXPECT_FALSE(ctr::player::collectRegister());
    EXPECT_TRUE(reg.things.empty());
    reg.things = {stack("bark")};
    ctr::player::clearRegister();
    EXPECT_TRUE(reg.things.empty());
}

TEST_F(ItemsTest, DungeonLootGoesToTheBagWithABuildingRefresh) {
    game().box["bag"].things.clear();
    game().box["dungeon_register"].things = {stack("bark", 2)};
    // As with the other register, false says that the whole loot found room.
    EXPECT_FALSE(ctr::player::DungeonRegister());
    EXPECT_EQ(held("bag", "bark"), 2);
    EXPECT_TRUE(game().box["dungeon_register"].things.empty());
    EXPECT_EQ(events[::event::onBuildData.name], 1);
}

TEST_F(ItemsTest, WearingAHelmetReturnsTheOneWornBefore) {
    game().box["bag"].things.clear();
    put("meleeHat");
    put("advanHat");
    ctr::player::wearEquipment("meleeHat");
    EXPECT_EQ(game().equip.count("meleeHat"), 1u);
    EXPECT_EQ(held("bag", "meleeHat"), 0);
    EXPECT_EQ(diaryKeys().back(), "wear");
    // Both hats go on the same part of the body, so the second one sends the first back to the
    // bag.
    ctr::player::wearEquipment("advanHat");
    EXPECT_EQ(game().equip.count("meleeHat"), 0u);
    EXPECT_EQ(game().equip.count("advanHat"), 1u);
    EXPECT_EQ(held("bag", "meleeHat"), 1);
    ctr::player::wearEquipment("stone");
    ctr::player::wearEquipment("compass");
    EXPECT_EQ(game().equip.size(), 1u) << "neither a non-equipment nor an item the bag lacks is worn";
    ctr::player::takeDownEquipment("advanHat");
    EXPECT_TRUE(game().equip.empty());
    EXPECT_EQ(held("bag", "advanHat"), 1);
}

TEST_F(ItemsTest, AFullBagKeepsEquipmentOnButStillSwapsIt) {
    game().box["bag"].things.clear();
    put("meleeHat");
    ctr::player::wearEquipment("meleeHat");
    // The second hat goes in before the fillers, so it is one of the stacks that make the bag
    // full.
    put("advanHat");
    fillBag();
    const int size = game().box["bag"].size;
    // Putting on the first hat raised events of its own; they are cleared so that the refusal can
    // be shown to raise none.
    events.clear();
    EXPECT_FALSE(ctr::player::takeDownEquipment("meleeHat"));
    EXPECT_EQ(game().equip.count("meleeHat"), 1u) << "no room: it stays worn";
    EXPECT_EQ(static_cast<int>(game().box["bag"].things.size()), size);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(lastToast(), message("bagfull"));
    EXPECT_FALSE(ctr::player::takeDownEquipment("advanHat")) << "not worn";

    // The new hat leaves the bag before the old one comes back, so the count drops by one and
    // returns to the full size.
    ctr::player::wearEquipment("advanHat");
    EXPECT_EQ(game().equip.count("advanHat"), 1u) << "a swap frees the slot it needs";
    EXPECT_EQ(held("bag", "meleeHat"), 1);
    EXPECT_EQ(static_cast<int>(game().box["bag"].things.size()), size);
}

TEST_F(ItemsTest, RewardRecordsCountOnTheDevice) {
    ctr::player::rewardRecord("AdReward");
    ctr::player::rewardRecord("AdReward");
    // This check must come before the index operator, which would create a missing entry.
    ASSERT_EQ(mdr::data().reward.count("AdReward"), 1u);
    // The entry holds the count and a second value, which is -1 as long as no call has given one.
    EXPECT_EQ(mdr::data().reward["AdReward"], (mdr::RewardEntry{2, -1}));
    ctr::player::rewardRecord("AdReward", 1234);
    EXPECT_EQ(mdr::data().reward["AdReward"], (mdr::RewardEntry{3, 1234}));
    // A key without an item row leaves no entry behind.
    ctr::player::rewardRecord("noSuchItem");
    EXPECT_EQ(mdr::data().reward.count("noSuchItem"), 0u);
}

TEST_F(ItemsTest, TheRewardLineCannotOpenMarkup) {
    staticData::ItemRow odd;
    // The same name stands in all three languages, so the language in use does not matter.
    odd.name = lang::LangText{"<b>", "<b>", "<b>"};
    // The row goes into the registry already in use, so nothing has to be installed again.
    tables->item.add("odd", odd);
    const std::string line = ctr::player::rewardLine("odd", 2);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix. The line's own font tag must stay while the one in the name must not come through.
    EXPECT_EQ(line.rfind("<font color='#33FF0A'>", 0), 0u);
    EXPECT_EQ(line.find("<b>"), std::string::npos);
}

}  // namespace
