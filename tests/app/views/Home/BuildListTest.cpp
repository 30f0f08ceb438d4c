// The build list: a row per building that can be built now, in display order,
// rebuilt on every change of the buildings; a row's button works only while
// its cost can be paid from the bag and the storage bin.

#include <gtest/gtest.h>

#include "CustomNodes/RichText.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/views/Build/BuildItem.h"
#include "app/views/Build/BuildView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "support/screens/HomeStage.h"

namespace {

using home_test::HomeStage;

// Checks which rows the build list holds and what a row shows and allows. The view is created on
// first use and put into the scene, then queried again after changes to the save. Buildings are
// marked as owned directly in the save and announced by an event, while the last test goes the
// whole way from a row's button through the wait to the rebuilt list.
class BuildListTest : public HomeStage {
protected:
    void SetUp() override {
        HomeStage::SetUp();
        newGame();
        game->advance(0.5);
    }
    // Created on the first call, so stock given before that is already in place when the rows are
    // first built. Later calls return the same view.
    views::BuildView& list() {
        if (!list_) {
            list_ = game->app->createViewAs<views::BuildView>("Build.BuildView");
            game->scene().addChild(list_->nodePtr());
        }
        return *list_;
    }
    // Collected afresh on each call, because a change of the buildings replaces the rows. Pointers
    // from an earlier call must not be used after such a change.
    std::vector<views::BuildItem*> rows() {
        std::vector<views::BuildItem*> found;
        for (const auto& item : list().ui<engine::ui::ListView>("List")->items())
            found.push_back(dynamic_cast<views::BuildItem*>(item.get()));
        return found;
    }
    std::vector<std::string> keys() {
        std::vector<std::string> out;
        for (views::BuildItem* row : rows()) out.push_back(row->key());
        return out;
    }
    // Skips the cost and the hours. The event is what tells the list to rebuild; writing the save
    // alone would leave the old rows.
    void own(const std::string& key) {
        game->save().building[key].own = true;
        event::dispatch(event::onBuildData);
    }

    std::shared_ptr<views::BuildView> list_;
};

TEST_F(BuildListTest, RowsFollowWhatCanBeBuiltNow) {
    EXPECT_EQ(keys(), (std::vector<std::string>{"sleepPlace", "bigBox", "cooker"}));
    own("sleepPlace");
    // The built bed drops out and two buildings become available. They appear at their display
    // positions, makeTable first and toilet last, not together at the end.
    EXPECT_EQ(keys(), (std::vector<std::string>{"makeTable", "bigBox", "cooker", "toilet"}));
    // own() looks up keys that are already in the map, so it inserts nothing while the loop runs
    // over it.
    for (const auto& [key, state] : game->save().building) own(key);
    EXPECT_TRUE(keys().empty());
}

TEST_F(BuildListTest, ARowsButtonWorksOnlyWhileItsCostCanBePaid) {
    // One bark in each store makes up the bed's cost of 2; neither store would be enough alone.
    give("bag", "bark", 1);
    give("bigBox", "bark", 1);
    views::BuildItem* bed = rows().at(0);
    views::BuildItem* pit = rows().at(2);
    const auto cost = [](views::BuildItem* row) {
        return row->ui<customNodes::RichText>("Require")->parsingString();
    };
    EXPECT_EQ(cost(bed).find(mdl::kShortColor), std::string::npos) << "bag and bin together hold enough";
    // The leading space tells a bare need from the have/need form, in which the 2 would follow a
    // slash.
    EXPECT_NE(cost(bed).find(" 2"), std::string::npos) << "the need alone: " << cost(bed);
    EXPECT_TRUE(bed->ui<engine::ui::Button>("Btn")->isEnabled());
    const auto text = [&](const char* node) { return bed->ui<engine::ui::Label>(node)->string(); };
    const auto& row = *staticData::get().building.find("sleepPlace");
    EXPECT_EQ(text("Name"), lang::get(*row.name));
    EXPECT_EQ(text("Desc"), lang::get(*row.desc));
    EXPECT_EQ(text("Time"), "4") << "the hours as a bare number";
    EXPECT_EQ(text("Text_2"), lang::get(*staticData::ui().text("need")));
    EXPECT_EQ(text("Text_3"), lang::get(*staticData::ui().text("time")));
    EXPECT_EQ(bed->ui<engine::ui::Button>("Btn")->titleText(), lang::get(*staticData::ui().text("build")));
    EXPECT_NE(cost(pit).find(mdl::kShortColor), std::string::npos);
    EXPECT_FALSE(pit->ui<engine::ui::Button>("Btn")->isEnabled());

    // The disabled button is tapped first, since after the other tap the wait overlay is the last
    // opened screen in any case.
    tap(*pit->ui("Btn"));
    EXPECT_EQ(game->scene().opened.back().find("WaitDialog"), std::string::npos)
        << "a disabled button ignores taps";
    tap(*bed->ui("Btn"));
    EXPECT_EQ(game->scene().opened.back(), "top:Dialog.WaitDialog");
    // Long enough for the wait to end; keys() then fetches new rows, and bed and pit are not
    // touched again.
    game->advance(1.2);
    EXPECT_EQ(keys(), (std::vector<std::string>{"makeTable", "bigBox", "cooker", "toilet"}));
}

}  // namespace
