// The "new" marks of the recipe screens over small tables of our own: which rows
// a page counts, what clearing a page and tapping a row mark seen, and when
// `onRemindChange` goes out.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RemindStage.h"
#include "app/controllers/remind/RecipeMarks.h"
#include "app/models/gameData/Science.h"

namespace {

using ctr::remind::Kind;
using remind_test::FakeBadge;
using remind_test::RemindTest;
namespace remind = ctr::remind;

// A left-out `science` leaves the row ungated, so it is on offer from the start. The type is the
// tab the row is listed under. It may be unset, as for salve, which the alchemy pages still count.
staticData::RecipeRow recipeRow(std::optional<int> type, std::optional<std::string> science = std::nullopt) {
    staticData::RecipeRow row;
    row.type = type;
    row.science = std::move(science);
    return row;
}

// Defaults to a visible science with no building gate, so the cases below spell out just the
// property they test.
staticData::ScienceRow scienceRow(int type, bool hide = false,
                                  std::optional<std::string> building = std::nullopt) {
    staticData::ScienceRow row;
    row.type = type;
    row.hide = hide;
    row.building = std::move(building);
    return row;
}

// Replaces three tables with a handful of rows so that every expected count can be worked out by
// hand. Tables not reset here keep the rows they came with.
class RecipeMarksTest : public RemindTest {
protected:
    void SetUp() override {
        // The base setup comes first: it provides the running game and starts counting
        // `onRemindChange`.
        RemindTest::SetUp();
        auto tables = editable();
        tables->make = {};
        tables->make.add("axe", recipeRow(1));
        tables->make.add("hoe", recipeRow(1));
        tables->make.add("rope", recipeRow(2));
        tables->make.add("torch", recipeRow(2, "fireKnow"));  // offered once fireKnow is learned
        tables->alchemy = {};
        tables->alchemy.add("salve", recipeRow(std::nullopt));
        tables->alchemy.add("tonic", recipeRow(3));
        tables->science = {};
        tables->science.add("mapup_1", scienceRow(1));
        tables->science.add("bagSize_1", scienceRow(1, true));                // hidden: never new
        tables->science.add("beacon", scienceRow(2, false, "scienceTable"));  // offered once built
        tables->science.add("cookup_1", scienceRow(2));
        // The rows take effect for the rules once the edited tables are put in place, so this
        // follows all the edits.
        useRegistry(tables);
    }
};

TEST_F(RecipeMarksTest, ARecipeIsNewUntilItsRowIsTappedOnItsOwnScreen) {
    FakeBadge badge;
    EXPECT_TRUE(remind::recipe(Kind::Make, "axe", &badge));
    EXPECT_EQ(badge.visible, true);

    // Tapping marks the row seen and announces it. The second tap finds the mark already there, so
    // the counter stays at 1.
    remind::recipeHide(Kind::Make, "axe");
    EXPECT_EQ(remindChanges, 1);
    remind::recipeHide(Kind::Make, "axe");
    EXPECT_EQ(remindChanges, 1) << "a second tap changes nothing";
    EXPECT_FALSE(remind::recipe(Kind::Make, "axe", &badge));
    EXPECT_EQ(badge.visible, false);
    EXPECT_TRUE(remind::recipe(Kind::Magic, "axe")) << "each screen keeps its own marks";

    // The marks go with the replaced save. `remindChanges` belongs to the fixture and is not reset
    // by this call.
    freshGame();
    EXPECT_TRUE(remind::recipe(Kind::Make, "axe")) << "a new game starts without marks";
}

TEST_F(RecipeMarksTest, SciencesHiddenOrLearnedAreNeverNew) {
    // Learning cookup_1 removes a science that would otherwise be new, while bagSize_1 drops out
    // through its `hide` flag alone.
    mdl::learnScience(game(), "cookup_1");
    struct Case {
        const char* key;
        bool isNew;
    };
    for (Case c : {Case{"mapup_1", true}, Case{"bagSize_1", false}, Case{"cookup_1", false}}) {
        EXPECT_EQ(remind::recipe(Kind::Science, c.key), c.isNew) << c.key;
    }
}

TEST_F(RecipeMarksTest, PagesCountTheOfferedNewRowsOfTheirTab) {
    struct Case {
        Kind kind;
        int tab;
        int count;
    };
    // The returned number and the one given to the badge are compared separately, because a caller
    // may use either. No clear flag is passed, so the cases don't influence one another.
    auto check = [](const std::vector<Case>& cases, const char* when) {
        for (const Case& c : cases) {
            FakeBadge badge;
            EXPECT_EQ(remind::page(c.kind, c.tab, &badge), c.count)
                << when << ": kind " << static_cast<int>(c.kind) << " tab " << c.tab;
            EXPECT_EQ(badge.count, c.count);
        }
    };
    // Tab -1 stands for all tabs: axe, hoe and rope make 3, with torch held back by its science.
    // Sciences give 2, mapup_1 and cookup_1, as beacon waits for its building. Alchemy ignores the
    // tab, so tab 3 counts salve as well as tonic.
    check({{Kind::Make, 1, 2},
           {Kind::Make, 2, 1},
           {Kind::Make, -1, 3},
           {Kind::Make, 4, 0},
           {Kind::Science, 1, 1},
           {Kind::Science, 2, 1},
           {Kind::Science, -1, 2},
           {Kind::Alchemy, 3, 2},
           {Kind::Alchemy, -1, 2}},
          "new game");

    mdl::learnScience(game(), "fireKnow");
    game().building["scienceTable"].own = true;
    // Torch joins rope on make tab 2, and beacon joins cookup_1 on science tab 2. The whole
    // science page grows from 2 to 3.
    check({{Kind::Make, 2, 2}, {Kind::Science, 2, 2}, {Kind::Science, -1, 3}}, "gates open");
    EXPECT_EQ(remindChanges, 0) << "counting marks nothing";
}

TEST_F(RecipeMarksTest, ClearingAPageMarksItsRowsSeenWithOneChange) {
    FakeBadge badge;
    // The fourth argument asks for clearing. Axe and hoe are counted first and marked afterwards,
    // so this call still reports 2 and the next one 0.
    EXPECT_EQ(remind::page(Kind::Make, 1, &badge, true), 2);
    EXPECT_EQ(badge.count, 2) << "the badge gets the count before clearing";
    // Two rows were marked but one event went out: the announcement is per clearing, not per row.
    EXPECT_EQ(remindChanges, 1);
    EXPECT_EQ(remind::page(Kind::Make, 1), 0);
    // What remains is rope on tab 2; torch is still gated.
    EXPECT_EQ(remind::page(Kind::Make, -1), 1) << "the other tab keeps its new row";

    // Passing no badge is allowed, and the count is still returned.
    EXPECT_EQ(remind::page(Kind::Make, 1, nullptr, true), 0);
    EXPECT_EQ(remindChanges, 1) << "a page with nothing new announces nothing";

    // Tab 2 matches neither row, salve having no type and tonic type 3, yet both are counted and
    // cleared.
    EXPECT_EQ(remind::page(Kind::Alchemy, 2, nullptr, true), 2) << "the herbal rack clears all its rows";
    EXPECT_FALSE(remind::recipe(Kind::Alchemy, "tonic"));
    EXPECT_EQ(remindChanges, 2);
}

}  // namespace
