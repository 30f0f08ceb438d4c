// Text chips as the list fillers make them: one chip per font run, its run
// shown on its rich-text node with the chip's default colour, in grid rows.

#include <gtest/gtest.h>

#include "CommonStage.h"
#include "CustomNodes/RichText.h"
#include "CustomNodes/TableView.h"
#include "app/views/Common/ChipText.h"
#include "app/views/Common/ItemList.h"
#include "app/views/Common/ItemList_Place.h"
#include "app/views/Common/ItemNum.h"
#include "app/views/Common/ItemType.h"
#include "support/TextFit.h"

namespace {

using engine::Color3B;

// The colour of each text element the chip's rich-text node built.
std::vector<Color3B> runColours(mvc::View& chip) {
    std::vector<Color3B> colours;
    auto& label = chip.ui<customNodes::RichText>("richText")->label();
    // Elements that are not text are skipped, so the result can be shorter than the element count.
    // The colours keep the order of the elements.
    for (size_t i = 0; i < label.elementCount(); ++i)
        if (auto* text = std::get_if<engine::ui::RichTextElement>(&label.element(i)))
            colours.push_back(text->color);
    return colours;
}

bool same(Color3B a, Color3B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

class ChipsTest : public common_widgets_test::CommonStage {
protected:
    void SetUp() override {
        CommonStage::SetUp();
        start();
        grid = customNodes::TableGrid::create();
        // 520 is exactly two chips of 260, and 42 is the height of one row. With no margins, two
        // chips fit side by side and a third has to wrap.
        grid->setContentSize({520, 42});
        grid->setItemsMarginX(0);  // the hosts' grids: no gaps or margins
        grid->setItemsMarginY(0);
        sceneView->addChild(grid);
    }
    // Pointers in grid order, owned by the grid: they are good only until the next fill replaces
    // the chips. An item that is not a view would come out as null.
    std::vector<mvc::View*> chips() const {
        std::vector<mvc::View*> out;
        for (const auto& item : grid->items()) out.push_back(dynamic_cast<mvc::View*>(item.get()));
        return out;
    }
    customNodes::TableGrid::Ptr grid;
};

const std::string kRequirement =
    "<font color='#33FF0A'>wood x3</font>, <font color='#FF0202'>stone x1</font> and "
    "<font color='#33FF0A'>rope x2</font>";

TEST_F(ChipsTest, ARequirementLineGivesOneChipPerRunWrappingTwoARow) {
    util::fillTableView(grid.get(), kRequirement, true);
    const auto made = chips();
    // Three runs give three chips; the comma and the word "and" between them give none. Stopping
    // here on a wrong count keeps the indexing below in range.
    ASSERT_EQ(made.size(), 3u);
    const std::vector<std::string> runs = {"<font color='#33FF0A'>wood x3</font>",
                                           "<font color='#FF0202'>stone x1</font>",
                                           "<font color='#33FF0A'>rope x2</font>"};
    for (size_t i = 0; i < made.size(); ++i) {
        ASSERT_TRUE(dynamic_cast<views::ItemList*>(made[i])) << i;
        EXPECT_EQ(made[i]->ui<customNodes::RichText>("richText")->parsingString(), runs[i]);
        EXPECT_EQ(made[i]->node().contentSize().width, 260);
        EXPECT_EQ(made[i]->node().contentSize().height, 42);
    }
    // Runs the layout at once, so positions can be read without stepping a frame.
    grid->layoutGrid();
    const float row0 = made[0]->node().position().y;
    EXPECT_EQ(made[1]->node().position().y, row0);
    // The y axis points up, so a smaller y is a lower row. The third chip starts a new row at the
    // same x as the first.
    EXPECT_LT(made[2]->node().position().y, row0);
    EXPECT_EQ(made[2]->node().position().x, made[0]->node().position().x);
}

TEST_F(ChipsTest, RunsWithoutAColourTakeTheChipsDefault) {
    // Three different colours, so a chip that took the wrong default cannot pass by chance. The
    // last one is #FF0202 in decimal: FF is 255 and 02 is 2.
    const Color3B white{255, 255, 255}, placeYellow{234, 255, 2}, own{255, 2, 2};
    struct Case {
        void (*fill)(engine::Node*, const std::string&, bool);
        std::string text;
        Color3B expected;
    };
    // A run with only a size must take its filler's default, yellow for places and white for the
    // other two. A run that names a colour must keep it whichever filler made the chip.
    const std::vector<Case> cases = {
        {util::fillTableViewPlace, "<font size='40'>wolf</font>", placeYellow},
        {util::fillTableView, "<font size='40'>wolf</font>", white},
        {util::fillTableViewNew, "<font size='40'>warmth +10</font>", white},
        {util::fillTableViewPlace, "<font color='#FF0202'>bear</font>", own},
        {util::fillTableView, "<font color='#FF0202'>bear</font>", own},
    };
    for (const auto& c : cases) {
        // The same grid is filled again in each round, so the count of one below also shows that a
        // fill replaces the earlier chips.
        c.fill(grid.get(), c.text, true);
        const auto made = chips();
        ASSERT_EQ(made.size(), 1u) << c.text;
        const auto colours = runColours(*made[0]);
        // Without this check the loop below would pass on a chip that built no text at all.
        ASSERT_FALSE(colours.empty()) << c.text;
        for (auto colour : colours) EXPECT_TRUE(same(colour, c.expected)) << c.text;
    }
}

TEST_F(ChipsTest, EffectWordsAreNarrowChipsFourARowAndTextBetweenRunsIsDropped) {
    // 600 holds four chips of 150, so the fifth run is the first to wrap.
    grid->setContentSize({600, 42});
    grid->setHorizontal(customNodes::TableView::Horizontal::Center);
    util::fillTableViewNew(
        grid.get(),
        "<font color='#FF0202'>a</font>|<font size='40'>b</font> c <font color='#00FF00'>d</font>"
        "<font color='#00FF00'>e</font><font color='#00FF00'>f</font>",
        true);
    const auto made = chips();
    ASSERT_EQ(made.size(), 5u);
    for (auto* chip : made) {
        ASSERT_TRUE(dynamic_cast<views::ItemType*>(chip));
        EXPECT_EQ(chip->node().contentSize().width, 150);
        const auto& shown = chip->ui<customNodes::RichText>("richText")->parsingString();
        EXPECT_EQ(shown.find('|'), std::string::npos);
        EXPECT_EQ(shown.find(" c "), std::string::npos);
    }
    grid->layoutGrid();
    EXPECT_EQ(made[3]->node().position().y, made[0]->node().position().y);
    EXPECT_LT(made[4]->node().position().y, made[0]->node().position().y);
    // The first row is full and starts at the left edge. The last holds one chip of 150, which
    // leaves 450 free, and half of that is 225.
    EXPECT_EQ(made[4]->node().position().x - made[0]->node().position().x, 225);  // the last row centred
}

// Measured with the real font: a run longer than its chip shrinks into it, a short one keeps its size.
TEST_F(ChipsTest, ALongRunShrinksIntoItsChipAndAShortOneKeepsItsSize) {
    // Kept alive to the end of the test and made before any fill, because the chips are measured
    // while they are being filled.
    const testing_support::RealFontMetrics metrics;
    struct Case {
        void (*fill)(engine::Node*, const std::string&, bool);
        const char* run;
        bool shrinks;
    };
    const Case cases[] = {
        {util::fillTableView, "<font color='#FF0202'>Wolf King's Head 0/1</font>", true},
        {util::fillTableView, "<font color='#FFFFFF'>Materials[Much]</font>", true},
        {util::fillTableView, "<font color='#33FF0A'>wood x3</font>", false},
        {util::fillTableViewNew, "<font color='#00FF00'>Temperature +10</font>", true},
        {util::fillTableViewPlace, "<font color='#FFFFFF'>Giant Cave Spider[Rare]</font>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        c.fill(grid.get(), c.run, true);
        ASSERT_EQ(chips().size(), 1u);
        mvc::View& chip = *chips().front();
        auto* text = chip.ui<customNodes::RichText>("richText");
        // The layout size is taken before scaling, so it is multiplied by the node's scale to get
        // the width seen on screen.
        const float drawn = text->label().layoutSize().width * text->scaleX();
        // The run must fit the chip less its margin; the extra half unit absorbs rounding.
        EXPECT_LE(drawn, chip.node().contentSize().width - views::kChipMargin + 0.5f);
        // The width bound alone would also accept a short run shrunk for no reason, so the scale
        // is checked in both directions.
        EXPECT_EQ(text->scaleX() < 1, c.shrinks) << "drawn " << drawn;
    }
}

TEST_F(ChipsTest, TheNumberChipIsANarrowChipShowingItsZero) {
    auto chip = app->createViewAs<views::ItemNum>("Common.ItemNum");
    sceneView->addChild(chip);
    EXPECT_EQ(chip->contentSize(), (engine::Size{100, 42}));
    auto* text = chip->ui<customNodes::RichText>("richText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->parsingString(), "0");
    // 21 is half the chip's height of 42, while 53 lies 3 to the right of the middle of its width
    // of 100.
    EXPECT_EQ(text->position(), (engine::Vec2{53, 21}));
    EXPECT_EQ(runColours(*chip).size(), 1u);
    EXPECT_TRUE(same(runColours(*chip).front(), {255, 255, 255}));
    // The cast gives null because the number chip does not derive from the type that takes a run.
    EXPECT_EQ(dynamic_cast<util::RichTextChip*>(chip.get()), nullptr)
        << "no fill operation can hand it a run";
}

}  // namespace
