// The fly-to-bag flight on a running game: cells of other boxes take their
// stack's record on `onItemChange` and a copy of them flies to the bottom centre
// of the screen; the queue does not keep what no cell can take.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/effect/Effect.h"
#include "app/controllers/player/Items.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/tempData/TempData.h"
#include "app/util/event.h"
#include "engine/core/Director.h"
#include "support/game/GameDriver.h"

namespace {

using game_support::GameDriver;
namespace effect = ctr::effect;

constexpr const char* kCopyName = "flyingCopy";
constexpr float kCellSize = 100;

// A cell of a box other than the bag, as the item cells behave: before refreshing on
// `onItemChange` it offers its stack for the flight.
struct Cell {
    engine::Node::Ptr node = engine::Node::create();
    std::string key;
    // Empty for a stack without a sequence number, which no record can be matched to.
    std::optional<int64_t> seq;
    int flights = 0;
};

class FlyToBagTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.startNewGame("Ann", "hunter");
        // Keeps the listener that clears hopeless records from the queue, so that TearDown can
        // remove it and it does not stay on into the next test.
        pruning_ = effect::setup();
    }
    void TearDown() override { ::event::remove(pruning_); }

    engine::Node& stage() { return game.scene().node(); }

    // A cell at the position of the scene, showing the stack of `box` at `pos`.
    std::shared_ptr<Cell> cellOf(const std::string& box, int pos, engine::Vec2 at) {
        auto cell = std::make_shared<Cell>();
        // Positions count from 1. Key and number are copied out here because the stack may have
        // left the box by the time the cell makes its offer.
        const mdl::ItemStack& stack = *mdl::getItemByPos(game.save(), box, pos)->stack;
        cell->key = stack.key;
        cell->seq = stack.seq;
        cell->node->setContentSize({kCellSize, kCellSize});
        cell->node->setPosition(at);
        stage().addChild(cell->node);
        // The listener belongs to the cell's node, which the cell itself owns. A shared pointer in
        // it would close a ring and keep both alive forever, and the stage may hold the node
        // longer than the test holds the cell.
        std::weak_ptr<Cell> weak = cell;
        ::event::addNodeEvent(
            ::event::onItemChange,
            [weak](engine::EventCustom&) {
                auto self = weak.lock();
                if (!self) return;
                // The last member builds the copy, named so that copies() can tell it from the
                // other children of the stage.
                effect::FlyCell offer{self->key, self->seq, self->node.get(), [] {
                                          auto copy = engine::Node::create();
                                          copy->setName(kCopyName);
                                          copy->setContentSize({kCellSize, kCellSize});
                                          return copy;
                                      }};
                // The answer says whether a record was taken, so flights counts accepted offers
                // and not events.
                if (effect::moveItem(offer)) ++self->flights;
            },
            cell->node.get());
        return cell;
    }
    // The pointers do not own the nodes: a copy goes away on arrival, so they must not be used
    // after that.
    std::vector<engine::Node*> copies() {
        std::vector<engine::Node*> out;
        for (const auto& child : stage().children()) {
            if (child->name() == kCopyName) out.push_back(child.get());
        }
        return out;
    }
    const std::vector<mdt::MoveEntry>& queue() { return mdt::data().move; }

    GameDriver game;

private:
    ::event::Listener pruning_;
};

// The whole stack leaves the bin, yet its cell still knows key and number and can claim the record
// during the same move.
TEST_F(FlyToBagTest, AStackMovedFromTheBinFliesFromItsCellToTheBottomCentre) {
    mdl::addItem(game.save(), "bigBox", "wood", 5);
    auto cell = cellOf("bigBox", 1, {300, 700});
    ASSERT_TRUE(ctr::player::moveItem("bigBox", "bag", 1));
    EXPECT_EQ(cell->flights, 1);
    ASSERT_EQ(copies().size(), 1u);
    engine::Node* copy = copies().front();
    EXPECT_FLOAT_EQ(copy->position().x, 300);
    EXPECT_FLOAT_EQ(copy->position().y, 700);

    // The copy is still flying after 0.15 seconds and gone after 0.35 in all.
    game.advance(0.15);
    EXPECT_LT(copy->position().y, 700) << "on its way";
    game.advance(0.2);
    EXPECT_TRUE(copies().empty()) << "removed on arrival";
    EXPECT_TRUE(queue().empty());
}

TEST_F(FlyToBagTest, TheFlightEndsAtTheBottomCentreOfTheScreen) {
    mdl::addItem(game.save(), "bigBox", "wood", 5);
    auto cell = cellOf("bigBox", 1, {300, 700});
    ASSERT_TRUE(ctr::player::moveItem("bigBox", "bag", 1));
    ASSERT_EQ(copies().size(), 1u);
    // Holds the copy by a shared pointer, so that its position can still be read if the stage has
    // already let it go.
    engine::Node::Ptr copy = copies().front()->shared_from_this();
    game.advance(effect::kFlySeconds - 1.0 / 60);
    const float width = engine::director().visibleSize().width;
    // The position is the copy's left edge, so centring takes off its width first: a screen 640
    // wide would give (640 - 100) / 2 = 270. The margin of 40 covers the way left in the last
    // frame.
    EXPECT_NEAR(copy->position().x, (width - kCellSize) / 2, 40);
    EXPECT_NEAR(copy->position().y, 0, 40);
}

// Only 2 of the 5 pieces move, so the stack stays in the bin and a cell may still appear for it.
// The record has to outlast the move and be taken on the next change.
TEST_F(FlyToBagTest, ARecordWaitsForALaterCellOfItsStack) {
    mdl::addItem(game.save(), "bigBox", "wood", 5);
    ASSERT_TRUE(ctr::player::moveItem("bigBox", "bag", 1, 2.0));
    EXPECT_EQ(queue().size(), 1u) << "the bin still shows that stack, so its record stays";
    auto cell = cellOf("bigBox", 1, {100, 100});
    ::event::dispatch(::event::onItemChange);
    EXPECT_EQ(cell->flights, 1);
    EXPECT_TRUE(queue().empty());
}

// One change hands a cell one record at most, even when two of its stack are waiting. The third
// change finds the queue used up, so the count stays at 2.
TEST_F(FlyToBagTest, TwoRecordsOfOneStackFlyOnTwoChangesOneEach) {
    mdl::addItem(game.save(), "bigBox", "wood", 5);
    ASSERT_TRUE(ctr::player::moveItem("bigBox", "bag", 1, 1.0, true));
    ASSERT_TRUE(ctr::player::moveItem("bigBox", "bag", 1, 1.0, true));
    auto cell = cellOf("bigBox", 1, {100, 100});
    ::event::dispatch(::event::onItemChange);
    EXPECT_EQ(cell->flights, 1);
    EXPECT_EQ(copies().size(), 1u);
    ::event::dispatch(::event::onItemChange);
    EXPECT_EQ(cell->flights, 2);
    ::event::dispatch(::event::onItemChange);
    EXPECT_EQ(cell->flights, 2) << "nothing left for it";
}

TEST_F(FlyToBagTest, ABagCellNeverFlies) {
    mdl::addItem(game.save(), "bag", "wood", 5);
    // The added stack comes last in the bag, so the size of the box is its position.
    auto bagCell = cellOf("bag", static_cast<int>(game.save().box["bag"].things.size()), {100, 100});
    ASSERT_TRUE(
        ctr::player::moveItem("bag", "bigBox", static_cast<int>(game.save().box["bag"].things.size())));
    EXPECT_EQ(bagCell->flights, 0) << "moves out of the bag queue nothing";
    EXPECT_TRUE(copies().empty());
}

TEST_F(FlyToBagTest, MovesNoCellShowedDoNotPileUp) {
    // The well's water comes from the new-game preset without a sequence number; the bin's
    // stacks leave whole. Neither can ever be matched by a cell.
    mdl::addItem(game.save(), "bigBox", "wood", 5);
    // Once the wood has left whole, the stone moves up to position 1, which is why both moves
    // below name the same position.
    mdl::addItem(game.save(), "bigBox", "stone", 5);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(ctr::player::moveItem("well", "bag", 1, 1.0));
        EXPECT_TRUE(queue().empty()) << "round " << round;
    }
    ASSERT_TRUE(ctr::player::moveItem("bigBox", "bag", 1));
    ASSERT_TRUE(ctr::player::moveItem("bigBox", "bag", 1));
    EXPECT_TRUE(queue().empty());
    EXPECT_TRUE(copies().empty());
}

// The callback must not come at 0.25 of 0.5 seconds, must come once by 0.55, and must not repeat
// when more time passes.
TEST_F(FlyToBagTest, MoveToArrivesThenCallsBackOnce) {
    auto node = engine::Node::create();
    node->setPosition(0, 0);
    stage().addChild(node);
    int arrived = 0;
    effect::moveTo(*node, 0.5, {200, 400}, [&arrived] { ++arrived; });
    game.advance(0.25);
    EXPECT_EQ(arrived, 0);
    game.advance(0.3);
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(node->position().x, 200);
    EXPECT_FLOAT_EQ(node->position().y, 400);
    game.advance(0.5);
    EXPECT_EQ(arrived, 1);

    effect::moveTo(*node, 0.2, {0, 0});
    game.advance(0.25);
    EXPECT_FLOAT_EQ(node->position().x, 0) << "without a callback it only moves";
}

}  // namespace
