// The standard animations, frame events, playClose and event listening.

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "packages/mvc/Errors.h"
#include "packages/mvc/ViewBase.h"
#include "support/ViewStage.h"

using engine::director;
using mvc::Resource;

namespace {

// Events of these tests: one with a number, one with nothing.
constexpr engine::EventId<int> kCount{"count"};

// Event methods of every accepted form, and of a wrong payload.
struct Forms : mvc::ViewBase {
    void number(int) {}
    void numberRef(const int&) {}
    void full(engine::EventCustom&, const int&) {}
    void bare() {}
    void withEvent(engine::EventCustom&) {}
    void text(const std::string&) {}
};
template <class P, class M>
concept Hears = requires(Forms& view, M method) {
    // True when the call compiles, so the refused forms can be tested below without breaking the
    // build. This works only as long as addEvent refuses a method in its declaration, not in its
    // body.
    view.addEvent(engine::EventId<P>{"x"}, method);
};
static_assert(Hears<int, decltype(&Forms::number)> && Hears<int, decltype(&Forms::numberRef)> &&
              Hears<int, decltype(&Forms::full)>);
static_assert(Hears<void, decltype(&Forms::bare)> && Hears<void, decltype(&Forms::withEvent)>);
// A method without a payload parameter is refused for an event that carries one, just as a method
// that expects a payload is refused for an event without one.
static_assert(!Hears<int, decltype(&Forms::text)> && !Hears<std::string, decltype(&Forms::number)> &&
              !Hears<void, decltype(&Forms::number)> && !Hears<int, decltype(&Forms::bare)>);

class AnimatedView : public mvc::ViewBase {
public:
    // The default layout; the tests often pass another one to open() to get other ranges with the
    // same class.
    static constexpr Resource<AnimatedView> RESOURCE_FILENAME{"Views.ShowLoop"};
};

// Frame events: onFly and onEnd have methods, onLost has none.
class FlyingView : public mvc::ViewBase {
public:
    static constexpr Resource<FlyingView> RESOURCE_FILENAME{"Views.Frames"};
    // onLost is left out on purpose, so the timeline meets an event that has no method here.
    static void describe(mvc::Methods<FlyingView> m) { m.add(WH_FRAME(onFly), WH_FRAME(onEnd)); }
    std::vector<std::pair<std::string, int>> frames;
    engine::Node* flyNode = nullptr;
    std::vector<int> payloads;
    int enters = 0, exits = 0;
    // Called by the test before the view is on stage, to show that registering alone doesn't
    // deliver events.
    void listenToCounts() { addEvent(kCount, &FlyingView::onCount); }

protected:
    void onEnterView() override { ++enters; }
    void onExitView() override { ++exits; }

private:
    void onFly(engine::Node* node, int frame) {
        flyNode = node;
        frames.emplace_back("onFly", frame);
    }
    void onEnd(engine::Node*, int frame) { frames.emplace_back("onEnd", frame); }
    void onCount(engine::EventCustom& event, const int& count) {
        payloads.push_back(count);
        event.stopPropagation();
    }
};

// The same timeline without an onEnd method.
class EndlessView : public mvc::ViewBase {
public:
    static constexpr Resource<EndlessView> RESOURCE_FILENAME{"Views.Frames"};
    static void describe(mvc::Methods<EndlessView> m) { m.add(WH_FRAME(onFly)); }

private:
    void onFly(engine::Node*, int) {}
};

class AnimationTest : public testing_support::ViewStage {
protected:
    void SetUp() override {
        // The base class prepares the stage first, since makeApp() and the scene come from it.
        ViewStage::SetUp();
        mvc::ViewRegistry screens;
        screens.add<AnimatedView>("app.views.Test.Animated")
            .add<FlyingView>("app.views.Test.Flying")
            .add<EndlessView>("app.views.Test.Endless");
        makeApp(std::move(screens));
    }

    // After this the scene holds the view as well, so a test may drop the returned pointer and
    // keep a weak one to see when the view is closed.
    std::shared_ptr<mvc::View> open(const std::string& screen,
                                    const std::optional<std::string>& layout = {}) {
        auto view = app->createView(screen, layout);
        scene->addChild(view->nodePtr());
        return view;
    }
    static engine::layout::Timeline& timeline(mvc::View& view) { return *view.getResourceUI()->animation(); }
};

TEST_F(AnimationTest, ShowPlaysFirstElseLoopLoopsElseNothing) {
    struct Case {
        const char* layout;
        const char* range;
        bool playing;
    };
    const Case cases[] = {
        {"Views.ShowLoop", "show", true},
        {"Views.Loop", "loop", true},
        {"Views.Still", "", false},
    };
    for (const auto& c : cases) {
        auto view = open("Test.Animated", c.layout);
        EXPECT_EQ(timeline(*view).currentRange(), c.range) << c.layout;
        EXPECT_EQ(timeline(*view).isPlaying(), c.playing) << c.layout;
        EXPECT_EQ(view->isAnimationRunning(), c.playing) << c.layout;
    }
    auto looping = open("Test.Animated", "Views.Loop");
    // Runs on for 45 frames to show that the loop range repeats instead of stopping at its end.
    director().stepFrames(45);
    EXPECT_TRUE(timeline(*looping).isPlaying());
}

TEST_F(AnimationTest, RunAnimationStartsTheTimelineOnce) {
    auto view = open("Test.Animated", "Views.Still");
    view->runAnimation();
    view->runAnimation();
    EXPECT_TRUE(view->isAnimationRunning());
    // The layout has no range that plays by itself, so the test adds one long enough not to end
    // within the steps below.
    timeline(*view).addRange({"spin", 0, 100});
    view->play("spin", false);
    view->runAnimation();
    director().stepFrames(10);
    // Ten frames of stepping must move the timeline by ten. If each of the three runAnimation()
    // calls had started it again, it would advance several times per frame or jump back.
    EXPECT_NEAR(timeline(*view).currentFrame(), 10, 0.01);
}

TEST_F(AnimationTest, FrameEventsCallTheirMethodsAndOnEndCloses) {
    // The returned pointer is dropped at once and the scene alone keeps the view alive, so the
    // weak pointer expires as soon as the view is closed.
    std::weak_ptr<mvc::View> weak = open("Test.Flying");
    auto* flying = dynamic_cast<FlyingView*>(weak.lock().get());
    flying->play("fly");
    director().stepFrames(11);
    // One call only, with the frame of the event (5), although eleven frames have gone by.
    EXPECT_EQ(flying->frames, (std::vector<std::pair<std::string, int>>{{"onFly", 5}}));
    EXPECT_EQ(flying->flyNode, flying->ui("spark"));
    // An event without a method is printed and the timeline plays on.
    EXPECT_TRUE(printed("Frame Event onLostnot find!"));
    // This step reaches onEnd and destroys the view, so the raw pointer flying must not be used
    // after it.
    director().stepFrames(1);
    EXPECT_TRUE(weak.expired());  // closed at once after onEnd, without a close animation
}

TEST_F(AnimationTest, AnOnEndWithoutAMethodDoesNotClose) {
    auto view = open("Test.Endless");
    view->play("fly");
    director().stepFrames(20);
    EXPECT_TRUE(printed("Frame Event onEndnot find!"));
    // The missing method is only reported, and the view stays in the scene after the range has
    // ended.
    EXPECT_EQ(view->node().parent(), scene.get());
}

TEST_F(AnimationTest, PlayCloseWaitsForTheCloseRangeOrClosesAtOnce) {
    // "close" over frames 12 to 24: 0.2 s.
    auto dialog = open("Test.Animated", "Views.Dialog");
    timeline(*dialog).addRange({"close", 12, 24});
    std::weak_ptr<mvc::View> weak = dialog;
    // The test's own pointer has to go, or the weak one could not expire when the view closes.
    dialog.reset();
    weak.lock()->playClose();
    EXPECT_EQ(timeline(*weak.lock()).currentRange(), "close");
    // The range is 12 frames long: after 11 the view must still be there, and the next step closes
    // it.
    director().stepFrames(11);
    EXPECT_FALSE(weak.expired());
    director().stepFrames(1);
    EXPECT_TRUE(weak.expired());

    std::weak_ptr<mvc::View> still = open("Test.Animated", "Views.Still");
    // There is no close range to wait for, so the view is gone when the call returns.
    still.lock()->playClose();
    EXPECT_TRUE(still.expired());
}

TEST_F(AnimationTest, APendingCloseEndsWithItsView) {
    auto view = open("Test.Animated", "Views.Dialog");
    view->playClose();
    view->node().removeFromParent();  // gone before the close delay is due
    int closes = 0;
    // Set after the removal, so it counts only a close that happens later.
    view->closeCallback = [&] { ++closes; };
    // Back on stage, where a close left over from before the removal would have the chance to run
    // in the frames below.
    scene->addChild(view->nodePtr());
    director().stepFrames(30);
    EXPECT_EQ(closes, 0);
}

TEST_F(AnimationTest, EventsReachTheViewOnlyWhileItIsOnStage) {
    auto view = app->createViewAs<FlyingView>("Test.Flying");
    view->listenToCounts();
    // The method is registered but the view is not on stage, so the 1 is lost; it is not kept for
    // later.
    director().events().dispatch(kCount.name, 1);
    scene->addChild(view);
    director().events().dispatch(kCount.name, 2);
    EXPECT_EQ(view->payloads, std::vector<int>{2});
    EXPECT_EQ(view->enters, 1);
    // Taken off with false, and the registration survives: after the view is added again it hears
    // the 4 without a second listenToCounts().
    view->node().removeFromParent(false);
    director().events().dispatch(kCount.name, 3);
    EXPECT_EQ(view->exits, 1);
    scene->addChild(view);
    director().events().dispatch(kCount.name, 4);
    // The 3 was sent while the view was off stage and is missing, like the 1.
    EXPECT_EQ(view->payloads, (std::vector<int>{2, 4}));
    std::weak_ptr<FlyingView> weak = view;
    view->close();
    // close() releases the scene's hold and this the test's, so the view is destroyed; its
    // listener must be gone too, or a later event would call into a dead view.
    view.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(director().events().listenerCount(kCount.name), 0u);
}

}  // namespace
