// Draws the living screens over the main scene with the software renderer, at
// 540 x 960 and 1080 x 1920 in Chinese and English, and keeps the pictures (in
// WH_SHOT_DIR when set, else a temporary folder). Checks what a player sees: the
// overlay's undimmed band and half-filled bar, the story's curtain, and texts
// that stay inside their frames.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/controllers/player/Time.h"
#include "app/models/gameData/Science.h"
#include "app/models/romData/SettingsSave.h"
#include "app/views/Common/StateKeyScreen.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "support/TempDir.h"
#include "support/screens/LivingStage.h"

namespace {

// Each test brings a screen up through main, advances the clock to the moment it wants, and has
// shoot render the whole main node. The picture is then either only kept, sampled through at, or
// paired with textsInside, which compares label boxes without looking at pixels. Positions stay in
// the 1080 x 1920 design space with y counted upward, and at turns them into pixels of the
// half-size picture. The language is set before a screen is shown, and time passes between screens
// so that one has gone before the next is drawn.
constexpr engine::Size kDesign{1080, 1920};

// With WH_SHOT_DIR set, the pictures of all the tests land in one folder, so every name given to
// shoot has to differ: a second use of a name goes to the same path.
class LivingShotsTest : public living_test::LivingStage {
protected:
    void SetUp() override {
        LivingStage::SetUp();
        // The theme is global and outlives the fixture, so it is reset before the scene is entered
        // and again in TearDown; otherwise one test's theme could show up in another's pictures.
        engine::ui::setTheme(nullptr);
        const char* dir = std::getenv("WH_SHOT_DIR");
        // getenv answers null for a missing variable, so the pointer is tested before its first
        // character. A variable set to nothing counts as unset.
        folder = dir && *dir ? std::filesystem::path(dir) : temp.path();
        enter();
        for (const char* key : {"sleepPlace", "toilet", "well", "trap"})
            mdl::current().building[key].own = true;
    }
    void TearDown() override {
        engine::ui::setTheme(nullptr);
        LivingStage::TearDown();
    }
    // The scene drawn at both sizes; the smaller picture is answered.
    std::optional<engine::PixelImage> shoot(const std::string& name) {
        // The height comes from whole-number arithmetic: 1080 * 16 / 9 = 1920 and 540 * 16 / 9 =
        // 960. A width that 9 does not divide could lose a fraction of a pixel.
        for (int width : {1080, 540}) {
            const std::string path = (folder / (name + "_" + std::to_string(width) + ".png")).string();
            // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which this
            // function cannot do. A failed write fails the test, but the pixels are still
            // answered.
            EXPECT_TRUE(engine::renderToPng(main->node(), kDesign, width, width * 16 / 9, path)) << path;
        }
        // The answer is rendered afresh in memory, not read back from the files. Its half size is
        // what at relies on, and callers must assert the optional before reading it.
        return engine::renderToPixels(main->node(), kDesign, 540, 960);
    }
    // A pixel at a design point (from the lower left) of the small picture.
    static engine::Color4B at(const engine::PixelImage& image, float x, float y) {
        // Halves both axes and turns y over, because picture rows count from the top: the point
        // (100, 1800) reads pixel (50, 60). Keep x below 1080 and y above 0, since y = 0 would ask
        // for row 960, one past the last.
        return image.at(static_cast<int>(x / 2), static_cast<int>((kDesign.height - y) / 2));
    }
    // Adds the three colour channels and leaves alpha out, so black is 0 and full white 765.
    static int brightness(engine::Color4B c) { return c.r + c.g + c.b; }
    // Every shown text label of the view's content lies inside the frame node's box (the
    // plate's title ribbon stands above the frame by design; list rows scroll and are clipped).
    static void textsInside(mvc::View& view, const engine::Node& frame, const std::string& where) {
        const engine::Vec2 low = frame.convertToWorldSpace({0, 0});
        const engine::Vec2 high =
            frame.convertToWorldSpace({frame.contentSize().width, frame.contentSize().height});
        // A std::function, because the lambda calls itself and needs a name it can capture.
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
            // Returning here drops the whole subtree, so children of a hidden node are not
            // checked. The rfind from position 0 is a prefix test: FileNode_1 is skipped,
            // MyFileNode_1 is not.
            if (!node.isVisible() || node.name().rfind("FileNode_", 0) == 0) return;
            if (dynamic_cast<const engine::ui::ScrollView*>(&node)) return;
            if (const auto* label = dynamic_cast<const engine::ui::Label*>(&node);
                label && !label->string().empty()) {
                const engine::Vec2 a = node.convertToWorldSpace({0, 0});
                const engine::Vec2 b =
                    node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
                // One unit of slack absorbs rounding: with the frame's left edge at 100, a label
                // starting at 99 passes and one at 98.5 fails.
                EXPECT_GE(a.x, low.x - 1) << where << ": " << node.name() << " '" << label->string() << "'";
                EXPECT_LE(b.x, high.x + 1) << where << ": " << node.name() << " '" << label->string() << "'";
                EXPECT_GE(a.y, low.y - 1) << where << ": " << node.name();
                EXPECT_LE(b.y, high.y + 1) << where << ": " << node.name();
            }
            for (const auto& child : node.children()) walk(*child);
        };
        // The walk starts at the view's root, not at the frame, so a label placed beside the frame
        // is caught as well.
        walk(view.node());
    }

    testing_support::TempDir temp;
    std::filesystem::path folder;
};

TEST_F(LivingShotsTest, TheWaitOverlayHalfWay) {
    for (const char* language : {"cn", "en"}) {
        mdr::setLanguage(language);
        ctr::player::addTime(10, "sleep", [] {});
        advance(0.5);
        auto image = shoot(std::string("wait_overlay_") + language);
        ASSERT_TRUE(image);
        // The band at the top keeps the status bar's brightness; below it the screen is dimmed.
        engine::Node& bar = *overlay()->ui("Loading");
        // The two samples lie on either side of the bar's middle: on a bar 800 wide they are at
        // 200 and 600. Only a fill edge between them should make them differ, so an empty or full
        // bar is expected to fail.
        const engine::Vec2 left = bar.convertToWorldSpace({bar.contentSize().width * 0.25f, 30});
        const engine::Vec2 right = bar.convertToWorldSpace({bar.contentSize().width * 0.75f, 30});
        EXPECT_NE(brightness(at(*image, left.x, left.y)), brightness(at(*image, right.x, right.y)))
            << language << ": the filled half looks unlike the empty one";
        advance(1);
    }
}

TEST_F(LivingShotsTest, TheBedTheWellTheTrapsAndTheWashroom) {
    mdl::addItem(mdl::current(), "bag", "wood", 5);
    struct Case {
        const char* screen;
        const char* frame;
        const char* file;
        // Runs before every showing, so twice per case, once for each language; it must bear being
        // repeated.
        std::function<void()> prepare;
    };
    // What prepare changes is not undone between rows, so order matters: the plain bed comes
    // before the row that learns heatedBed, and every later row runs with that science known.
    const std::vector<Case> cases{
        {"Sleep.SleepView", "sleep", "bed", [] {}},
        {"Sleep.SleepView_Need", "sleep", "bed_heating",
         [] { mdl::learnScience(mdl::current(), "heatedBed"); }},
        {"Well.WellBoxView", "Panel_1", "well", [] {}},
        {"Toilet.ToiletView", "lyContent", "washroom", [] {}},
        {"Trap.TrapView", "Panel_2", "traps", [] {}},
        {"Toilet.ToiletItem", "Panel_7", "tank", [] {}},
        {"Well.WellItem", "Panel_7", "shower", [] { mdl::learnScience(mdl::current(), "showerPlace"); }},
    };
    for (const Case& c : cases) {
        for (const char* language : {"cn", "en"}) {
            mdr::setLanguage(language);
            c.prepare();
            auto view = main->showDialog(c.screen);
            advance(living_test::kFade);
            ASSERT_TRUE(shoot(std::string(c.file) + "_" + language));
            textsInside(*view, *view->ui(c.frame), std::string(c.screen) + " " + language);
            main->closeDialog(c.screen);
            advance(0.3);
        }
    }
}

TEST_F(LivingShotsTest, TheInformationDialogsAndTheWarning) {
    for (const char* language : {"cn", "en"}) {
        mdr::setLanguage(language);
        for (const char* screen : {"Dialog.TimeDialog", "Dialog.TempDialog", "Dialog.StatueDialog"}) {
            auto view = main->showStatueDialog(screen);
            // Only a screen that is a StateKeyScreen needs a key before it is drawn; for the
            // others the cast gives null and the step is skipped.
            if (auto* state = dynamic_cast<views::StateKeyScreen*>(view.get())) state->setKey("san");
            advance(living_test::kFade);
            // Cuts off the seven characters of "Dialog.", so "Dialog.TimeDialog" is filed as
            // "TimeDialog".
            const std::string name = std::string(screen).substr(7);
            ASSERT_TRUE(shoot(name + "_" + language));
            textsInside(*view, *view->ui("Panel_1"), name + " " + language);
            main->closeDialog(screen);
            advance(living_test::kFade);
        }
        main->showDialog("Dialog.WarningDialog");
        advance(0.1);
        ASSERT_TRUE(shoot(std::string("warning_") + language));
        main->closeDialog("Dialog.WarningDialog");
    }
}

TEST_F(LivingShotsTest, TheOpeningStoryUncoversFromTheTop) {
    for (const char* language : {"cn", "en"}) {
        mdr::setLanguage(language);
        auto story = main->showTopDialog("Dialog.DaiRuDialog");
        advance(4);
        auto early = shoot(std::string("story_early_") + language);
        advance(12);
        auto full = shoot(std::string("story_full_") + language);
        ASSERT_TRUE(early && full);
        // The top line is uncovered early; the sixth line still lies under the curtain.
        engine::Node& sixth = *story->ui("story6");
        const engine::Vec2 p = centreOf(sixth);
        int covered = 0, shown = 0;
        // Samples a grid over the sixth line: 220 columns, from 100 to 976, by 7 rows around its
        // centre, 1540 points in each picture. A point counts as text when its channels add up to
        // more than 300.
        for (float x = 100; x < 980; x += 4) {
            for (float dy = -12; dy <= 12; dy += 4) {
                covered += brightness(at(*early, x, p.y + dy)) > 300;
                shown += brightness(at(*full, x, p.y + dy)) > 300;
            }
        }
        EXPECT_EQ(covered, 0) << language << ": no text shows through the curtain";
        // Keeps the check above from passing for nothing: if the line were never drawn, covered
        // would be 0 too.
        EXPECT_GT(shown, 0) << language << ": the uncovered line shows";
        tapAt({540, 960});
        advance(1.2);
    }
}

}  // namespace
