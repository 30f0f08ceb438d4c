/*
 * Feeds touches and keys straight into the director's input and checks which listeners answer. A
 * touch is offered from the front-most node backwards when it begins; a listener that returns true
 * claims it and receives its later phases. Each test records the answers as text in events, or in
 * a list of keys.
 */
#include "engine/core/Director.h"
#include "support/StageFixture.h"

using namespace engine;
using testing_support::StageFixture;

class InputTest : public StageFixture {
protected:
    // A touch listener on n that claims touches on its rectangle and records phases.
    TouchListenerPtr touchable(const Node::Ptr& n, bool swallow = true) {
        auto l = std::make_shared<TouchListener>();
        l->swallow = swallow;
        Node* raw = n.get();
        l->onBegan = [this, raw](const Touch& t) {
            // Returning false leaves the touch unclaimed, so listeners further back are asked. The
            // rectangle is tested only here; moves and ends are recorded wherever they fall.
            if (!raw->hitTest(t.location)) return false;
            events.push_back(raw->name() + " began");
            return true;
        };
        l->onMoved = [this, raw](const Touch&) { events.push_back(raw->name() + " moved"); };
        l->onEnded = [this, raw](const Touch&) { events.push_back(raw->name() + " ended"); };
        return director().input().addTouchListener(l, raw);
    }
    void tap(Vec2 p) {
        director().input().touch(TouchPhase::Began, 0, p);
        director().input().touch(TouchPhase::Ended, 0, p);
    }
    std::vector<std::string> events;
};

TEST_F(InputTest, FrontMostClaimsAndSwallows) {
    auto back = box(scene, "back", {0, 0, 500, 500});
    auto front = box(scene, "front", {100, 100, 100, 100}, 5);
    touchable(back);
    touchable(front);
    // (150, 150) lies in both rectangles, so only z order and swallowing keep back from answering.
    tap({150, 150});
    EXPECT_EQ(events, (std::vector<std::string>{"front began", "front ended"}));
    events.clear();
    tap({400, 400});  // outside front: back gets it
    EXPECT_EQ(events, (std::vector<std::string>{"back began", "back ended"}));
}

TEST_F(InputTest, NonSwallowingListenerLetsTheTouchThrough) {
    auto back = box(scene, "back", {0, 0, 500, 500});
    auto front = box(scene, "front", {0, 0, 500, 500}, 5);
    touchable(back);
    touchable(front, false);
    director().input().touch(TouchPhase::Began, 0, {10, 10});
    director().input().touch(TouchPhase::Moved, 0, {20, 20});
    // Both listeners claimed the touch, so both get the move, front first.
    EXPECT_EQ(events, (std::vector<std::string>{"front began", "back began", "front moved", "back moved"}));
}

TEST_F(InputTest, HiddenNodesTakeNoTouchButTransparentOnesDo) {
    auto parent = box(scene, "parent", {0, 0, 500, 500});
    auto hiddenChild = box(parent, "hidden", {0, 0, 500, 500}, 5);
    touchable(hiddenChild);
    touchable(parent);
    // Zero opacity does not count as hidden: parent still claims the tap, while its invisible
    // child in front is passed over.
    parent->setOpacity(0);
    hiddenChild->setVisible(false);
    tap({10, 10});
    EXPECT_EQ(events, (std::vector<std::string>{"parent began", "parent ended"}));

    events.clear();
    hiddenChild->setVisible(true);
    parent->setVisible(false);  // hides the whole subtree
    tap({10, 10});
    EXPECT_TRUE(events.empty());
}

TEST_F(InputTest, MovesAndEndsGoToTheClaimerOnlyAndSurviveItsRemoval) {
    auto a = box(scene, "a", {0, 0, 100, 100});
    auto b = box(scene, "b", {200, 0, 100, 100});
    touchable(a);
    touchable(b);
    director().input().touch(TouchPhase::Began, 0, {50, 50});
    // The finger is now over b, yet the move belongs to a, which claimed the touch.
    director().input().touch(TouchPhase::Moved, 0, {250, 50});
    a->removeFromParent();
    // With the claimer gone the end goes to nobody; it is not handed to b, although it falls on
    // b's rectangle.
    director().input().touch(TouchPhase::Ended, 0, {250, 50});
    EXPECT_EQ(events, (std::vector<std::string>{"a began", "a moved"}));
}

TEST_F(InputTest, KeysReachTheSceneListener) {
    std::vector<Key> keys;
    auto l = std::make_shared<KeyListener>();
    l->onPressed = [&](Key k) { keys.push_back(k); };
    director().input().addKeyListener(l, scene.get());
    director().input().key(Key::Back);
    director().input().key(Key::F2);
    director().replaceScene(Node::create());
    // The fixture still holds the old scene, so it is the replacement, effective without a step,
    // that silences the listener.
    director().input().key(Key::Back);
    EXPECT_EQ(keys, (std::vector<Key>{Key::Back, Key::F2}));
}
