// The game in its desktop window on the dummy driver, through the window's own loop and event
// queue: the close button's save, and the mouse wheel over a list.

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/init/GameWindow.h"
#include "app/models/gameData/SaveStore.h"
#include "app/views/Success/SuccessView.h"
#include "engine/core/Director.h"
#include "engine/sdl/SdlApp.h"
#include "engine/ui/ListView.h"
#include "support/screens/FlowStage.h"

namespace {

using flow_test::kFade;

class GameWindowTest : public flow_test::FlowStage {
protected:
    void SetUp() override {
        FlowStage::SetUp();
        continueStoredGame();
    }
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    static SDL_Event quit() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        return e;
    }
    // The window pixel over a design point (540 x 960 pixels for the design size, y down).
    static SDL_Point pixelOf(engine::Vec2 design) {
        const engine::Size visible = engine::director().visibleSize();
        return {static_cast<int>(design.x * 540 / visible.width),
                static_cast<int>(960 - design.y * 960 / visible.height)};
    }
};

TEST_F(GameWindowTest, TheCloseButtonSavesAtHomeAndAwayAsksFirstAndKeepsTheLastSave) {
    struct Case {
        const char* where;
        int closes;  // close button presses before the window goes
        int storedDay;
    };
    for (const Case& c : {Case{"home", 1, 7}, Case{"forest", 2, 7}}) {
        SCOPED_TRACE(c.where);
        mdl::current().place.curCity = c.where;
        mdl::current().time.day = c.where == std::string("home") ? 7 : 9;  // done since the last save
        engine::SdlApp window;
        ASSERT_TRUE(window.open());
        for (int i = 0; i < c.closes; ++i) push(quit());
        EXPECT_EQ(app::runGameWindow(window), 0);
        mdl::GameSave stored;
        ASSERT_TRUE(mdl::load(stored));
        EXPECT_EQ(stored.time.day, c.storedDay);
        advance(kFade);
    }
}

TEST_F(GameWindowTest, TheWheelScrollsTheListUnderThePointerAndNothingElse) {
    tap(*util::getScene()->ui("btnAchievement"));
    auto* achievements = dialog<views::SuccessView>("Success.SuccessView");
    ASSERT_NE(achievements, nullptr);
    advance(2);  // the rows come one a frame
    auto* list = achievements->ui<engine::ui::ListView>("List");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->innerContainerSize().height, list->contentSize().height) << "a list that scrolls";
    const float top = list->innerContainerPosition().y;

    auto wheelAt = [&](SDL_Point at) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = -1;  // towards the player: further down the rows
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        e.wheel.mouseX = at.x;
        e.wheel.mouseY = at.y;
        push(e);
    };
    engine::SdlApp window;
    ASSERT_TRUE(window.open());
    // Over the screen's title, outside the list, the list stays; over the list it scrolls.
    wheelAt(pixelOf(centreOf(*achievements->ui("Text_13"))));
    float afterOutside = -1;
    engine::Node& scene = util::getScene()->node();
    scene.scheduleOnce(0.3, [&] {
        afterOutside = list->innerContainerPosition().y;
        wheelAt(pixelOf(centreOf(*list)));
    });
    scene.scheduleOnce(0.8, [] { engine::director().requestExit(); });
    EXPECT_EQ(app::runGameWindow(window), 0);
    EXPECT_EQ(afterOutside, top);
    EXPECT_GT(list->innerContainerPosition().y, top) << "the rows moved up";
}

}  // namespace
