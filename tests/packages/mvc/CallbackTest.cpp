// Controls wired by a layout call the view's methods by name, with the click
// sound, the node's user data, and the onClose rule.

#include <gtest/gtest.h>

#include "engine/layout/AnimationCompleteSource.h"
#include "packages/mvc/ViewBase.h"
#include "support/ViewStage.h"

using engine::director;
using mvc::Resource;

namespace {

// Taps controls that a layout has wired to method names and checks which method ran, with what
// arguments, and which clicks the app recorded. A view lists its callable methods in describe, and
// a name from the layout is looked up there. DialogView logs its calls as Call values, so a test
// can compare the whole sequence at once. open puts a view on the running scene; tests of closing
// then keep only a weak pointer and step the director, since the scene's reference must be the
// last one for the view to expire.
struct Call {
    std::string method;
    engine::Node* sender;
    // Empty for a plain click. A touch control passes its phase, 0 and then 2 for one tap, and an
    // animation completion passes its track number.
    std::optional<int> kind;
    std::optional<std::string> userData;
    bool operator==(const Call&) const = default;
};

class DialogView : public mvc::ViewBase {
public:
    static constexpr Resource<DialogView> RESOURCE_FILENAME{"Views.Dialog"};
    static void describe(mvc::Methods<DialogView> m) {
        m.add(WH_CALLBACK(onOK), WH_CALLBACK(onPlus), WH_CALLBACK(onClose));
    }
    std::vector<Call> calls;

private:
    // A null data pointer means the control has no user data and is kept as nullopt. Otherwise the
    // string is copied, so the record does not depend on the node's lifetime.
    void record(const char* method, engine::Node* sender, std::optional<int> kind, const std::string* data) {
        calls.push_back({method, sender, kind, data ? std::optional<std::string>(*data) : std::nullopt});
    }
    void onOK(engine::Node* sender, std::optional<int> kind, const std::string* data) {
        record("onOK", sender, kind, data);
    }
    void onPlus(engine::Node* sender, std::optional<int> kind, const std::string* data) {
        record("onPlus", sender, kind, data);
    }
    // Returns nothing, which counts as no objection: the view goes on to close.
    void onClose() { calls.push_back({"onClose", nullptr, std::nullopt, std::nullopt}); }
};

// Keeps itself open: its onClose answers true. Its other methods are its base's.
class StayDialog : public DialogView {
public:
    static constexpr Resource<StayDialog> RESOURCE_FILENAME{"Views.Dialog"};
    static void describe(mvc::Methods<StayDialog> m) {
        // describe is static, so the base's list is not picked up by itself; without this call
        // btnOk would find no onOK. The onClose added afterwards takes the place of the base's.
        DialogView::describe(m);
        m.add(WH_CALLBACK(onClose));
    }
    int closeAsked = 0;

private:
    bool onClose() {
        ++closeAsked;
        return true;
    }
};

// The same layout with no methods at all.
class BareDialog : public mvc::ViewBase {
public:
    static constexpr Resource<BareDialog> RESOURCE_FILENAME{"Views.Dialog"};
};

// A host whose nested plate's close button reaches the host's own onClose.
class PlatedView : public mvc::ViewBase {
public:
    static constexpr Resource<PlatedView> RESOURCE_FILENAME{"Views.Lookup"};
    static void describe(mvc::Methods<PlatedView> m) { m.add(WH_CALLBACK(onClose)); }
    int closes = 0;

private:
    bool onClose() { return ++closes == 1; }  // the first click keeps it, the second closes
};

// Views.Lookup embeds this screen, so it must be registered for PlatedView to be created at all.
class InnerView : public mvc::LayoutBase {
public:
    static constexpr Resource<InnerView> RESOURCE_FILENAME{"Views.Inner"};
};

class CallbackTest : public testing_support::ViewStage {
protected:
    void SetUp() override {
        ViewStage::SetUp();
        mvc::ViewRegistry screens;
        screens.add<DialogView>("app.views.Test.Dialog")
            .add<StayDialog>("app.views.Test.Stay")
            .add<BareDialog>("app.views.Test.Bare")
            .add<PlatedView>("app.views.Test.Plated")
            .add<InnerView>("app.views.Test.Inner");
        makeApp(std::move(screens));
    }

    // A dialog of the screen, shown on the running scene.
    template <class V>
    std::shared_ptr<V> open(const std::string& screen) {
        auto view = app->createViewAs<V>(screen);
        scene->addChild(view);
        return view;
    }

    using Clicks = std::vector<std::pair<std::string, std::string>>;
};

TEST_F(CallbackTest, AClickSoundsThenCallsTheMethodWithTheFirstUserDataEntry) {
    auto dialog = open<DialogView>("Test.Dialog");
    engine::Node* ok = dialog->ui("btnOk");
    engine::Node* home = dialog->ui("btnHome");
    tap(*ok);
    tap(*home);
    // The button without user data gives an empty entry. btnHome gives its first one, and the kind
    // is empty for both because they are clicks.
    EXPECT_EQ(dialog->calls, (std::vector<Call>{{"onOK", ok, std::nullopt, std::nullopt},
                                                {"onOK", home, std::nullopt, "Home.HomeView"}}));
    EXPECT_EQ(app->clicks, (Clicks{{"Test.Dialog", "onOK"}, {"Test.Dialog", "onOK"}}));
}

TEST_F(CallbackTest, ATouchSoundsOnlyWhenItBegins) {
    auto dialog = open<DialogView>("Test.Dialog");
    engine::Node* plus = dialog->ui("btnPlus");
    tap(*plus);
    // One tap calls the method twice, but only the first call, with 0, makes a sound.
    EXPECT_EQ(dialog->calls,
              (std::vector<Call>{{"onPlus", plus, 0, std::nullopt}, {"onPlus", plus, 2, std::nullopt}}));
    EXPECT_EQ(app->clicks, (Clicks{{"Test.Dialog", "onPlus"}}));
}

TEST_F(CallbackTest, AMissingMethodIsReportedWithoutASound) {
    auto dialog = open<DialogView>("Test.Dialog");
    tap(*dialog->ui("btnMissing"));
    EXPECT_TRUE(printed("Dialog Event onNothingnot find!"));
    EXPECT_TRUE(app->clicks.empty());
    EXPECT_TRUE(dialog->calls.empty());
}

TEST_F(CallbackTest, OnCloseWithNoAnswerClosesAfterTheCloseAnimation) {
    // The pointer returned by open is a temporary and is gone after this line, so the scene alone
    // owns the dialog.
    std::weak_ptr<DialogView> weak = open<DialogView>("Test.Dialog");
    int closeCallbacks = 0;
    weak.lock()->closeCallback = [&] { ++closeCallbacks; };
    tap(*weak.lock()->ui("btnClose"));
    ASSERT_EQ(weak.lock()->calls.size(), 1u);
    EXPECT_EQ(weak.lock()->getResourceUI()->animation()->currentRange(), "close");
    director().stepFrames(11);
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(weak.lock()->node().parent(), scene.get());
    director().stepFrames(1);  // 12 frames: 0.2 s
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(closeCallbacks, 1);
    EXPECT_EQ(app->clicks, (Clicks{{"Test.Dialog", "onClose"}}));
}

TEST_F(CallbackTest, OnCloseAnsweringTrueKeepsTheDialogOpen) {
    auto dialog = open<StayDialog>("Test.Stay");
    tap(*dialog->ui("btnClose"));
    // Five times the 12 frames a close takes, so a close that had started would be over by now.
    director().stepFrames(60);
    EXPECT_EQ(dialog->closeAsked, 1);
    EXPECT_EQ(dialog->node().parent(), scene.get());
    EXPECT_EQ(dialog->getResourceUI()->animation()->currentRange(), "show");
    // The base's methods stay reachable.
    tap(*dialog->ui("btnOk"));
    // The one call is onOK: the tap on btnClose went to StayDialog's own onClose, which counts in
    // closeAsked and logs nothing here.
    EXPECT_EQ(dialog->calls.size(), 1u);
}

TEST_F(CallbackTest, AMissingOnCloseStillClosesTheView) {
    std::weak_ptr<BareDialog> weak = open<BareDialog>("Test.Bare");
    tap(*weak.lock()->ui("btnClose"));
    EXPECT_TRUE(printed("Dialog Event onClosenot find!"));
    EXPECT_TRUE(app->clicks.empty());
    director().stepFrames(12);
    EXPECT_TRUE(weak.expired());
}

TEST_F(CallbackTest, AClosingDialogAndTheViewsInsideItIgnoreTheirControls) {
    std::weak_ptr<DialogView> weak = open<DialogView>("Test.Dialog");
    auto outer = weak.lock();
    // A widget view inside the dialog, as a list row or a button strip lies in one.
    auto inner = app->createViewAs<DialogView>("Test.Dialog");
    inner->setPosition(0, 800);  // its buttons clear of the outer ones
    outer->addChild(inner);
    tap(*outer->ui("btnClose"));
    director().stepFrames(6);
    // Mid-fade: OK, the inner widget's OK and a second close answer nothing, and sound nothing.
    tap(*outer->ui("btnOk"));
    tap(*inner->ui("btnOk"));
    tap(*outer->ui("btnClose"));
    // Closing from code is ignored too while a close is under way. Starting over at frame 6 would
    // put the end at frame 18, and the dialog would still be there after the 6 frames stepped
    // below.
    outer->playClose();
    EXPECT_TRUE(outer->isClosing());
    // Nobody closed the inner view itself; it counts as closing because a view around it is.
    EXPECT_TRUE(inner->isClosing());
    EXPECT_EQ(outer->calls.size(), 1u);
    EXPECT_TRUE(inner->calls.empty());
    EXPECT_EQ(app->clicks, (Clicks{{"Test.Dialog", "onClose"}}));
    // The fade was not started over: gone 12 frames after the first tap.
    director().stepFrames(6);
    outer.reset();
    inner.reset();
    EXPECT_TRUE(weak.expired());
}

TEST_F(CallbackTest, AViewPutBackAfterClosingTakesTapsAgain) {
    // A view kept by someone else (the view pool does so) is fresh on its next stage.
    auto dialog = open<DialogView>("Test.Dialog");
    dialog->playClose();
    director().stepFrames(12);
    ASSERT_EQ(dialog->parent(), nullptr);
    // The closing state ends when the view leaves its parent, so it is already cleared before the
    // view is added again.
    EXPECT_FALSE(dialog->isClosing());
    scene->addChild(dialog);
    tap(*dialog->ui("btnOk"));
    EXPECT_EQ(dialog->calls.size(), 1u);
}

TEST_F(CallbackTest, InvokeRunsAnUnwiredHandlerAsAControlWould) {
    std::weak_ptr<DialogView> weak = open<DialogView>("Test.Dialog");
    engine::Node* home = weak.lock()->ui("btnHome");
    weak.lock()->invoke("onOK", home);
    // As with a tap, the user data is read from the node handed in as sender, and the click is
    // recorded.
    EXPECT_EQ(weak.lock()->calls, (std::vector<Call>{{"onOK", home, std::nullopt, "Home.HomeView"}}));
    weak.lock()->invoke("onNothing");
    EXPECT_TRUE(printed("Test.Dialog Event onNothingnot find!"));
    weak.lock()->invoke("onClose");
    weak.lock()->invoke("onOK");
    // The two calls are onOK and onClose. The last onOK came while the view was closing, so it
    // neither ran nor sounded.
    EXPECT_EQ(weak.lock()->calls.size(), 2u);
    EXPECT_EQ(app->clicks, (Clicks{{"Test.Dialog", "onOK"}, {"Test.Dialog", "onClose"}}));
    director().stepFrames(12);
    EXPECT_TRUE(weak.expired());
}

TEST_F(CallbackTest, ANestedPlateCallsTheHostsMethods) {
    std::weak_ptr<PlatedView> weak = open<PlatedView>("Test.Plated");
    engine::Node* button = weak.lock()->ui("btnPlateClose");
    ASSERT_TRUE(button);
    tap(*button);
    // Reaching the view through the weak pointer also shows that the first click, answered with
    // true, left it open.
    EXPECT_EQ(weak.lock()->closes, 1);
    EXPECT_EQ(app->clicks, (Clicks{{"Test.Plated", "onClose"}}));
    tap(*button);
    // No "close" animation: the second answer closes at once.
    EXPECT_TRUE(weak.expired());
}

}  // namespace

namespace {

// A custom node kind that reports animation completions, as the skeletal node does.
class Figure : public engine::Node, public engine::layout::AnimationCompleteSource {
public:
    void setAnimationCompleteListener(Listener listener) override { listener_ = std::move(listener); }
    // Stands in for the end of an animation, with the node itself as the sender. A listener must
    // have been set first, since calling an empty std::function throws.
    void complete(int track) { listener_(this, track); }

private:
    Listener listener_;
};

class FighterView : public mvc::ViewBase {
public:
    static constexpr Resource<FighterView> RESOURCE_FILENAME{"Views.Fighter"};
    // The name has to match the one in the layout letter for letter, because the lookup goes by
    // name.
    static void describe(mvc::Methods<FighterView> m) { m.add(WH_CALLBACK(onHeroAcitonOver)); }
    std::vector<std::optional<int>> tracks;

private:
    void onHeroAcitonOver(engine::Node*, std::optional<int> track, const std::string*) {
        tracks.push_back(track);
    }
};

TEST_F(CallbackTest, AnimationCompletionsReachTheirMethodWithoutASound) {
    mvc::ViewRegistry screens;
    screens.add<FighterView>("app.views.Fight.Fighter");
    makeApp(std::move(screens));
    // Must be in place before the view is created, since the layout's nodes are made during that
    // call.
    app->customKinds()["TestFigure"] = [](const engine::json::Json&,
                                          const engine::layout::CustomNodeContext&) -> engine::Node::Ptr {
        return std::make_shared<Figure>();
    };
    auto view = app->createViewAs<FighterView>("Fight.Fighter");
    auto* hero = view->ui<Figure>("hero");
    ASSERT_TRUE(hero);
    hero->complete(0);
    hero->complete(1);
    EXPECT_EQ(view->tracks, (std::vector<std::optional<int>>{0, 1}));
    EXPECT_TRUE(app->clicks.empty());
}

}  // namespace
