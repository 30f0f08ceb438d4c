// Draws the settings dialog over the cover, the achievement screen with rows
// and gifts, and the ranking with rows, at the small and the large phone size in
// cn and en (kept in WH_SHOT_DIR when set, else a temporary folder). Each shows
// more than its backdrop and keeps its controls inside the screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/controllers/remind/Rules.h"
#include "app/controllers/screens/RankingClient.h"
#include "app/models/achievement/Claims.h"
#include "app/models/achievement/Progress.h"
#include "app/views/Common/Remind.h"
#include "app/views/Common/WidgetSeams.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Theme.h"
#include "support/TempDir.h"
#include "support/screens/FlowStage.h"

namespace {

// Answers every page with ten rows at once, one of them with a name too long for its box and one
// without an area.
class TenRows : public ctr::screens::RankingClient {
public:
    void getrank(int begin, int, PageReply reply) override {
        ctr::screens::RankPage page;
        for (int i = 0; i < 10; ++i)
            page.rows.push_back({i == 2  ? "A wanderer of the long northern road past the frozen lakes"
                                 : i % 2 ? "Lone Wanderer"
                                         : "独行的阿山",
                                 begin + i, 49 + 13 * i, i == 4 ? "" : "CN"});
        page.received = page.rows.size();
        page.own = ctr::screens::RankRow{"Ann", 57, 30, ""};
        reply(std::move(page));
    }
};

class LastingShotsTest : public flow_test::FlowStage {
protected:
    void SetUp() override {
        FlowStage::SetUp();
        engine::ui::setTheme(nullptr);
        ctr::remind::installRules<views::Remind>(views::setRemindRule);  // the badges count as in the game
        const char* dir = std::getenv("WH_SHOT_DIR");
        folder = dir && *dir ? std::filesystem::path(dir) : temp.path();
    }
    void TearDown() override {
        ctr::screens::installRanking(nullptr);
        engine::ui::setTheme(nullptr);
        FlowStage::TearDown();
    }
    // Shoots the running scene at both sizes; answers the fewer colours of the two pictures.
    std::size_t shoot(const std::string& name) {
        std::size_t fewest = SIZE_MAX;
        for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
            const std::string path =
                (folder / (name + "_" + lang::current() + "_" + std::to_string(w) + ".png")).string();
            EXPECT_TRUE(engine::renderSceneToPng(w, h, path)) << path;
            auto image = engine::renderToPixels(*engine::director().runningScene(), {1080, 1920}, w, h);
            std::set<uint32_t> colours;
            if (image)
                for (const auto& p : image->pixels)
                    colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
            fewest = std::min(fewest, colours.size());
        }
        return fewest;
    }
    // Whether the node's box lies inside the design screen.
    static bool onScreen(const engine::Node& node) {
        const auto size = node.contentSize();
        const auto low = node.convertToWorldSpace({0, 0});
        const auto high = node.convertToWorldSpace({size.width, size.height});
        return low.x >= -1 && low.y >= -1 && high.x <= 1081 && high.y <= 1921;
    }

    testing_support::TempDir temp;
    std::filesystem::path folder;
};

TEST_F(LastingShotsTest, SettingsAchievementsAndRanking) {
    ctr::screens::installRanking(std::make_shared<TenRows>());
    for (const char* code : {"cn", "en"}) {
        SCOPED_TRACE(code);
        continueStoredGame();
        mdr::setLanguage(code);
        achievement::complete(mdl::current(), "kill1");
        achievement::complete(mdl::current(), "kill_thief");
        ASSERT_TRUE(achievement::claim(mdl::current(), "kill_thief"));
        achievement::updateProgress(mdl::current(), "kill", 3);

        tap(*util::getScene()->ui("Setting"));
        auto* settings = dialog<mvc::View>("Setting.SettingView");
        ASSERT_NE(settings, nullptr);
        EXPECT_GT(shoot("settings_main"), 50u);
        for (const char* name : {"CheckBox_1", "Button_2", "btnCover", "btnClose"})
            EXPECT_TRUE(onScreen(*settings->ui(name))) << name;
        tap(*settings->ui("btnClose"));

        tap(*util::getScene()->ui("btnAchievement"));
        advance(1);
        auto* success = dialog<mvc::View>("Success.SuccessView");
        ASSERT_NE(success, nullptr);
        EXPECT_GT(shoot("achievements"), 50u);
        for (const char* name : {"List", "LoadingBar_1", "FileNode_1", "FileNode_1_1", "btnClose"})
            EXPECT_TRUE(onScreen(*success->ui(name))) << name;
        tap(*success->ui("btnClose"));

        ctr::player::exitToCover();
        auto ranking = ctr::screens::host()->showTopDialog("Ranking.RankingView");
        advance(1);
        EXPECT_GT(shoot("ranking"), 50u);
        for (const char* name : {"List", "Person", "btnClose"})
            EXPECT_TRUE(onScreen(*ranking->ui(name))) << name;
        TearDown();
        SetUp();
        ctr::screens::installRanking(std::make_shared<TenRows>());
    }
}

}  // namespace
