// The production confirm (the largest quantity by stacking, payment and bag
// room, the charged hours, Produce's tests and the dialog following the boxes)
// and the research confirm (its button's look and Learn).

#include "CustomNodes/RichText.h"
#include "ProductionStage.h"
#include "app/controllers/player/Items.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/util/EventIds.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Common/ProductionLook.h"
#include "app/views/Dialog/CompleteDialog.h"
#include "app/views/Dialog/CompleteDialog1.h"

namespace {

using ctr::player::Workshop;
using views::CompleteDialog;
using views::CompleteDialog1;

class ConfirmDialogsTest : public production_test::ProductionStage {
protected:
    // Opens the confirm the way a workshop does, with the item and its workshop set after the
    // dialog is shown, and runs 15 frames before handing it back. Each confirmed quantity is
    // appended to `heard`. The listener keeps only the pointer, so the vector must outlive any tap
    // on the dialog; with null the orders are dropped.
    CompleteDialog* confirm(const std::string& key, Workshop workshop, std::vector<int>* heard = nullptr) {
        auto* made = dynamic_cast<CompleteDialog*>(scene->showDialog(CompleteDialog::kScreen).get());
        made->setKey(key, workshop).setOKListener([heard](int n) {
            if (heard) heard->push_back(n);
        });
        frames(15);
        return made;
    }
    static views::NumUpDown& picker(CompleteDialog& d) { return *d.ui<views::NumUpDown>("Num"); }
    static engine::Color3B titleColour(mvc::View& d) {
        return d.ui<engine::ui::Button>("btnOK")->titleColor();
    }
};

TEST_F(ConfirmDialogsTest, TheLargestQuantityFollowsStackingPaymentAndBagRoom) {
    emptyHome();
    // One stock and bag situation with the limit it must give. `freeSlots` counts the empty slots
    // of a bag of ten, and `maxNum` is the largest order expected.
    struct Case {
        const char* name;
        const char* key;
        double wood, iron;
        int freeSlots;
        int maxNum;
    };
    const Case cases[] = {
        {"stacking, nothing to pay with", "arrow", 0, 0, 5, 0},
        {"stacking, paid from bag and bin", "arrow", 7, 0, 5, 7},
        {"stacking ignores a full bag", "arrow", 7, 0, 0, 7},
        {"not stacking: the free slots", "knife", 0, 30, 3, 3},
        {"not stacking, full bag", "knife", 0, 30, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emptyHome();
        if (c.wood > 0) put("bigBox", "wood", c.wood);
        if (c.iron > 0) put("bigBox", "iron", c.iron);
        // Each stick put this way takes a slot of its own, so 10 - freeSlots of them leave the
        // wanted room: for 3 free slots, 7 sticks go in and 30 iron still yields only 3 knives.
        box("bag").size = 10;
        for (int i = 0; i < 10 - c.freeSlots; ++i) put("bag", "stick", 1, 0);
        CompleteDialog* d = confirm(c.key, Workshop::Make);
        EXPECT_EQ(d->maxNum(), c.maxNum);
        // 99 lies above every limit in the table, so the picker has to cut it down. The quantity
        // stops at 1 even when the limit is 0: the confirm then shows an order of one that Produce
        // must refuse.
        picker(*d).setValue(99);
        EXPECT_EQ(d->quantity(), std::max(c.maxNum, 1));
        scene->closeAllDialog();
        frames(15);
    }
}

TEST_F(ConfirmDialogsTest, ProduceTestsRoomThenNeedsAndStaysOpenForTheNextOrder) {
    emptyHome();
    std::vector<int> heard;
    CompleteDialog* arrows = confirm("arrow", Workshop::Make, &heard);
    EXPECT_FALSE(bright(*arrows, "btnOK"));
    const engine::Color3B brown{70, 47, 14};
    EXPECT_EQ(titleColour(*arrows), brown) << "Produce keeps its brown title when dimmed";
    EXPECT_FALSE(picker(*arrows).ui("Add")->isVisible());
    EXPECT_FALSE(picker(*arrows).ui("Dec")->isVisible());
    // The dimmed button still takes taps, and the two taps show the order of the tests. With an
    // empty bag the missing wood is reported; once the bag is full the room is reported instead,
    // although the wood is still missing.
    tap(*arrows->ui("btnOK"));
    fillUp("bag");
    tap(*arrows->ui("btnOK"));
    showToasts();
    EXPECT_EQ(toasts(), (std::vector<std::string>{message("notenough"), message("bagfull")}));
    EXPECT_TRUE(heard.empty());

    // A falling stock lowers the quantity on the next rebuild, and every text follows.
    emptyHome();
    put("bigBox", "wood", 5);
    event::dispatch(event::onBuildData);
    picker(*arrows).setValue(5);
    EXPECT_TRUE(bright(*arrows, "btnOK"));
    // The wood is the only thing put in the bin since it was emptied, so it is the front entry.
    // Writing the amount tells nobody; the dialog learns of it from the event that follows.
    box("bigBox").things.front().amount = 2;
    event::dispatch(event::onBuildData);
    EXPECT_EQ(arrows->quantity(), 2);
    // Held over needed for the whole order: 2 wood in the bin against 2 arrows at one wood each.
    EXPECT_NE(arrows->ui<customNodes::RichText>("Require")->parsingString().find("2/2"), std::string::npos);
    tap(*arrows->ui("btnOK"));
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_EQ(scene->findDialog(CompleteDialog::kScreen), arrows) << "it stays open";
}

TEST_F(ConfirmDialogsTest, TheOrderNeverOverfillsTheBagWhateverChangedBehindTheConfirm) {
    emptyHome();
    put("bigBox", "iron", 30);
    box("bag").size = 10;
    for (int i = 0; i < 7; ++i) put("bag", "stick", 1, 0);
    // A worn hat takes no bag slot. The 7 sticks therefore leave 3 of the 10 slots free, which is
    // the order of 3 set below.
    game().equip["meleeHat"] = "meleeHat";
    std::vector<int> heard;
    CompleteDialog* knives = confirm("knife", Workshop::Make, &heard);
    picker(*knives).setValue(3);
    ASSERT_EQ(knives->quantity(), 3);

    // Taking the hat off (the bottom bar reaches the equipment screen) says only `onItemChange`.
    ASSERT_TRUE(ctr::player::takeDownEquipment("meleeHat"));
    // The hat now lies in the bag, so 8 slots are used and 2 are free. The test sends no event of
    // its own here: the confirm must follow the one sent by taking the hat off.
    EXPECT_EQ(knives->maxNum(), 2);
    EXPECT_EQ(knives->quantity(), 2);

    // A slot taken without any event: Produce still tests room for the whole order.
    put("bag", "stick", 1, 0);
    // Nine slots are used now, but the confirm still holds its order of 2 because nothing
    // announced the ninth. The tap must compare 2 knives with 1 free slot and refuse.
    tap(*knives->ui("btnOK"));
    showToasts();
    EXPECT_EQ(toasts(), std::vector<std::string>{message("bagfull")});
    EXPECT_TRUE(heard.empty());
    // This goes round the dialog and calls the controller directly, so the limit is checked in the
    // rules as well as in the confirm's button.
    ctr::player::make("knife", 2);
    passHours();
    EXPECT_LE(box("bag").things.size(), 10u) << "the rules refuse an order the bag cannot hold";
}

TEST_F(ConfirmDialogsTest, HoursShownAreTheHoursEachWorkshopCharges) {
    learn("makeSpeed_1");
    CompleteDialog* knife = confirm("knife", Workshop::Make);
    // The confirm is already open, so the larger bag counts only after the event makes it work out
    // its limit again; the picker is set to 2 after that.
    box("bag").size = 20;
    event::dispatch(event::onBuildData);
    picker(*knife).setValue(2);
    EXPECT_EQ(text(*knife, "Time"), "4.8 h") << "3 hours x 0.8 for one speed level x 2";
    scene->closeAllDialog();
    frames(15);

    const auto& magic = staticData::get().magic;
    ASSERT_NE(magic.begin(), magic.end());
    // The first row of the table is taken instead of a fixed key, so the check follows the game
    // data. The speed science learned above still applies here and must leave these hours
    // unchanged.
    const std::string key = magic.begin()->key;
    CompleteDialog* stand = confirm(key, Workshop::Magic);
    EXPECT_EQ(text(*stand, "Time"), views::tenthsText(magic.begin()->row.timeNeed.value_or(0)) + " h")
        << "the stand charges its hours without the tool table's speed";

    struct Case {
        double hours;
        const char* shown;
    };
    // The number is rounded to one decimal and a zero decimal is dropped: 0.1 * 0.32768 is about
    // 0.033 and shows as "0", not "0.0", while the tie 0.25 goes up to "0.3".
    for (Case c : {Case{4.8, "4.8"}, Case{0.1 * 0.32768, "0"}, Case{4.0, "4"}, Case{0.25, "0.3"}})
        EXPECT_EQ(views::tenthsText(c.hours), c.shown) << c.hours;
}

TEST_F(ConfirmDialogsTest, ResearchConfirmLearnsOrToastsAndChargesItsOwnHours) {
    emptyHome();
    // The speed science is learned on purpose: without it, hours shown with and without the speed
    // factor would be the same and the Time check below would prove nothing.
    learn("makeSpeed_1");
    const std::string key = "beacon";
    const staticData::ScienceRow& row = *staticData::get().science.find(key);
    auto* d = dynamic_cast<CompleteDialog1*>(scene->showDialog(CompleteDialog1::kScreen).get());
    // The reported numbers are summed, so a final value of 1 means a single order of one; a second
    // report of one would make it 2.
    int heard = 0;
    d->setKey(key).setOKListener([&](int n) { heard += n; });
    frames(15);
    EXPECT_EQ(text(*d, "Time"), mdl::numberText(row.timeNeed.value_or(0))) << "no speed factor";
    EXPECT_FALSE(bright(*d, "btnOK"));
    // Here the title greys together with the dimmed button, unlike the production confirm, which
    // keeps its brown title.
    const engine::Color3B grey{119, 119, 119};
    EXPECT_EQ(titleColour(*d), grey);
    tap(*d->ui("btnOK"));
    showToasts();
    EXPECT_EQ(toasts(), std::vector<std::string>{message("notenough")});
    EXPECT_EQ(heard, 0);

    // Exactly the listed needs go into the bin and no event is sent, so the look of the button and
    // the test made on the tap can be told apart.
    for (const auto& need : *row.require) put("bigBox", need.key, need.amount);
    EXPECT_FALSE(bright(*d, "btnOK")) << "drawn once, when the key was set";
    tap(*d->ui("btnOK"));
    EXPECT_EQ(heard, 1) << "Learn tests afresh";
}

}  // namespace
