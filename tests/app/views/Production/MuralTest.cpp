// The mural: the entries offered by their gates, never a hidden or learned one,
// each opening on tab 1, a research learned through the confirm, and the
// achievement of every research learned (hidden entries, which come by gifts
// in play, included).

#include "ProductionStage.h"
#include "app/controllers/player/Milestones.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/util/EventIds.h"
#include "app/views/Dialog/CompleteDialog1.h"
#include "app/views/Make/RecipeItem.h"
#include "app/views/Science/ScienceView.h"

namespace {

using views::ScienceView;

// Runs the real science screen on the production stage and reads back which research rows it lists
// as the saved game changes. The helpers find rows through the view's "List" node, so a test sees
// what the screen built, not what the model says. A change made straight to the save is followed
// by an onBuildData dispatch and 80 frames before the rows are read again.
class MuralTest : public production_test::ProductionStage {
protected:
    ScienceView* mural() {
        auto* view = open<ScienceView>(ScienceView::kScreen);
        frames(80);
        return view;
    }
    static std::vector<std::string> keys(mvc::View& view) {
        std::vector<std::string> out;
        for (auto* row : rows<views::RecipeItem>(view, "List")) out.push_back(row->key());
        return out;
    }
    static bool lists(mvc::View& view, const std::string& key) {
        const auto k = keys(view);
        return std::find(k.begin(), k.end(), key) != k.end();
    }
    // Takes the pointer by reference because closing the dialogs ends the old view; the caller
    // goes on with the new one.
    void reopen(ScienceView*& view) {
        scene->closeAllDialog();
        frames(15);
        view = mural();
    }
};

TEST_F(MuralTest, EntriesFollowTheirGatesAndNeverAHiddenOrLearnedOne) {
    ScienceView* view = mural();
    EXPECT_EQ(view->tab(), 1);
    EXPECT_FALSE(lists(*view, "bagSize_1")) << "hidden, though it names no gate";
    EXPECT_FALSE(lists(*view, "makeSpeed_1"));
    struct Gate {
        const char* what;
        std::function<void()> open;
        bool listed;
    };
    // The gates add up: each stays open while the next is tried, so makeSpeed_1 is expected only
    // once all three hold.
    const Gate gates[] = {
        {"the tool table owned", [] { game().building["makeTable"].own = true; }, false},
        {"smith_2 learned", [] { learn("smith_2"); }, false},
        {"goblin_5 completed", [] { mdl::completeEvent(game(), "goblin_5"); }, true},
    };
    for (const Gate& g : gates) {
        g.open();
        event::dispatch(event::onBuildData);
        frames(80);
        EXPECT_EQ(lists(*view, "makeSpeed_1"), g.listed) << g.what;
    }
    learn("makeSpeed_1");
    event::dispatch(event::onBuildData);
    frames(80);
    EXPECT_FALSE(lists(*view, "makeSpeed_1")) << "learned entries leave the list";
    EXPECT_TRUE(lists(*view, "makeSpeed_2")) << "and the next level joins it";

    // Leaves tab 1 first, so that finding tab 1 after reopening cannot be a leftover of the
    // starting state.
    view->onTabListIndex(3);
    frames(80);
    reopen(view);
    EXPECT_EQ(view->tab(), 1) << "every opening starts on tab 1";
}

TEST_F(MuralTest, ALearnedResearchThroughTheConfirm) {
    emptyHome();
    game().building["scienceTable"].own = true;
    const staticData::ScienceRow& beacon = *staticData::get().science.find("beacon");
    // Puts exactly the cost in the bag of an emptied home, so a held amount of 0 later means the
    // whole price was taken.
    for (const auto& need : *beacon.require) put("bag", need.key, need.amount);
    ScienceView* view = mural();
    views::RecipeItem* row = nullptr;
    for (auto* r : rows<views::RecipeItem>(*view, "List"))
        if (r->key() == "beacon") row = r;
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(bright(*row));
    tap(*row->ui("Btn"));
    frames(15);
    auto* confirm = dialog<views::CompleteDialog1>(views::CompleteDialog1::kScreen);
    ASSERT_NE(confirm, nullptr);
    tap(*confirm->ui("btnOK"));
    // Checked before passHours, which separates paying from learning: the materials go on OK, the
    // research comes after the wait.
    EXPECT_EQ(held("bag", "wood"), 0) << "paid at once";
    passHours();
    EXPECT_TRUE(mdl::checkScience(game(), "beacon"));
    // No event is dispatched by the test here; the open view has to rebuild its list from the
    // learning itself.
    frames(80);
    EXPECT_FALSE(lists(*view, "beacon"));
    EXPECT_TRUE(lists(*view, "beacon_2")) << "the rebuild lists what the research opened";
}

TEST_F(MuralTest, EveryResearchLearnedHiddenOnesIncludedCompletesTheAchievement) {
    ASSERT_FALSE(achievement::isCompleted(ctr::player::kAllResearchLearned));
    for (const auto& entry : staticData::get().science)
        if (entry.key != "bagSize_1") learn(entry.key);
    ScienceView* view = mural();
    event::dispatch(event::onBuildData);
    frames(80);
    // The list is empty although bagSize_1 is still unlearned, since a hidden entry gets no row.
    EXPECT_TRUE(keys(*view).empty());
    EXPECT_FALSE(achievement::isCompleted(ctr::player::kAllResearchLearned))
        << "the hidden gift entry is still missing";
    learn("bagSize_1");
    event::dispatch(event::onBuildData);
    frames(80);
    EXPECT_TRUE(achievement::isCompleted(ctr::player::kAllResearchLearned));
}

}  // namespace
