// The show fade takes a dialog's frame plate, with its ribbon, title and close button, and the
// containers nested in its panel from nothing to full strength: at the fade's first frame the
// picture is the one without the plate, at its last it is not.

#include <gtest/gtest.h>

#include <string>

#include "app/controllers/screens/DialogHost.h"
#include "engine/core/Director.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Theme.h"
#include "support/screens/FlowStage.h"

namespace {

namespace scr = ctr::screens;

class FadePlateTest : public flow_test::FlowStage {
protected:
    void SetUp() override {
        FlowStage::SetUp();
        startGame();
        makeGame();
        app->enterScene("MainScene");
        engine::ui::setTheme(nullptr);  // the game's own looks, so plates draw as a player sees them
    }
    void TearDown() override {
        engine::ui::setTheme(nullptr);
        FlowStage::TearDown();
    }
    // The running scene's picture, drawn with the node shown and again with it hidden: whether
    // the node shows in the picture at all.
    static bool shows(engine::Node& node) {
        engine::Node& scene = *engine::director().runningScene();
        const engine::Size design = engine::director().visibleSize();
        const auto with = engine::renderToPixels(scene, design, 270, 480);
        node.setVisible(false);
        const auto without = engine::renderToPixels(scene, design, 270, 480);
        node.setVisible(true);
        EXPECT_TRUE(with && without);
        return with && without && with->pixels != without->pixels;
    }
};

TEST_F(FadePlateTest, TheShowFadeTakesThePlateAndTheNestedContainersFromNothingToFull) {
    struct Case {
        const char* screen;
        const char* panel;  // the node the fade animates
        const char* inner;  // a plate or a container nested in it
    };
    const Case cases[] = {
        {"Dialog.TimeDialog", "Panel_1", "FileNode_2"}, {"Dialog.TimeDialog", "Panel_1", "Panel_13"},
        {"Toilet.ToiletItem", "Panel_7", "FileNode_1"}, {"Toilet.ToiletItem", "Panel_7", "lyMarshGas"},
        {"Dialog.ShopDialog", "Panel_1", "FileNode_1"},
    };
    scr::DialogHost* host = scr::host();
    ASSERT_NE(host, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.inner);
        auto view = host->showDialog(c.screen);
        ASSERT_NE(view, nullptr);
        engine::Node* panel = view->ui(c.panel);
        engine::Node* inner = view->ui(c.inner);
        ASSERT_TRUE(panel && inner);
        ASSERT_TRUE(inner->isVisible());
        // The fade's first frame is applied as the dialog opens.
        EXPECT_EQ(panel->opacity(), 0);
        EXPECT_FALSE(shows(*inner)) << "drawn at full strength at the fade's first frame";
        advance(flow_test::kFade);
        EXPECT_EQ(panel->opacity(), 255);
        EXPECT_TRUE(shows(*inner)) << "shown once the fade is over";
        host->closeAllDialog();
        advance(1);
    }
}

}  // namespace
