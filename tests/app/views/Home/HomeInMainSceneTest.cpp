// The first building of a new game through the real main scene and the real
// home, tile and confirmation screens: the main scene shows home, the bed's
// dimmed tile opens its confirmation, the hours pass behind the wait overlay
// (a stand-in until that screen is built) and the tile turns bright.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/controllers/screens/WaitScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/util/EventIds.h"
#include "app/views/Dialog/BuildInformation.h"
#include "app/views/Dialog/UpdateDialog.h"
#include "app/views/Home/HomeItem.h"
#include "app/views/Home/HomeView.h"
#include "engine/base/Resolution.h"
#include "engine/core/Director.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Theme.h"
#include "support/TempDir.h"
#include "support/screens/MainSceneStage.h"

namespace {

using main_scene_test::TestWait;

class HomeInMainSceneTest : public main_scene_test::MainSceneStage {
protected:
    // The game's screens with the wait stand-in in front; the main scene entered.
    // The game's screens with the wait stand-in in front; the main scene entered.
    scenes::MainScene& enterWithWait() {
        return enter(main_scene_test::Confirm::StandIn, main_scene_test::Wait::StandIn);
    }
    // Null when the main area is missing, empty, or has something other than a HomeView as its
    // first child.
    views::HomeView* home() const {
        engine::Node* area = main->ui("Main");
        return area && !area->children().empty()
                   ? dynamic_cast<views::HomeView*>(area->children().front().get())
                   : nullptr;
    }
    // Needs home() to be non-null. Children that are not tiles are skipped, and an unknown key
    // gives null.
    views::HomeItem* tile(const std::string& key) const {
        for (const auto& child : home()->ui("Build")->children()) {
            auto* item = dynamic_cast<views::HomeItem*>(child.get());
            if (item && item->key() == key) return item;
        }
        return nullptr;
    }
    static engine::ui::Button& picture(views::HomeItem& t) { return *t.ui<engine::ui::Button>("Btn"); }
};

TEST_F(HomeInMainSceneTest, ANewGameBuildsItsBedFromTheHomeScreen) {
    scenes::MainScene& scene = enterWithWait();
    advance(0.5);
    ASSERT_NE(home(), nullptr) << "the main scene shows home first";
    // The building layer is scaled from a height of 1300 to the height of the main area, so an
    // area 650 high would give a scale of 0.5.
    EXPECT_FLOAT_EQ(home()->ui("Build")->scaleY(), main->ui("Main")->contentSize().height / 1300);
    views::HomeItem& bed = *tile("sleepPlace");
    EXPECT_TRUE(bed.isVisible());
    EXPECT_FALSE(picture(bed).isBright());
    EXPECT_FALSE(tile("toilet")->isVisible());

    // The item goes straight into the save, so the event has to follow for the tile to show its
    // badge.
    mdl::addItem(mdl::current(), "bag", "bark", 2);
    event::dispatch(event::onItemChange);
    EXPECT_TRUE(bed.ui("Info")->isVisible()) << "its cost is in the bag";

    tap(picture(bed));
    auto* confirm =
        dynamic_cast<views::BuildInformation*>(scene.findDialog(views::BuildInformation::kScreen));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->parent(), scene.ui("DialogTop"));
    advance(0.3);
    // Hour and write count are taken just before the build is confirmed, so the later comparisons
    // cover the build and not what opening the screens did.
    const double hour = mdl::current().time.hour;
    const int writes = store.writes("SAVE_DATA");
    tap(*confirm->ui("btnBuild"));

    auto* wait = dynamic_cast<TestWait*>(scene.findDialog(ctr::screens::kWaitDialog));
    ASSERT_NE(wait, nullptr) << "the hours pass behind the wait overlay";
    EXPECT_EQ(wait->key, "build");
    // Half a second in, the wait is still running; 0.6 s later, at 1.1 s, it has ended. The two
    // checks bracket the moment the tile turns bright.
    advance(0.5);
    EXPECT_FALSE(picture(bed).isBright()) << "still building";
    advance(0.6);
    EXPECT_TRUE(picture(bed).isBright());
    EXPECT_FALSE(bed.ui("Info")->isVisible());
    EXPECT_TRUE(tile("toilet")->isVisible());
    EXPECT_TRUE(tile("makeTable")->isVisible());
    // The bed takes 4 hours, and the clock must move by exactly that much.
    EXPECT_DOUBLE_EQ(mdl::current().time.hour, hour + 4);
    EXPECT_EQ(scene.findDialog(views::BuildInformation::kScreen), nullptr) << "nothing left in front";
    // The write count is compared after a little more time, so a save that follows shortly after
    // the build still counts.
    advance(0.2);
    EXPECT_GT(store.writes("SAVE_DATA"), writes) << "the build is saved";
}

TEST_F(HomeInMainSceneTest, TheLevelUpDialogFillsTheLowerLayerWithItsBodyInTheMiddle) {
    scenes::MainScene& scene = enterWithWait();
    auto* dialog = dynamic_cast<views::UpdateDialog*>(scene.showDialog(views::UpdateDialog::kScreen).get());
    ASSERT_NE(dialog, nullptr);
    // The key selects the building whose upgrade the dialog presents; the layout is measured after
    // it is set.
    dialog->setKey("bigBoxUpdate");
    engine::Node& layer = *scene.ui("DialogBottom");
    EXPECT_EQ(dialog->parent(), &layer);
    EXPECT_FLOAT_EQ(dialog->contentSize().height, layer.contentSize().height);
    EXPECT_FLOAT_EQ(dialog->ui("BG")->contentSize().height, layer.contentSize().height);
    const engine::Node& body = *dialog->ui("Panel_7");
    // Both centres are converted to world space, since the body and the layer have different
    // parents and their own coordinates cannot be compared.
    const engine::Vec2 centre =
        body.convertToWorldSpace({body.contentSize().width / 2, body.contentSize().height / 2});
    const engine::Vec2 middle =
        layer.convertToWorldSpace({layer.contentSize().width / 2, layer.contentSize().height / 2});
    EXPECT_NEAR(centre.x, middle.x, 0.5);
    EXPECT_NEAR(centre.y, middle.y, 0.5);
}

// A window size in pixels and the name of the picture saved for it.
struct Window {
    int w, h;
    const char* file;
};

class HomeAtWindowSize : public HomeInMainSceneTest, public testing::WithParamInterface<Window> {};

// Whatever the window's shape, the whole portrait design shows, scaled to fit: every tile of the
// home and the status bar inside the picture, plain bands beside or below it.
TEST_P(HomeAtWindowSize, TheMainSceneShowsTheWholeHomeUnderItsBars) {
    const Window window = GetParam();
    const engine::Size design = engine::designSizeForWindow(window.w, window.h);
    // Set before the scene is entered, so that the scene is laid out for this design size.
    engine::director().setVisibleSize(design);
    enterWithWait();
    // With all buildings owned, the tiles that start hidden are shown and can be measured too.
    for (auto& [key, state] : mdl::current().building) state.own = true;
    event::dispatch(event::onBuildData);
    advance(0.5);
    const engine::Rect whole{0, 0, design.width, design.height};
    // Tests two opposite corners in world space. Taking the minimum and maximum keeps this right
    // if a scale swaps them, and the half unit of slack lets a node touch the edge: a right side
    // at 1080.3 in a width of 1080 is tested at 1079.8.
    auto inside = [&](engine::Node& node) {
        const engine::Vec2 a = node.convertToWorldSpace({0, 0});
        const engine::Vec2 b =
            node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
        return whole.contains({std::min(a.x, b.x) + 0.5f, std::min(a.y, b.y) + 0.5f}) &&
               whole.contains({std::max(a.x, b.x) - 0.5f, std::max(a.y, b.y) - 0.5f});
    };
    int tiles = 0;
    for (const auto& child : home()->ui("Build")->children()) {
        auto* item = dynamic_cast<views::HomeItem*>(child.get());
        if (!item || !item->isVisible()) continue;
        ++tiles;
        EXPECT_TRUE(inside(picture(*item))) << item->key() << " is cut off";
    }
    // Guards the loop above, which would pass without checking anything if no tile were visible.
    EXPECT_GT(tiles, 10);
    engine::Node& top = *main->ui("Top");
    EXPECT_TRUE(inside(top));
    engine::Node& marquee = *main->ui("ZouMaDeng");
    EXPECT_NEAR(marquee.convertToWorldSpace({0, marquee.contentSize().height}).y, design.height, 1)
        << "the notice strip sits at the top";
    // The bar's upper edge must meet the lower edge of the notice strip, within one unit.
    EXPECT_NEAR(top.convertToWorldSpace({0, top.contentSize().height}).y,
                design.height - marquee.contentSize().height, 1)
        << "the status bar sits right under it, with no band between";

    testing_support::TempDir temp;
    const char* dir = std::getenv("WH_SHOT_DIR");
    // An unset or empty variable falls back to the temporary folder.
    const std::filesystem::path folder = dir && *dir ? std::filesystem::path(dir) : temp.path();
    engine::ui::setTheme(nullptr);
    const std::string path = (folder / window.file).string();
    EXPECT_TRUE(engine::renderSceneToPng(window.w, window.h, path)) << path;
    const auto shot = engine::renderToPixels(*main, design, window.w, window.h);
    engine::ui::setTheme(nullptr);
    ASSERT_TRUE(shot);
    // The design's pixels; everything else is a band, left in the plain background.
    const float scale = std::min(window.w / design.width, window.h / design.height);
    // The picture is centred across the window and starts at its top. With a design of 1080 by
    // 1920 in a 900 by 600 window the scale is 0.3125, so left is 281, right is 618 and bottom is
    // 600: bands at both sides and none below.
    const int left = static_cast<int>((window.w - design.width * scale) / 2);
    const int right = left + static_cast<int>(design.width * scale);
    const int bottom = static_cast<int>(design.height * scale);
    int bandPixels = 0;
    for (int y = 0; y < window.h; ++y) {
        for (int x = 0; x < window.w; ++x) {
            // One pixel of tolerance at the edges absorbs the rounding to whole pixels. With the
            // numbers above, columns 0 to 279 and 619 to 899 count as band.
            if (x >= left - 1 && x <= right && y <= bottom) continue;
            ++bandPixels;
            const engine::Color4B p = shot->at(x, y);
            // Band pixels must be black; alpha is not looked at. ASSERT stops at the first wrong
            // pixel instead of reporting thousands.
            ASSERT_EQ(p.r + p.g + p.b, 0) << "drawn on the band at " << x << "," << y;
        }
    }
    // Also proves the band check ran where it should. At 540 by 960 the picture fills the window
    // and the count is 0; the other two windows must have bands.
    EXPECT_EQ(bandPixels > 0, window.w != 540) << "bands only where the window's shape is not the design's";
}

// One window has the design's shape, one is wider and one is narrower, which covers no bands,
// bands at the sides and a band below.
INSTANTIATE_TEST_SUITE_P(Windows, HomeAtWindowSize,
                         testing::Values(Window{540, 960, "home_in_main_scene.png"},
                                         Window{900, 600, "home_in_main_scene_900x600.png"},
                                         Window{400, 900, "home_in_main_scene_400x900.png"}),
                         [](const auto& info) {
                             // Names the cases by size, such as 900x600. A test name may hold
                             // letters, digits and underscores, so the file name with its dot
                             // would not do.
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
