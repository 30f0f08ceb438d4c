// The trap screen in the main scene: the baits open now with their chances,
// the paged slot strip and its arrows, and setting traps until the slots run out.

#include "CustomNodes/RichText.h"
#include "CustomNodes/TableView.h"
#include "app/models/gameData/Science.h"
#include "app/util/EventIds.h"
#include "app/views/Trap/TrapItem.h"
#include "app/views/Trap/TrapView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "support/screens/LivingStage.h"

namespace {

// Fixture for the trap screen. The trap is marked as owned directly in the save, which spares the
// tests from building it first.
class TrapScreenTest : public living_test::LivingStage {
protected:
    void SetUp() override {
        LivingStage::SetUp();
        enter();
        mdl::current().building["trap"].own = true;
    }
    // The rows are borrowed from the list, which owns them. The tests ask for them again after a
    // change instead of keeping pointers across it.
    static std::vector<views::TrapItem*> baits(mvc::View& traps) {
        std::vector<views::TrapItem*> rows;
        for (const auto& item : traps.ui<engine::ui::ListView>("List")->items())
            if (auto* row = dynamic_cast<views::TrapItem*>(item.get())) rows.push_back(row);
        return rows;
    }
    static std::vector<std::string> chances(mvc::View& traps) {
        std::vector<std::string> shown;
        for (auto* row : baits(traps)) shown.push_back(row->ui<engine::ui::Label>("Chance")->string());
        return shown;
    }
};

TEST_F(TrapScreenTest, BaitsListedInOrderWithWholePercentChances) {
    auto& traps = open<views::TrapView>("Trap.TrapView");
    EXPECT_EQ(chances(traps), (std::vector<std::string>{"20%", "30%", "30%", "30%", "10%"}));
    // Learning this science puts a further bait at the head of the list, with the other five
    // following in the same order. The event makes the open screen list them again.
    mdl::learnScience(mdl::current(), "antiRogue");
    event::dispatch(event::onBuildData);
    EXPECT_EQ(chances(traps), (std::vector<std::string>{"100%", "20%", "30%", "30%", "30%", "10%"}));
    // Two cost lines, each red on its own when short.
    give("bag", "wood", 10);
    // Index 0 is now the newly opened bait. Its wood is covered, 10 held for 4 needed, so the red
    // colour code in the text can only come from the other cost line.
    const std::string cost = baits(traps)[0]->ui<customNodes::RichText>("Require")->parsingString();
    EXPECT_NE(cost.find("10/4"), std::string::npos) << cost;
    EXPECT_NE(cost.find("ff0202"), std::string::npos) << "the parts are short: " << cost;
}

TEST_F(TrapScreenTest, TheStripPagesThreeSlotsAndShowsOnlyTheArrowsThatLeadSomewhere) {
    struct Case {
        int size;
        int pages;
    };
    // Pages are the slots divided by three, rounded up: 3 slots fit on one page, 4 need two and 7
    // need three.
    for (const Case c : {Case{2, 1}, Case{3, 1}, Case{4, 2}, Case{7, 3}}) {
        mdl::current().building["trap"].size = c.size;
        auto& traps = open<views::TrapView>("Trap.TrapView");
        ASSERT_NE(traps.strip().pages(), nullptr);
        EXPECT_EQ(static_cast<int>(traps.strip().pages()->pageCount()), c.pages) << c.size;
        EXPECT_FALSE(traps.ui("btnL")->isVisible()) << c.size;
        EXPECT_EQ(traps.ui("btnR")->isVisible(), c.pages > 1) << c.size;
        // Taps once less than there are pages, so 7 slots take two taps and a single page takes
        // none. The 0.4 s let the strip come to rest before the next tap or check.
        for (int page = 1; page < c.pages; ++page) {
            tap(*traps.ui("btnR"));
            advance(0.4);
        }
        // The page index counts from 0, so the last of three pages is 2. There the right arrow
        // goes, and the left one shows only if there is a page to return to.
        EXPECT_EQ(traps.strip().pages()->currentPageIndex(), c.pages - 1) << c.size;
        EXPECT_FALSE(traps.ui("btnR")->isVisible()) << c.size;
        EXPECT_EQ(traps.ui("btnL")->isVisible(), c.pages > 1) << c.size;
        // Closed so that the next size is read by a newly opened screen. The reference to the view
        // must not be used after this.
        main->closeDialog("Trap.TrapView");
    }
}

TEST_F(TrapScreenTest, EachTrapTakesTheNextSequenceNumberAndFullSlotsTakeNothing) {
    give("bag", "meat", 5);
    auto& traps = open<views::TrapView>("Trap.TrapView");
    auto tapMeat = [&] { tap(*baits(traps)[0]->ui("Btn")); };
    mdl::GameSave& save = mdl::current();
    // A save without a counter counts as 0, so the first trap would then get number 1.
    const int64_t counter = save.seqItem.value_or(0);
    tapMeat();
    tapMeat();
    // Slots are keyed from 1, and the list is read only after two traps have been set. These two
    // fill the strip, which is what makes the third tap a refusal.
    const auto& slots = *save.building["trap"].list;
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots.at(1).seq, counter + 1);
    EXPECT_EQ(slots.at(2).seq, counter + 2);
    EXPECT_EQ(save.seqItem, counter + 2) << "the save's counter advanced";
    EXPECT_EQ(held("bag", "meat"), 3);
    // Silence is checked by comparing the number of toasts, since the last toast could be one from
    // earlier.
    const size_t before = toasts().size();
    tapMeat();
    EXPECT_EQ(held("bag", "meat"), 3) << "every slot taken: nothing paid";
    EXPECT_EQ(toasts().size(), before) << "and nothing said";
    EXPECT_EQ(overlay(), nullptr) << "setting traps passes no time";
}

}  // namespace
