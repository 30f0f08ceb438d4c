// Opens every registered screen of the game in a running game's main scene (a scene by entering
// it), in Chinese and English, lets it settle and draws it with the software renderer at 540x960
// and 1080x1920. Fails on a screen that cannot be made or drawn, on a text that leaves its box or
// runs into another (laid out with the real font), on a warning or an error on the console, on a
// node a view asks its layout for that the layout lacks or holds twice, and on a registered screen
// left unopened. Pictures go to WH_SHOT_DIR when it is set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/init/Screens.h"
#include "app/models/romData/SettingsSave.h"
#include "engine/base/Log.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Theme.h"
#include "packages/mvc/LayoutUi.h"
#include "support/TextFit.h"
#include "support/screens/FlowStage.h"

namespace {

// The module names' roots: a scene is entered, any other screen opened as a top dialog.
constexpr std::string_view kScenes = "app.scenes.";
constexpr std::string_view kViews = "app.views.";

// Nodes some layouts of a class lack by design: the class asks for them and goes without.
const std::set<std::string> kOptionalNodes = {
    // The claimed stamp: only the achievement page's gift cells (Bag.SuccessItem) have one.
    "Bag.BagItem: no node \"complete_1\"",
    // The building tiles' own layouts carry the name and the picture; the plain tile has neither.
    "Home.HomeItem: no node \"Name\"",
    "Home.HomeItem: no node \"Icon\"",
    // The facility texts serve plates with and without a name line.
    "Well.WellItem: no node \"Name\"",
    "Toilet.ToiletItem: no node \"Name\"",
    // The recipe rows' shared base: the altar's rows have no description.
    "Magic.MagicItem: no node \"Desc\"",
};
// What a widget opened on its own says of the user data its host's layout gives it.
const std::set<std::string> kAloneWarnings = {
    "Common.PlayerState: embedded without a state key in its user data",
};

// Texts a screen opened on its own shows only so: an effect chip's layout sample, which play always
// replaces through the chip fillers, which fit it.
const std::set<std::string> kAloneSpills = {
    "Common.ItemType: richText 'Temperature +10' runs out of Panel_4, 150 wide",
};

struct Size {
    int width;
    int height;
};
constexpr Size kSizes[] = {{540, 960}, {1080, 1920}};

// How often a name occurs in a view's own tree (the insides of embedded views are theirs).
int occurrences(const engine::Node& node, const std::string& name, bool root = true) {
    int found = node.name() == name ? 1 : 0;
    if (!root && dynamic_cast<const mvc::View*>(&node)) return found;
    for (const auto& child : node.children()) found += occurrences(*child, name, false);
    return found;
}

// The names the view addressed that its own tree holds more than once (the first found would be
// an accident of the tree's order).
std::vector<std::string> ambiguous(mvc::View& view) {
    std::vector<std::string> out;
    if (const mvc::LayoutUi* layout = view.getResourceUI())
        for (const std::string& name : layout->foundNames())
            if (occurrences(view.node(), name) > 1) out.push_back(name);
    return out;
}

class AllScreensTest : public flow_test::FlowStage, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        FlowStage::SetUp();
        engine::ui::setTheme(nullptr);  // the game's theme, read from res/
        engine::log::setLevel(engine::log::Level::Debug);
        engine::log::setSink([this](engine::log::Level level, std::string_view line) {
            const std::string text(line);
            if (kOptionalNodes.contains(text) || kAloneWarnings.contains(text)) return;
            const bool miss = text.find(": no node \"") != std::string::npos;
            if (level >= engine::log::Level::Warn || miss) faults.push_back(text);
        });
        const char* dir = std::getenv("WH_SHOT_DIR");
        if (dir && *dir) shots = dir;
    }
    void TearDown() override {
        engine::log::setLevel(engine::log::Level::Info);
        engine::ui::setTheme(nullptr);
        FlowStage::TearDown();
    }

    // The running scene drawn at each size (kept in WH_SHOT_DIR when set); false when a drawing fails.
    bool draw(const std::string& screen) {
        bool drawn = true;
        for (const Size& size : kSizes) {
            if (!shots.empty()) {
                const std::string file =
                    GetParam() + std::string("_") + std::to_string(size.width) + "_" + screen + ".png";
                drawn &= engine::renderSceneToPng(size.width, size.height, (shots / file).string());
            } else {
                drawn &= engine::renderToPixels(*engine::director().runningScene(), {1080, 1920}, size.width,
                                                size.height)
                             .has_value();
            }
        }
        return drawn;
    }

    const testing_support::RealFontMetrics metrics;  // the lines measured are the lines drawn
    std::vector<std::string> faults;  // console warnings, errors and missing nodes since the last screen
    std::filesystem::path shots;
};

TEST_P(AllScreensTest, EveryRegisteredScreenOpensAndDrawsAtBothSizes) {
    makeGame();
    startGame();
    mdr::setLanguage(GetParam());
    const std::vector<std::string> registered = app::screens().names();
    int opened = 0;
    for (const std::string& module : registered) {
        SCOPED_TRACE(module);
        const bool scene = module.starts_with(kScenes);
        ASSERT_TRUE(scene || module.starts_with(kViews)) << "a module outside the views roots";
        const std::string screen = module.substr(scene ? kScenes.size() : kViews.size());
        app->enterScene(scene ? screen : "MainScene");
        advance(0.5);
        faults.clear();
        std::shared_ptr<mvc::View> dialog;
        mvc::View* view = util::getScene();
        try {
            if (!scene) {
                auto* host = ctr::screens::host();
                ASSERT_NE(host, nullptr);
                dialog = host->showTopDialog(screen);
                view = dialog.get();
            }
            advance(0.5);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "cannot be opened: " << e.what();
            continue;
        }
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(draw(screen));
        for (const std::string& spill : testing_support::textSpills(view->node(), screen))
            if (!kAloneSpills.contains(spill)) ADD_FAILURE() << spill;
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        EXPECT_TRUE(ambiguous(*view).empty())
            << "names held twice: " << ::testing::PrintToString(ambiguous(*view));
        ++opened;
    }
    std::cout << "opened " << opened << " of " << registered.size() << " registered screens in " << GetParam()
              << " at 540x960 and 1080x1920\n";
    EXPECT_EQ(opened, static_cast<int>(registered.size())) << "registered screens left unopened";
}

INSTANTIATE_TEST_SUITE_P(Languages, AllScreensTest, ::testing::Values("cn", "en"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
