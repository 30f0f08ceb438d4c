// The item cell: its modes and looks (a gift's animation too), the give-item handshake from a bag cell,
// taking another box's stack into the bag, the one-tap-a-frame guard and pooled
// cells bound afresh.

#include "app/util/EventIds.h"
#include "app/util/smart.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/GiveHandshake.h"
#include "app/views/Dialog/ItemInformation.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "support/screens/InventoryStage.h"

namespace {

using inventory_test::InventoryStage;
using views::BagItem;

// A screen in front that takes items and records what it was offered.
class Taker : public mvc::ViewBase {
public:
    // Box name passed back with the answer. Left empty, the view acts as an ordinary taker; a test
    // sets "bigBox" to pass for the storage bin, which also gets keep items.
    std::optional<std::string> toBox;
    bool takes = true;
    // One-based bag positions in the order they were handed over. The view only records them and
    // leaves the bag as it is, so the same cells can be tapped again at the same positions.
    std::vector<int> given;

protected:
    void onCreate() override {
        // Both halves of the handshake are needed: the first event asks whether this view takes
        // the item, and the second delivers the position only after a yes.
        addEvent(event::onCheckGive, &Taker::onCheckGive);
        addEvent(event::onGiveItem, &Taker::onGiveItem);
    }

private:
    // The answer goes back through the callback during the dispatch itself. Stopping the event
    // keeps listeners behind this view from being asked as well, which the handshake test counts.
    void onCheckGive(engine::EventCustom& e, const views::GiveAnswer& answer) {
        e.stopPropagation();
        answer(takes, toBox);
    }
    void onGiveItem(int pos) { given.push_back(pos); }
};

// Runs single cells directly on the scene, outside any bag panel, so each test picks the box, the
// mode and the layout itself and then taps the cell's nodes.
class BagItemTest : public InventoryStage {
protected:
    void addScreens(mvc::ViewRegistry& screens) override { screens.add<Taker>("test.views.Test.Taker"); }
    // A new cell gets no position, so two cells made this way lie on top of each other. Tests that
    // tap more than one at a time move the second aside first. Without a layout argument the cell
    // is made with no layout override.
    std::shared_ptr<BagItem> cell(const std::optional<std::string>& layout = std::nullopt) {
        auto made = app->createViewAs<BagItem>(BagItem::kScreen, layout);
        scene->addChild(made->nodePtr());
        return made;
    }
    static std::string text(BagItem& c, const char* node) { return c.ui<engine::ui::Label>(node)->string(); }
    static bool shown(BagItem& c, const char* node) { return c.ui(node)->isVisible(); }
    static float bar(BagItem& c) { return c.ui<engine::ui::LoadingBar>("pbDurable")->percent(); }
};

TEST_F(BagItemTest, SlotLooksAmountTypeWordAndWearBar) {
    // A new game's bag already holds a stick, so it is emptied first; the four stacks below then
    // sit exactly at positions 1 to 4.
    box("bag").things.clear();
    put("bag", "iron", 12);
    put("bag", "meleeHat");
    put("bag", "knife", 1, 15);  // 60 at most: a quarter used
    put("bag", "axe");           // never used
    struct Case {
        int pos;
        std::string name, num;
        bool barShown;
        float percent;
    };
    // The bar shows what is left, not what is used: a knife with 15 of 60 worn reads (60 - 15) /
    // 60 = 75 percent, and an axe with no wear stored reads 100. Tools with a bar have an empty
    // amount line, while the hat shows a word there instead of a number.
    for (const Case& c : {Case{1, "iron", "12", false, 0}, Case{2, "meleeHat", "Equip", false, 0},
                          Case{3, "knife", "", true, 75}, Case{4, "axe", "", true, 100}}) {
        auto slot = cell();
        slot->setPos("bag", c.pos);
        EXPECT_EQ(text(*slot, "Num"), c.num) << c.pos;
        EXPECT_EQ(shown(*slot, "LayProgress"), c.barShown) << c.pos;
        if (c.barShown) {
            EXPECT_FLOAT_EQ(bar(*slot), c.percent) << c.pos;
        }
        EXPECT_TRUE(shown(*slot, "Image_6"));
        EXPECT_EQ(text(*slot, "Name"), views::itemName(c.name)) << c.pos;
    }
    auto past = cell();
    // Four stacks are in the bag, so position 9 has nothing behind it; binding to it must neither
    // fail nor show leftovers.
    past->setPos("bag", 9);
    EXPECT_EQ(text(*past, "Name"), "");
    EXPECT_FALSE(shown(*past, "Image_6")) << "a slot past the last stack draws empty";
    tap(*past->ui("Panel_1"));
    EXPECT_TRUE(scene->opened.empty()) << "and ignores taps";
}

TEST_F(BagItemTest, KeyCookGiftAndFillerModes) {
    auto byKey = cell();
    // This test keeps the new game's bag, because a key is accepted only if the bag holds that
    // item: the stick is there, gold is not.
    byKey->setItemKey("stick");
    EXPECT_EQ(text(*byKey, "Name"), views::itemName("stick"));
    int changes = 0;
    // Counts the change events, since a tap that clears the key has to announce it exactly once
    // for other views to follow.
    auto counted = event::addEvent(event::onItemChange, [&](engine::EventCustom&) { ++changes; });
    tap(*byKey->ui("Panel_1"));
    EXPECT_EQ(byKey->getItemKey(), std::nullopt) << "a tap clears the key";
    EXPECT_EQ(changes, 1);
    event::remove(counted);
    byKey->setItemKey("gold");
    EXPECT_EQ(byKey->getItemKey(), std::nullopt) << "the bag holds no gold";

    auto cook = cell();
    cook->setCookItem({"herb", 3});
    EXPECT_EQ(text(*cook, "Num"), "3");
    cook->setPlaceItem({"herb", 3});
    EXPECT_EQ(text(*cook, "Num"), "??");
    // Cells bound to a bag slot redraw from the box on this event. This one was given its record
    // directly, so emptying the bag must not blank it.
    game().box["bag"].things.clear();
    event::dispatch(event::onItemChange);
    EXPECT_EQ(text(*cook, "Name"), views::itemName("herb")) << "a display cell keeps its texts";
    // The key cell was already tapped in the current frame and only one tap a frame counts over
    // all cells, so without a new frame the next tap would be ignored.
    frames();
    tap(*cook->ui("Panel_1"));
    EXPECT_EQ(scene->opened, std::vector<std::string>{"Dialog.ItemInformation"});

    auto filler = cell();
    filler->setNull();
    EXPECT_FALSE(shown(*filler, "Name"));
    EXPECT_FALSE(shown(*filler, "Image_6"));
    EXPECT_TRUE(shown(*filler, "Image_4"));

    auto gift = cell(BagItem::kSuccessLayout);
    views::ItemDetailRecord info;
    info.key = "gold";
    info.count = 50;
    // percent is the goal and percentnow the progress. With 10 of 10 the gift can be claimed and
    // plays "flash"; with 9 of 10, further down, it falls back to "idle" and hides both sparks.
    info.percent = 10;
    info.percentnow = 10;
    info.sign = "ach_10";
    // Fetches the range anew on each call, because every setAchItem below may switch the
    // animation.
    auto range = [&] { return gift->getResourceUI()->animation()->currentRange(); };
    gift->setAchItem(info);
    EXPECT_EQ(text(*gift, "Num"), "50");
    EXPECT_FALSE(shown(*gift, "complete_1"));
    EXPECT_EQ(range(), "flash") << "points reached: claimable";
    // The ready sparks start at opposite corners and circle the border clockwise, a side in 30 frames.
    auto expectAt = [&](const char* spark, float x, float y) {
        EXPECT_TRUE(shown(*gift, spark)) << spark;
        EXPECT_NEAR(gift->ui(spark)->position().x, x, 1) << spark;
        EXPECT_NEAR(gift->ui(spark)->position().y, y, 1) << spark;
    };
    expectAt("Fly", 8, 8);
    expectAt("Fly_0", 180, 180);
    // Each spark covers one side of 172 units, from 8 to 180, in these 30 frames: Fly goes up the
    // left side while Fly_0 comes down the right one.
    frames(30);
    expectAt("Fly", 8, 180);
    expectAt("Fly_0", 180, 8);
    info.percentnow = 9;
    gift->setAchItem(info);
    EXPECT_EQ(range(), "idle");
    EXPECT_FALSE(shown(*gift, "Fly"));
    EXPECT_FALSE(shown(*gift, "Fly_0"));
    // A gift counts as claimed once its sign is in this set. The progress is still 9 of 10 here,
    // so the test also shows that a claimed gift gets "complete" whatever its progress says.
    game().achievement.click.insert("ach_10");
    gift->setAchItem(info);
    EXPECT_TRUE(shown(*gift, "complete_1")) << "a claimed gift shows its stamp";
    EXPECT_EQ(range(), "complete");
    // The lookup below goes by dialog name, so the details opened earlier have to be gone, or
    // their record could be read in place of the gift's.
    scene->closeDialog("Dialog.ItemInformation");  // the cooking cell's
    frames(15);
    tap(*gift->ui("Panel_1"));
    auto* details = dynamic_cast<views::ItemInformation*>(scene->findDialog("Dialog.ItemInformation"));
    ASSERT_TRUE(details);
    // A gift lies in no real box, so its details carry this marker as the box instead.
    EXPECT_EQ(details->record().box, views::kVirtualAch);
    EXPECT_EQ(details->record().sign, "ach_10") << "the gift's fields reach the details";
}

// A tap on a bag cell first asks for a taker. If one accepts, it receives the position; if nobody
// answers, the taker refuses or the item may not go there, the tap turns into a selection.
TEST_F(BagItemTest, BagCellGivesToTheFrontTakerOrSelects) {
    box("bag").things.clear();
    put("bag", "iron", 5);
    put("bag", "dungeonKey");  // keep: only the storage bin takes it
    std::vector<std::string> selected;
    auto selects = event::addEvent(event::onItemSelect,
                                   [&](engine::EventCustom&, const views::ItemDetailRecord& payload) {
                                       selected.push_back(payload.key);
                                   });
    // Counts the asks that get past the front view. It is set back to zero after the first tap,
    // because with no taker open that ask rightly reaches this listener.
    int behind = 0;
    auto back = event::addEvent(event::onCheckGive, [&](engine::EventCustom&, const auto&) { ++behind; });
    auto stone = cell();
    stone->setPos("bag", 1);
    auto key = cell();
    key->setPos("bag", 2);
    // Keeps the two cells apart, so that a tap on one cannot land on the other.
    key->setPosition(300, 0);

    tap(*stone->ui("Panel_1"));
    EXPECT_EQ(selected, std::vector<std::string>{"iron"}) << "no taker open: the tap selects";
    behind = 0;

    auto taker = app->createViewAs<Taker>("Test.Taker");
    scene->addChild(taker->nodePtr());
    frames();
    tap(*stone->ui("Panel_1"));
    EXPECT_EQ(taker->given, std::vector<int>{1});
    frames();
    tap(*key->ui("Panel_1"));
    // The taker said yes, but without naming the bin as its box. The cell therefore keeps the item
    // back and selects it, which the next check sees.
    EXPECT_EQ(taker->given, std::vector<int>{1}) << "a keep item is not given to an ordinary taker";
    EXPECT_EQ(selected.back(), "dungeonKey");
    taker->toBox = "bigBox";
    frames();
    tap(*key->ui("Panel_1"));
    EXPECT_EQ(taker->given, (std::vector<int>{1, 2})) << "the storage bin takes keep items";
    // Clearing the box name as well makes this a plain refusal by an ordinary taker, so only the
    // "no" decides the outcome.
    taker->takes = false;
    taker->toBox.reset();
    frames();
    tap(*stone->ui("Panel_1"));
    EXPECT_EQ(selected.back(), "iron") << "a taker that refuses (a fight) leaves a selection";
    EXPECT_EQ(behind, 0) << "the ask stops at the front taker";
    event::remove(back);
    event::remove(selects);
}

// A cell of any box but the bag works the other way round: a tap pulls its stack into the bag,
// provided moving is switched on and the bag has room.
TEST_F(BagItemTest, AnotherBoxsCellTakesItsStackIntoTheBagOrToasts) {
    box("bag").things.clear();
    box("well").things.clear();
    put("well", "water", 3);
    auto water = cell();
    water->setPos("well", 1);
    auto cellsOnScene = [this] {
        int n = 0;
        // Only direct children of the scene are counted, and the cast adds 1 for each cell. The
        // flying copy is added beside the original, so the count goes up by one during the flight.
        for (const auto& child : scene->children()) n += dynamic_cast<BagItem*>(child.get()) != nullptr;
        return n;
    };
    const int before = cellsOnScene();
    tap(*water->ui("Panel_1"));
    EXPECT_EQ(keys("bag"), std::vector<std::string>{"water"});
    EXPECT_EQ(cellsOnScene(), before + 1) << "a copy of the cell flies to the bag";
    // The stack has already left the well when the copy takes off, so position 1 is past the end
    // and the cell draws empty without waiting for the flight.
    EXPECT_EQ(water->ui<engine::ui::Label>("Name")->string(), "") << "the cell itself turned empty";
    frames(30);
    EXPECT_EQ(cellsOnScene(), before) << "the copy is gone after its flight";
    EXPECT_TRUE(box("well").things.empty());
    // Taking from the well also leaves an entry at the end of the game's memory list.
    EXPECT_EQ(game().memory.back().key, "wellGet");

    put("well", "water", 2);
    water->setMoveEnable(false);
    frames();
    tap(*water->ui("Panel_1"));
    EXPECT_EQ(box("well").things.size(), 1u) << "move switch off";

    box("bigBox").things.clear();
    put("bigBox", "knife");
    // With every slot taken a knife has nowhere to go, as it joins no stack. It must stay in its
    // box, and the player is told once.
    fillUp("bag");
    auto knife = cell();
    knife->setPos("bigBox", 1);
    frames();
    tap(*knife->ui("Panel_1"));
    EXPECT_EQ(box("bigBox").things.size(), 1u);
    EXPECT_EQ(toasts().size(), 1u) << "bagfull";
}

TEST_F(BagItemTest, ATapOnAToolsWearBarActsAsATapOnItsCell) {
    // The bag selects; the bin and a strip's box hand the stack to the bag.
    struct Case {
        const char* box;
        std::vector<std::string> selected, bag;
    };
    // Each row gives the box the knife starts in, the keys selected and what the bag holds
    // afterwards. In the bag the knife is selected and stays; from the other two it moves over
    // with no selection.
    const Case cases[] = {
        {"bag", {"knife"}, {"knife"}},
        {"bigBox", {}, {"knife"}},
        {"register", {}, {"knife"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        for (const char* key : {"bag", "bigBox", "register"}) box(key).things.clear();
        // The wear of 15 is what makes the bar visible; without a bar there would be nothing to
        // tap here.
        put(c.box, "knife", 1, 15);
        std::vector<std::string> selected;
        auto selects = event::addEvent(event::onItemSelect,
                                       [&](engine::EventCustom&, const views::ItemDetailRecord& payload) {
                                           selected.push_back(payload.key);
                                       });
        auto knife = cell();
        knife->setPos(c.box, 1);
        ASSERT_TRUE(shown(*knife, "LayProgress"));
        frames();
        tap(*knife->ui("LayProgress"));
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(keys("bag"), c.bag);
        // The listener writes to a vector local to this round, so it has to go before the round
        // ends. The cell goes too, or it would lie under the next round's cell at the same spot.
        event::remove(selects);
        knife->removeFromParent();
    }
}

TEST_F(BagItemTest, SetSelectWritesTheNameLineUntilTheNextRedraw) {
    box("bag").things.clear();
    put("bag", "iron", 5);
    auto iron = cell();
    iron->setPos("bag", 1);
    iron->setSelect("chosen");
    EXPECT_EQ(text(*iron, "Name"), "chosen");
    EXPECT_EQ(text(*iron, "Num"), "5") << "only the name line changes";
    event::dispatch(event::onItemChange);
    // The redraw looks the name up again in the item data and the current language, which wipes
    // the text written by setSelect.
    EXPECT_EQ(text(*iron, "Name"), lang::get(*staticData::get().item.find("iron")->name));
}

TEST_F(BagItemTest, OneTapAFrameOverAllCells) {
    box("bag").things.clear();
    put("bag", "iron", 5);
    put("bag", "wood", 5);
    int selections = 0;
    auto selects =
        event::addEvent(event::onItemSelect, [&](engine::EventCustom&, const auto&) { ++selections; });
    auto a = cell();
    a->setPos("bag", 1);
    auto b = cell();
    b->setPos("bag", 2);
    // Moved aside so that the second tap surely reaches this cell; if it does nothing, the frame
    // guard stopped it and not the overlap.
    b->setPosition(300, 0);
    tap(*a->ui("Panel_1"));
    tap(*b->ui("Panel_1"));
    // The guard is shared and not kept per cell: the second cell has not been tapped before, yet
    // its tap in the same frame is dropped.
    EXPECT_EQ(selections, 1);
    frames();
    tap(*b->ui("Panel_1"));
    EXPECT_EQ(selections, 2);
    event::remove(selects);
}

TEST_F(BagItemTest, PooledCellsShowNothingOfTheirLastUser) {
    box("bag").things.clear();
    put("bag", "iron", 5);
    views::ItemDetailRecord gift;
    gift.key = "gold";
    gift.count = 9;
    gift.sign = "s";
    {
        auto first = std::dynamic_pointer_cast<BagItem>(smart::createView(BagItem::kScreen));
        // Leaves three traces that a reused cell must lose: hidden texts, moving switched off and,
        // through the clone below, a copy that no longer redraws. Both cells are released at the
        // end of this block, before the clean-up frames run.
        first->setNull();
        first->setMoveEnable(false);
        auto frozen = first->clone();
        ASSERT_TRUE(frozen);
    }
    frames(70);  // the pool's clean-up pass frees them
    auto again = std::dynamic_pointer_cast<BagItem>(smart::createView(BagItem::kScreen));
    scene->addChild(again->nodePtr());
    again->setPos("bag", 1);
    EXPECT_TRUE(again->ui("Name")->isVisible()) << "a filler's hidden texts show again";
    EXPECT_EQ(again->ui<engine::ui::Label>("Num")->string(), "5");
    EXPECT_TRUE(again->canMove());
    // Changing the amount in the box draws nothing by itself. The event does, and only on a cell
    // that listens again.
    box("bag").things[0].amount = 7;
    event::dispatch(event::onItemChange);
    EXPECT_EQ(again->ui<engine::ui::Label>("Num")->string(), "7") << "a former copy redraws again";
}

}  // namespace
