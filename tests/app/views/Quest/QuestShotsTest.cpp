// Draws a quest page in Chinese, the camp dialog and the journal's diary with
// the software renderer at both phone sizes, and keeps the pictures (in
// WH_SHOT_DIR when set, else a temporary folder). Each must show its body over
// the dimmed screen, and the page's text must stand out from its plate.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "QuestViewStage.h"
#include "app/controllers/memory/Memory.h"
#include "app/controllers/quest/QuestRules.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Memory/MemoryView.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Theme.h"
#include "support/TempDir.h"

namespace {

namespace scr = ctr::screens;
using quest_view_test::kFade;

struct Size {
    int w, h;
};
// Both sizes have the 9:16 shape of the 1080 by 1920 design, so one scale factor serves both axes:
// 0.5 for the smaller, 1 for the larger.
constexpr Size kSizes[] = {{540, 960}, {1080, 1920}};

class QuestShotsTest : public quest_view_test::QuestViewStage {
protected:
    void SetUp() override {
        QuestViewStage::SetUp();
        engine::ui::setTheme(nullptr);  // the game's theme, read from res/
        const char* dir = std::getenv("WH_SHOT_DIR");
        // A variable that is set but empty counts as unset.
        folder = dir && *dir ? std::filesystem::path(dir) : temp.path();
    }
    void TearDown() override {
        // Undone in reverse order of SetUp: the theme first, then the stage below it.
        engine::ui::setTheme(nullptr);
        QuestViewStage::TearDown();
    }
    // Shoots the running scene at every size; answers the pixels of the larger picture.
    std::optional<engine::PixelImage> shoot(const std::string& name) {
        std::optional<engine::PixelImage> image;
        for (const Size& s : kSizes) {
            const std::string path = (folder / (name + "_" + std::to_string(s.w) + ".png")).string();
            EXPECT_TRUE(engine::renderSceneToPng(s.w, s.h, path)) << path;
            // Drawn a second time into memory for counting colours. Each round overwrites the
            // last, so the larger size has to stay last in kSizes.
            image = engine::renderToPixels(*engine::director().runningScene(), {1080, 1920}, s.w, s.h);
        }
        return image;
    }
    // How many colours the picture holds within a node's box.
    static std::size_t coloursIn(const engine::PixelImage& image, const engine::Node& node) {
        // The box is taken from two opposite corners, which holds for nodes that are neither
        // rotated nor mirrored.
        const auto size = node.contentSize();
        const engine::Vec2 lo = node.convertToWorldSpace({0, 0});
        const engine::Vec2 hi = node.convertToWorldSpace({size.width, size.height});
        const float k = static_cast<float>(image.width) / 1080;
        std::set<uint32_t> colours;
        // World y grows upwards while picture rows count from the top, so the node's upper edge
        // gives the first row. At full size, a node from y 100 to 300 covers rows 1620 up to 1820.
        for (int y = static_cast<int>((1920 - hi.y) * k); y < static_cast<int>((1920 - lo.y) * k); ++y)
            for (int x = static_cast<int>(lo.x * k); x < static_cast<int>(hi.x * k); ++x) {
                // A box may reach past the picture's edge; that part is left out of the count.
                if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
                const auto p = image.at(x, y);
                // Red, green and blue are packed into one number, so two pixels count as one
                // colour only when all three agree.
                colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
            }
        return colours.size();
    }
    // Taps the narrative page on until the screen opens.
    void talkUntil(const char* closing) {
        // Ends when the wanted screen is open, when no narrative page is left to tap, or after
        // twelve taps. It reports nothing itself, so callers check that the screen did open.
        for (int i = 0; i < 12 && !open(closing) && open(scr::kQuestNormal); ++i) {
            tapOn(scr::kQuestNormal, "btnOK");
            game->advance(kFade);
        }
    }

    testing_support::TempDir temp;
    std::filesystem::path folder;
};

TEST_F(QuestShotsTest, AQuestPageInChinese) {
    ctr::quest::begin("tramp_1");
    // Half a second outlasts the fade of about 0.22 seconds, so the picture shows the page at full
    // strength.
    game->advance(0.5);
    auto image = shoot("quest_page_cn");
    ASSERT_TRUE(image);
    mvc::View* page = open(scr::kQuestNormal);
    ASSERT_NE(page, nullptr);
    // Smoothed letter edges bring many shades into a box, so a low count points to text that is
    // missing or hard to tell from its plate. The long page text has to reach a higher count than
    // the short captions.
    EXPECT_GT(coloursIn(*image, *page->ui("Desc")), 20u);
    EXPECT_GT(coloursIn(*image, *page->ui("btnOK")), 10u);
    EXPECT_GT(coloursIn(*image, *page->ui("Text_13")), 10u);

    give("bag", "herb", 1);
    ctr::quest::begin("tramp");
    game->advance(0.5);
    image = shoot("quest_hand_over_cn");
    ASSERT_TRUE(image);
    ASSERT_NE(open(scr::kQuestNeedItemDialog), nullptr);
    EXPECT_GT(coloursIn(*image, *open(scr::kQuestNeedItemDialog)->ui("Require")), 10u);
}

// The whole conversation is played again for each language, so the pages leading to the camp are
// also opened in that language.
TEST_F(QuestShotsTest, TheCampDialog) {
    for (const char* code : {"cn", "en", "tn"}) {
        setLanguage(code);
        ctr::quest::begin("iceTownEvent");
        game->advance(0.3);
        talkUntil(scr::kQuestCampDialog);
        game->advance(0.5);
        auto image = shoot(std::string("camp_") + code);
        ASSERT_TRUE(image);
        mvc::View* camp = open(scr::kQuestCampDialog);
        ASSERT_NE(camp, nullptr);
        for (const char* node : {"Desc", "time", "btnOK", "btnLeave"})
            EXPECT_GT(coloursIn(*image, *camp->ui(node)), 10u) << code << " " << node;
        // Leaving ends the conversation, so the next round can begin the same event afresh with no
        // page left open.
        tapOn(scr::kQuestCampDialog, "btnLeave");
        game->advance(kFade);
    }
}

TEST_F(QuestShotsTest, TheJournalsDiary) {
    // Visited but not completed, so the journal's quest list has entries to draw.
    for (const char* met : {"tramp", "tramp_1", "fireTownEvent_1"}) ctr::quest::eventVisited(met);
    give("bag", "herb", 2);
    ctr::memory::record("robber");
    ctr::memory::record("robber");
    // Two entries are written before the hour is set and a third after it, so the diary is drawn
    // from a repeated record as well as one made at a set hour.
    game->save().time.hour = 9;
    ctr::memory::record("robber");
    for (const char* code : {"cn", "en", "tn"}) {
        setLanguage(code);
        auto* journal =
            dynamic_cast<views::MemoryView*>(game->scene().showTopDialog("Memory.MemoryView").get());
        ASSERT_NE(journal, nullptr);
        auto quests = shoot(std::string("journal_quests_") + code);
        ASSERT_TRUE(quests);
        EXPECT_GT(coloursIn(*quests, *journal->ui("ListQuest")), 20u) << code;
        // Tabs count from 0, so this is the second one. The quest list was shot without any tap,
        // as the journal opens on it.
        tap(*journal->ui<views::GroupButton>("TabList")->tabs().at(1));
        game->advance(0.5);
        auto image = shoot(std::string("journal_diary_") + code);
        ASSERT_TRUE(image);
        EXPECT_GT(coloursIn(*image, *journal->ui("ListMessage")), 20u) << code;
        EXPECT_GT(coloursIn(*image, *journal->ui("Btn")), 10u) << code;
        // The journal is closed and opened anew for each language, so every round starts on the
        // quest list again.
        game->scene().closeDialog("Memory.MemoryView");
        game->advance(0.1);
    }
}

}  // namespace
