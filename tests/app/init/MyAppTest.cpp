// The game's application: registered with util before its first scene, and the
// start-up's report when the cover screen is missing.

#include <gtest/gtest.h>

#include "app/MyApp.h"
#include "app/init/Modules.h"
#include "app/util/util.h"
#include "engine/core/Director.h"
#include "packages/mvc/Errors.h"
#include "packages/mvc/ViewBase.h"
#include "support/ViewStage.h"

namespace {

// A first scene that looks for the application while it is built.
class CoverScene : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<CoverScene> RESOURCE_FILENAME{"Views.Scene"};
    // Stays null unless onCreate() runs and finds a registered application.
    mvc::AppBase* appSeen = nullptr;

protected:
    void onCreate() override { appSeen = util::getApp(); }
};

class MyAppTest : public testing_support::ViewStage {
protected:
    void SetUp() override {
        ViewStage::SetUp();
        app::loadModules();
    }
};

TEST_F(MyAppTest, TheFirstSceneReachesTheApplicationWhileItIsBuilt) {
    mvc::ViewRegistry screens;
    screens.add<CoverScene>("app.scenes.CoverScene");
    // The constructor itself registers the application, which is why getApp() already answers
    // before run() builds any scene.
    auto game = std::make_unique<app::MyApp>(std::move(screens));
    EXPECT_EQ(util::getApp(), game.get());
    EXPECT_TRUE(game->customKinds().count("RichText"));
    EXPECT_TRUE(game->customKinds().count("TableView"));
    // The cast gives null if run() returned some other view, and the assertion then stops the test
    // before cover is used.
    auto cover = std::dynamic_pointer_cast<CoverScene>(game->run());
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->appSeen, game.get());
    EXPECT_EQ(engine::director().runningScene()->name(), "CoverScene");
    // The cover is still held here, so it is the end of the application alone that must clear
    // getApp(); otherwise callers would be left with a dangling pointer.
    game.reset();
    EXPECT_EQ(util::getApp(), nullptr);
}

TEST_F(MyAppTest, WithoutTheCoverTheStartUpReportsTheMissingScreen) {
    app::MyApp game{mvc::ViewRegistry{}};
    try {
        game.run();
        // Reached only if run() returns normally: a missing first screen must throw ViewNotFound,
        // not yield an empty view.
        FAIL() << "no screen was registered";
    } catch (const mvc::ViewNotFound& e) {
        EXPECT_STREQ(
            e.what(),
            "AppBase:createView() - not found view \"CoverScene\" in search paths \"app.views,app.scenes\"");
    }
}

}  // namespace
