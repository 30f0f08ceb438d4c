// The view pool: reuse only after a clean-up pass, per screen and layout.

#include <gtest/gtest.h>

#include "UtilViewStage.h"
#include "app/util/event.h"
#include "app/util/smart.h"
#include "engine/core/Director.h"

using engine::director;

namespace {

// A cell that listens to one event from its creation, as the game's cells do.
class BagItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<BagItem> RESOURCE_FILENAME{"Views.Cell"};
    int heard = 0;

protected:
    // Subscribes at creation, not on being placed, so the tests can see whether the subscription
    // survives leaving the stage and being handed out again.
    void onCreate() override { addEvent(event::onItemChange, &BagItem::onItemChange); }

private:
    void onItemChange() { ++heard; }
};

class SmartTest : public util_test::UtilViewStage {
protected:
    void SetUp() override {
        UtilViewStage::SetUp();
        smart::setup();
        mvc::ViewRegistry screens;
        screens.add<BagItem>("app.views.Bag.BagItem");
        start(std::move(screens));
        bag = engine::Node::create();
        // The bag hangs in the scene, so a cell added to it is on stage.
        app->getScene()->node().addChild(bag);
    }
    void TearDown() override {
        // Comes before the base teardown, so the pools are reset while util still has its
        // application.
        smart::setup();
        UtilViewStage::TearDown();
    }

    // A cell from the pool, placed in the bag; answers its address only.
    mvc::View* take(const std::optional<std::string>& layout = std::nullopt) {
        // This shared pointer ends with the call. Were it returned, a caller keeping it would hold
        // the cell in use, and no clean-up could free it.
        std::shared_ptr<mvc::View> view = smart::createView("Bag.BagItem", layout);
        bag->addChild(view->nodePtr());
        return view.get();
    }
    static void aSecond() { director().stepFrames(60); }

    engine::Node::Ptr bag;
};

TEST_F(SmartTest, ARemovedCellComesBackOnlyAfterTheCleanUp) {
    mvc::View* first = take();
    bag->removeAllChildren();
    mvc::View* second = take();
    EXPECT_NE(first, second) << "removed but not yet collected";
    smart::Pool& pool = smart::getPool("Bag.BagItem");
    // The first cell still counts as used although it has left the bag: only a pass moves it to
    // the free ones.
    EXPECT_EQ(pool.usedCount(), 2u);

    aSecond();
    EXPECT_EQ(pool.freeCount(), 1u);
    EXPECT_EQ(take(), first);
    EXPECT_EQ(pool.freeCount(), 0u);
    // The pass freed the first cell and take() claimed it again, so with the second that makes 2
    // used and 0 free.
    EXPECT_EQ(pool.usedCount(), 2u);
    EXPECT_EQ(second->node().parent(), bag.get());
}

TEST_F(SmartTest, ACellBackOnStageHearsItsEventsOnceAgain) {
    auto* cell = dynamic_cast<BagItem*>(take());
    ASSERT_TRUE(cell);
    event::dispatch(event::onItemChange);
    EXPECT_EQ(cell->heard, 1);
    bag->removeAllChildren();
    event::dispatch(event::onItemChange);
    EXPECT_EQ(cell->heard, 1) << "off stage it hears nothing";
    aSecond();
    ASSERT_EQ(take(), cell);
    event::dispatch(event::onItemChange);
    EXPECT_EQ(cell->heard, 2) << "handed out again and back on stage";
    // No frames run between removal and adding, so no clean-up pass comes in between.
    cell->node().removeFromParent();
    bag->addChild(cell->nodePtr());
    event::dispatch(event::onItemChange);
    EXPECT_EQ(cell->heard, 3) << "moved from one container to another, heard once";
}

TEST_F(SmartTest, ACellHeldElsewhereStaysInUse) {
    std::shared_ptr<mvc::View> kept = smart::createView("Bag.BagItem");
    // The cell was never placed in a container; the pointer held here is enough to keep it from
    // being freed.
    aSecond();
    EXPECT_EQ(smart::getPool("Bag.BagItem").freeCount(), 0u);
    EXPECT_NE(smart::createView("Bag.BagItem"), kept);
}

TEST_F(SmartTest, PoolsWithAndWithoutALayoutNeverShare) {
    mvc::View* own = take();
    mvc::View* other = take("Views.Still");
    EXPECT_TRUE(other->ui("label"));
    bag->removeAllChildren();
    aSecond();
    EXPECT_EQ(take("Views.Still"), other);
    // The one free cell of this layout went out on the line before, so this is a new one, and it
    // must have the layout too.
    EXPECT_EQ(take("Views.Still")->ui("label") != nullptr, true);
    EXPECT_EQ(take(), own);
    EXPECT_EQ(&smart::getPool("Bag.BagItem"), &smart::getPool("Bag.BagItem", std::nullopt));
    EXPECT_NE(&smart::getPool("Bag.BagItem"), &smart::getPool("Bag.BagItem", "Views.Still"));
}

TEST_F(SmartTest, TheCleanUpStopsWhenAllAreFreeAndStartsAgain) {
    smart::Pool& pool = smart::getPool("Bag.BagItem");
    take();
    EXPECT_TRUE(pool.isGCPending());
    aSecond();
    EXPECT_TRUE(pool.isGCPending()) << "still in use: another pass a second later";
    bag->removeAllChildren();
    // This pass finds the last cell free and schedules no successor; taking a cell then starts the
    // passes again.
    aSecond();
    EXPECT_EQ(pool.freeCount(), 1u);
    EXPECT_FALSE(pool.isGCPending());
    take();
    EXPECT_TRUE(pool.isGCPending());
}

TEST_F(SmartTest, ANewSceneGetsItsOwnCleanUp) {
    smart::Pool& pool = smart::getPool("Bag.BagItem");
    std::shared_ptr<mvc::View> cell = smart::createView("Bag.BagItem");
    app->enterScene("Test.Scene");  // drops the pending pass
    EXPECT_FALSE(pool.isGCPending());
    // Nothing holds the cell any more, so it could be collected, yet it stays counted as used
    // until a pass runs.
    cell.reset();
    aSecond();
    EXPECT_EQ(pool.freeCount(), 0u) << "no pass ran on the new scene";
    // Creating a view starts the clean-up on the new scene. The new view is held by next, so the
    // pass frees just the old cell: 1.
    auto next = smart::createView("Bag.BagItem");
    EXPECT_TRUE(pool.isGCPending());
    aSecond();
    EXPECT_EQ(pool.freeCount(), 1u);
}

}  // namespace
