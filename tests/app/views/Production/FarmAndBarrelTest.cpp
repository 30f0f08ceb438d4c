// The farm and the wine barrel: the slot strip's pages of three and its arrows,
// the rows of a new building, planting into the lowest empty slot, a short
// requirement's toast, full slots, and crops waiting out the winter.

#include "CustomNodes/TableView.h"
#include "ProductionStage.h"
#include "app/util/EventIds.h"
#include "app/views/Alco/AlcoView.h"
#include "app/views/Bag/ProductItem.h"
#include "app/views/Crop/CropView.h"
#include "app/views/Crop/SlotItem.h"

namespace {

using views::CropView;

class FarmAndBarrelTest : public production_test::ProductionStage {
protected:
    // Both buildings start owned, with two slots and nothing planted. The list is assigned
    // explicitly because the tests reach through it with `->`, which needs a value to be there.
    void SetUp() override {
        ProductionStage::SetUp();
        for (const char* building : {"farm", "alco"}) {
            game().building[building].own = true;
            game().building[building].size = 2;
            game().building[building].list = mdl::SlotList{};
        }
    }
    static std::vector<std::string> keys(mvc::View& view) {
        std::vector<std::string> out;
        for (auto* row : rows<views::SlotItem>(view, "List")) out.push_back(row->key());
        return out;
    }
    static customNodes::TablePages& strip(mvc::View& view) {
        return *dynamic_cast<customNodes::TablePages*>(view.ui("Box"));
    }
    // The amounts cover several plantings, so a test can plant again and again after one call.
    // They go into the bag without an event; an open screen has to be told separately.
    static void giveCropNeeds() {
        put("bag", "fertilizer", 20);
        put("bag", "water", 20);
        put("bag", "seed", 50);
        put("bag", "hoe", 1, 0);
    }
    // Answers null when the building does not list the key. The callers use the result at once, so
    // they ask only for rows that are on the screen.
    static views::SlotItem* row(mvc::View& view, const std::string& key) {
        for (auto* r : rows<views::SlotItem>(view, "List"))
            if (r->key() == key) return r;
        return nullptr;
    }
};

TEST_F(FarmAndBarrelTest, PagesOfThreeSlotsAndTheirArrows) {
    struct Case {
        int slots;
        std::vector<std::size_t> perPage;
    };
    // The three sizes cover the three arrow situations: 2 slots fit one page and need no arrow, 4
    // slots make a second page that is also the last, and 8 slots make a middle page with both
    // arrows.
    for (const Case& c : {Case{2, {2}}, Case{4, {3, 1}}, Case{8, {3, 3, 2}}}) {
        SCOPED_TRACE(c.slots);
        // The size is written before the screen opens, so the strip is built with this many slots.
        game().building["farm"].size = c.slots;
        auto* view = open<CropView>(CropView::kScreen);
        auto& pages = strip(*view);
        ASSERT_EQ(pages.pageCount(), c.perPage.size());
        for (std::size_t p = 0; p < c.perPage.size(); ++p)
            EXPECT_EQ(pages.pages()[p]->children().size(), c.perPage[p]) << "page " << p;
        EXPECT_EQ(pages.currentPageIndex(), 0);
        EXPECT_FALSE(view->ui("btnL")->isVisible());
        EXPECT_EQ(view->ui("btnR")->isVisible(), c.perPage.size() > 1);
        if (c.perPage.size() > 1) {
            tap(*view->ui("btnR"));
            // The page turn is given 40 frames to finish before the index and the arrows are read.
            frames(40);
            EXPECT_EQ(pages.currentPageIndex(), 1);
            EXPECT_TRUE(view->ui("btnL")->isVisible());
            // On the second page the right arrow depends on a third one: with 4 slots it
            // disappears, with 8 it stays because the pages hold 3, 3 and 2.
            EXPECT_EQ(view->ui("btnR")->isVisible(), c.perPage.size() > 2);
        }
        scene->closeAllDialog();
        frames(15);
    }
}

TEST_F(FarmAndBarrelTest, ANewBuildingsRowsAndPlantingIntoTheLowestEmptySlot) {
    emptyHome();
    auto* farm = open<CropView>(CropView::kScreen);
    EXPECT_EQ(keys(*farm), (std::vector<std::string>{"wheatCrop", "fruitCrop", "vegCrop", "carrotCrop",
                                                     "herbCrop", "hayCrop", "iceCrop", "fireCrop", "wood"}));
    // The home is empty, so this tap must be refused without touching the slots.
    tap(*row(*farm, "wheatCrop")->ui("Btn"));
    showToasts();
    EXPECT_EQ(toasts(), std::vector<std::string>{message("notenough")});
    EXPECT_TRUE(game().building["farm"].list->empty()) << "nothing planted, nothing paid";

    giveCropNeeds();
    event::dispatch(event::onBuildData);
    tap(*row(*farm, "wheatCrop")->ui("Btn"));
    // The hours of the first planting must pass before the second tap, since planting takes game
    // time and the slot is checked by the hours it has counted.
    passHours();
    tap(*row(*farm, "fruitCrop")->ui("Btn"));
    passHours();
    // Slots are keyed from 1, not 0. The reference stays in use to the end of the farm part, so
    // the changes made by later taps are seen through it.
    auto& slots = *game().building["farm"].list;
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots.at(1).time, 2) << "a slot counts the hours of its own planting and the next";
    const double seeds = held("bag", "seed");
    // Both slots are taken by now, so a third crop has nowhere to go. The seed count is compared
    // because payment must not come before the search for a free slot.
    tap(*row(*farm, "vegCrop")->ui("Btn"));
    frames(70);
    EXPECT_EQ(held("bag", "seed"), seeds) << "every slot filled: nothing paid";

    // Slot 1 ripe and taken while slot 2 grows: the next planting goes into slot 1.
    slots.at(1).over = true;
    // The harvest is written by hand instead of waiting for the crop to ripen; tapping the slot's
    // cell must then move these 12 wheat into the bag.
    slots.at(1).getKey = "wheat";
    slots.at(1).getValue = 12;
    auto* cell = dynamic_cast<views::ProductItem*>(strip(*farm).items().front().get());
    tap(*cell->ui("Panel_1"));
    frames();
    EXPECT_EQ(held("bag", "wheat"), 12);
    tap(*row(*farm, "carrotCrop")->ui("Btn"));
    passHours();
    // The new crop fills the gap and slot 2 keeps its key: emptying a slot does not shift the ones
    // after it.
    EXPECT_EQ(slots.at(1).key, "carrotCrop");
    EXPECT_EQ(slots.at(2).key, "fruitCrop");

    scene->closeAllDialog();
    frames(15);
    auto* barrel = open<views::AlcoView>(views::AlcoView::kScreen);
    EXPECT_EQ(keys(*barrel), (std::vector<std::string>{"fruitAlco", "beer", "alco_fruitAlco", "alco_beer"}));
    // The strip draws a cell for each slot the building has, so two cells appear although the
    // barrel is empty.
    EXPECT_EQ(strip(*barrel).items().size(), 2u);
}

TEST_F(FarmAndBarrelTest, ACropPlantedInWinterWaitsWithTheWinterText) {
    emptyHome();
    giveCropNeeds();
    // Day and season are both written before the farm opens and before anything is planted, so the
    // crop never sees a growing season.
    game().time.day = 40;
    game().time.season = "winter";
    auto* farm = open<CropView>(CropView::kScreen);
    tap(*row(*farm, "wheatCrop")->ui("Btn"));
    passHours();
    // The planting itself is accepted in winter, since `at(1)` must find the crop; only its growth
    // stands still. A time that was never set counts as 0 here.
    EXPECT_EQ(game().building["farm"].list->at(1).time.value_or(0), 0) << "crops do not grow in winter";
    auto* cell = dynamic_cast<views::ProductItem*>(strip(*farm).items().front().get());
    EXPECT_EQ(text(*cell, "Num"), lang::get(*staticData::get().value.wellInWinter));
    EXPECT_FALSE(cell->ui("LayProgress")->isVisible());
}

}  // namespace
