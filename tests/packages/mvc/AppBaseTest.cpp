// Screen creation by name, its errors, and scene switching.

#include <gtest/gtest.h>

#include <functional>

#include "packages/mvc/Errors.h"
#include "packages/mvc/ViewBase.h"
#include "support/ViewStage.h"

using engine::director;
using mvc::Resource;

namespace {

// Builds apps from small registries of view classes and checks what they answer when asked for a
// screen. A class is registered under a full dotted name such as app.scenes.CoverScene; the app is
// asked for CoverScene and puts its view roots in front, app.views before app.scenes by default.
// The registry is moved into makeApp, so it has to be filled first. Failures are compared by their
// exact text through thrown. The later tests enter scenes, where the app, the new view and the
// director's running scene have to agree.
class CoverScene : public mvc::ViewBase {
public:
    static constexpr Resource<CoverScene> RESOURCE_FILENAME{"Views.Scene"};
};

// The same screen name under the views root, to show the search order.
class CoverView : public mvc::ViewBase {
public:
    // The tests tell the two layouts apart by their nodes: Views.Scene has a "bar", Views.Still
    // has a "label" and no "bar".
    static constexpr Resource<CoverView> RESOURCE_FILENAME{"Views.Still"};
};

// Derives from a view class but names no layout of its own.
class PlainScene : public CoverScene {};

class BrokenView : public mvc::ViewBase {
public:
    static constexpr Resource<BrokenView> RESOURCE_FILENAME{"Views.Broken"};
};

// Differs from BrokenView only in its base class, so a differing error prefix can come only from
// the base.
class BrokenCell : public mvc::LayoutBase {
public:
    static constexpr Resource<BrokenCell> RESOURCE_FILENAME{"Views.Broken"};
};

// Its layout embeds the screen Test.Nowhere, which the test using it leaves unregistered.
class HostView : public mvc::ViewBase {
public:
    static constexpr Resource<HostView> RESOURCE_FILENAME{"Views.Embedding"};
};

class Cell : public mvc::LayoutBase {
public:
    static constexpr Resource<Cell> RESOURCE_FILENAME{"Views.Cell"};
};

// Records what its construction could see of the application.
class WatchingScene : public mvc::ViewBase {
public:
    static constexpr Resource<WatchingScene> RESOURCE_FILENAME{"Views.Scene"};
    mvc::View* sceneDuringCreate = nullptr;
    // Needed beside the pointer: a null sceneDuringCreate could mean either that there was no
    // scene or that onCreate never ran.
    bool created = false;

protected:
    void onCreate() override {
        created = true;
        sceneDuringCreate = getScene();
    }
};

class AppBaseTest : public testing_support::ViewStage {
protected:
    // Turns a ViewError into its text so that a whole message can be compared. Any other exception
    // type passes through and fails the test; the fixed answer for no exception matches none of
    // the expected messages.
    static std::string thrown(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const mvc::ViewError& e) {
            return e.what();
        }
        return "(nothing thrown)";
    }
};

TEST_F(AppBaseTest, FindsAScreenUnderTheLaterRootSilently) {
    mvc::ViewRegistry screens;
    screens.add<CoverScene>("app.scenes.CoverScene");
    makeApp(std::move(screens));
    auto view = app->createView("CoverScene");
    ASSERT_TRUE(view);
    EXPECT_TRUE(dynamic_cast<CoverScene*>(view.get()));
    EXPECT_EQ(view->getName(), "CoverScene");
    // The miss under app.views, which is tried first, must not be reported. The streamed front()
    // is evaluated only when the check fails, so it is not called on an empty console.
    EXPECT_TRUE(console.empty()) << console.front();
}

TEST_F(AppBaseTest, SearchesTheRootsInOrder) {
    mvc::ViewRegistry screens;
    // The app.scenes entry is added first on purpose: the order of the roots decides, not the
    // order of registration.
    screens.add<CoverScene>("app.scenes.CoverScene").add<CoverView>("app.views.CoverScene");
    makeApp(std::move(screens));
    EXPECT_TRUE(app->createViewAs<CoverView>("CoverScene"));
}

TEST_F(AppBaseTest, AMissingScreenNamesEveryRootInOrder) {
    makeApp({});
    EXPECT_EQ(
        thrown([&] { app->createView("Dialog.Nowhere"); }),
        "AppBase:createView() - not found view \"Dialog.Nowhere\" in search paths \"app.views,app.scenes\"");
}

TEST_F(AppBaseTest, ASingleRootOverrideSearchesOnlyThatRoot) {
    mvc::ViewRegistry screens;
    screens.add<CoverView>("app.views.CoverScene");
    // A single string replaces the default list of roots instead of extending it, and the config
    // holds it as a list of one. The screen exists under app.views, so finding it would show that
    // the default root was still searched.
    makeApp(std::move(screens), {.viewsRoot = std::string("app.scenes"), .defaultSceneName = {}});
    EXPECT_EQ(app->config().viewsRoot, std::vector<std::string>{"app.scenes"});
    EXPECT_EQ(thrown([&] { app->createView("CoverScene"); }),
              "AppBase:createView() - not found view \"CoverScene\" in search paths \"app.scenes\"");
}

TEST_F(AppBaseTest, ALayoutThatCannotBeBuiltFailsWithTheBasesPrefix) {
    mvc::ViewRegistry screens;
    screens.add<BrokenView>("app.views.Test.Broken").add<BrokenCell>("app.views.Test.BrokenCell");
    makeApp(std::move(screens));
    EXPECT_EQ(thrown([&] { app->createView("Test.Broken"); }),
              "ViewBase:createResourceNode() - load resouce node from file \"Views.Broken\" failed");
    EXPECT_EQ(thrown([&] { app->createView("Test.BrokenCell"); }),
              "LayoutBase:createResourceNode() - load resouce node from file \"Views.Broken\" failed");
    // The layout given in the call wins over the class's own Views.Broken, and the error names the
    // one that was tried.
    EXPECT_EQ(thrown([&] { app->createView("Test.Broken", "Views.Missing"); }),
              "ViewBase:createResourceNode() - load resouce node from file \"Views.Missing\" failed");
}

TEST_F(AppBaseTest, AnEmbeddedScreenThatIsMissingFailsTheHostWithItsOwnError) {
    mvc::ViewRegistry screens;
    screens.add<HostView>("app.views.Test.Host");
    makeApp(std::move(screens));
    // The error of the inner screen comes out unchanged: it names Test.Nowhere and not the host or
    // its layout.
    EXPECT_EQ(
        thrown([&] { app->createView("Test.Host"); }),
        "AppBase:createView() - not found view \"Test.Nowhere\" in search paths \"app.views,app.scenes\"");
}

TEST_F(AppBaseTest, TheLayoutComesFromTheOverrideOrTheClassItself) {
    mvc::ViewRegistry screens;
    screens.add<CoverScene>("app.scenes.CoverScene").add<PlainScene>("app.scenes.PlainScene");
    makeApp(std::move(screens));

    auto own = app->createView("CoverScene");
    ASSERT_TRUE(own->getResourceUI());
    EXPECT_TRUE(own->ui("bar"));
    auto other = app->createView("CoverScene", "Views.Still");
    EXPECT_TRUE(other->ui("label"));
    EXPECT_FALSE(other->ui("bar"));
    // The base's RESOURCE_FILENAME is not inherited: no layout at all.
    auto plain = app->createView("PlainScene");
    EXPECT_FALSE(plain->getResourceUI());
    // Asking a view without a layout for a node answers null; it does not throw.
    EXPECT_FALSE(plain->ui("bar"));
}

TEST_F(AppBaseTest, ALayoutViewTakesItsRootsSize) {
    mvc::ViewRegistry screens;
    screens.add<Cell>("app.views.Bag.Cell");
    makeApp(std::move(screens));
    auto cell = app->createViewAs<Cell>("Bag.Cell");
    ASSERT_TRUE(cell);
    // The size comes from the layout's root node, 200 by 120, and not from the visible size as it
    // does for an entered scene.
    EXPECT_EQ(cell->contentSize(), (engine::Size{200, 120}));
    EXPECT_EQ(cell->getResourceUI()->root()->parent(), cell.get());
}

TEST_F(AppBaseTest, EnteringASceneSizesItToTheVisibleSizeAndRemembersIt) {
    mvc::ViewRegistry screens;
    screens.add<CoverScene>("app.scenes.CoverScene");
    makeApp(std::move(screens));
    // Set before run, because the scene takes its size when it is entered.
    director().setVisibleSize({1080, 2160});
    EXPECT_EQ(app->getScene(), nullptr);

    auto view = app->run();
    EXPECT_EQ(app->getScene(), view.get());
    EXPECT_EQ(app->scenesEntered, 1);
    engine::Node* running = director().runningScene();
    ASSERT_TRUE(running);
    EXPECT_EQ(running->name(), "CoverScene");
    EXPECT_EQ(view->node().parent(), running);
    EXPECT_TRUE(view->node().isRunning());
    EXPECT_EQ(view->getResourceUI()->root()->contentSize(), (engine::Size{1080, 2160}));
    engine::Node* bar = view->ui("bar");
    // The bar follows the visible height: 216 is a tenth of 2160, and its y of 1944 is 2160 - 216,
    // which leaves it the top tenth.
    EXPECT_EQ(bar->contentSize(), (engine::Size{1080, 216}));
    EXPECT_FLOAT_EQ(bar->position().y, 1944);
}

TEST_F(AppBaseTest, EnteringTheSameSceneAgainMakesAFreshViewAndDropsTheFirst) {
    mvc::ViewRegistry screens;
    screens.add<CoverScene>("app.scenes.CoverScene");
    makeApp(std::move(screens));
    // Held weakly, so that the test itself does not keep the first view alive. Its release is
    // checked only after the director has made a step.
    std::weak_ptr<mvc::View> first = app->enterScene("CoverScene");
    auto second = app->enterScene("CoverScene");
    EXPECT_NE(first.lock(), second);
    EXPECT_EQ(app->getScene(), second.get());
    director().step();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(app->scenesEntered, 2);
}

TEST_F(AppBaseTest, ASceneSeesThePreviousSceneWhileItIsBuilt) {
    mvc::ViewRegistry screens;
    screens.add<WatchingScene>("app.scenes.Watch");
    makeApp(std::move(screens));
    auto first = std::dynamic_pointer_cast<WatchingScene>(app->enterScene("Watch"));
    ASSERT_TRUE(first && first->created);
    EXPECT_EQ(first->sceneDuringCreate, nullptr);
    auto second = std::dynamic_pointer_cast<WatchingScene>(app->enterScene("Watch"));
    // While the second view runs onCreate, the app's scene is still the first; it changes only
    // after the new view is built. Holding first keeps its address valid for the comparison.
    EXPECT_EQ(second->sceneDuringCreate, first.get());
}

TEST_F(AppBaseTest, AFailedSceneLeavesTheRunningSceneAlone) {
    makeApp({});
    engine::Node* before = director().runningScene();
    // With an empty registry the default scene cannot be found. The error must come before any
    // switch, so both the director's scene and the app's own stay as they were.
    EXPECT_THROW(app->run(), mvc::ViewNotFound);
    EXPECT_EQ(director().runningScene(), before);
    EXPECT_EQ(app->getScene(), nullptr);
}

TEST(ViewRegistry, RefusesAModuleRegisteredTwice) {
    mvc::ViewRegistry screens;
    screens.add<CoverScene>("app.scenes.CoverScene");
    // The class differs but the name is the same: a second registration throws and does not
    // replace the first.
    EXPECT_THROW(screens.add<CoverView>("app.scenes.CoverScene"), std::invalid_argument);
}

}  // namespace
