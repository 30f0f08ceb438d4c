// The one-room form of the dungeon, which no screen opens: the last room's text
// and action, the floor's exploration, the dungeon's loot box and its Get, and
// the buttons the rules have no choice for staying hidden.

#include "app/controllers/screens/LootScreen.h"
#include "app/util/EventIds.h"
#include "app/views/Place/Dungeon_old.h"
#include "engine/ui/LoadingBar.h"
#include "support/screens/FightSceneStage.h"

namespace {

using fight_test::FightSceneStage;

class DungeonOldTest : public FightSceneStage {
protected:
    views::Dungeon_old& oneRoom() {
        start();
        save().equip.clear();
        enterDungeon();
        view_ = app->createView("Place.Dungeon_old");
        main->ui("Main")->addChild(view_->nodePtr());
        advance(0.1);
        return *dynamic_cast<views::Dungeon_old*>(view_.get());
    }
    static bool shown(views::Dungeon_old& d, const std::string& name) { return d.ui(name)->isVisible(); }

    std::shared_ptr<mvc::View> view_;
};

TEST_F(DungeonOldTest, ShowsTheLastRoomItsActionTheExplorationAndTheLoot) {
    views::Dungeon_old& d = oneRoom();
    EXPECT_EQ(textOf(d, "txtDesc"), lang::get(*staticData::get().value.dungeonInit));
    for (const char* name : {"btnSearch", "btnGet", "ItemGet", "proStair"})
        EXPECT_TRUE(shown(d, name)) << name;
    for (const char* name : {"btnSneak", "btnDownStair", "btnAction", "Panel_5", "btnList"})
        EXPECT_FALSE(shown(d, name)) << name;

    uncover(ctr::dungeon::kReward);
    const auto& texts = *staticData::get().value.dungeonRoom.find("reward");
    EXPECT_EQ(textOf(d, "txtDesc"), lang::get(*texts.desc));
    ASSERT_TRUE(shown(d, "btnAction"));
    EXPECT_EQ(textOf(d, "btnAction"), lang::get(*texts.action));
    d.onAction();
    advance(0.5);
    EXPECT_TRUE(main->findDialog(ctr::screens::kVictoryDialog)) << "the chest's loot";
    EXPECT_FALSE(shown(d, "btnAction")) << "the room is gone";
    EXPECT_EQ(textOf(d, "txtDesc"), "");
    main->closeAllDialog();
    advance(0.5);

    // The dungeon's loot box: Get moves what fits and tells of the rest.
    save().box["bag"].things.clear();
    give("dungeon_register", "wood", 3);
    d.onGet();
    EXPECT_EQ(held("bag", "wood"), 3);
    EXPECT_TRUE(save().box["dungeon_register"].things.empty());
    auto& bag = save().box["bag"];
    while (static_cast<int>(bag.things.size()) < bag.size)
        bag.things.push_back({"knife", 1, mdl::nextSeq(save()), {}});
    give("dungeon_register", "stone", 1);
    d.onGet();
    EXPECT_EQ(keys("dungeon_register"), std::vector<std::string>{"stone"});
    EXPECT_EQ(toasts().back(), message("bagfull"));

    // The floor's exploration over its most.
    save().dungeon.stairData[1] = 22.5;
    event::dispatch(::event::onDungeonData);
    EXPECT_FLOAT_EQ(d.ui<engine::ui::LoadingBar>("proStair")->percent(), 50);
}

}  // namespace
