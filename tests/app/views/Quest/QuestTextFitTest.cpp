// The quest pages and the journal with the longest texts of the design tables (the longest
// name as the plate's title, the longest page as the page text) in each language, laid out with
// the real font: no text leaves its box or is drawn over a sibling. The pictures are kept (in
// WH_SHOT_DIR when set, else a temporary folder) at both phone sizes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "QuestViewStage.h"
#include "app/controllers/quest/QuestRules.h"
#include "app/controllers/screens/QuestPage.h"
#include "app/models/staticData/StaticData.h"
#include "engine/base/Utf8.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Theme.h"
#include "support/TempDir.h"
#include "support/TextFit.h"

namespace {

namespace scr = ctr::screens;
using quest_view_test::kFade;

class QuestTextFitTest : public quest_view_test::QuestViewStage {
protected:
    void SetUp() override {
        QuestViewStage::SetUp();
        engine::ui::setTheme(nullptr);
        const char* dir = std::getenv("WH_SHOT_DIR");
        folder = dir && *dir ? std::filesystem::path(dir) : temp.path();
    }
    void TearDown() override {
        engine::ui::setTheme(nullptr);
        QuestViewStage::TearDown();
    }
    static size_t length(const std::string& s) {
        size_t n = 0;
        for (size_t i = 0; i < s.size(); ++n) engine::utf8::next(s, i);
        return n;
    }
    // The event whose name is longest in the language, among those the test accepts.
    template <class Accept>
    static std::string longestName(const std::string& code, Accept accept) {
        std::string best;
        size_t most = 0;
        for (const auto& [key, row] : staticData::get().event) {
            if (!row.name || !accept(row)) continue;
            const size_t n = length(row.name->get(code));
            if (n > most) most = n, best = key;
        }
        return best;
    }
    // The longest page of any conversation, in every language.
    static lang::LangText longestPage(const std::string& code) {
        lang::LangText best;
        for (const auto& [key, row] : staticData::get().event)
            for (const auto* pages : {&row.d0, &row.d1, &row.d2})
                if (*pages)
                    for (const lang::LangText& page : **pages)
                        if (length(page.get(code)) > length(best.get(code))) best = page;
        return best;
    }
    void shoot(const std::string& name) {
        for (int width : {540, 1080}) {
            const std::string path = (folder / (name + "_" + std::to_string(width) + ".png")).string();
            EXPECT_TRUE(engine::renderSceneToPng(width, width * 16 / 9, path)) << path;
        }
    }

    const testing_support::RealFontMetrics metrics;
    testing_support::TempDir temp;
    std::filesystem::path folder;
};

TEST_F(QuestTextFitTest, TheQuestPagesHoldTheLongestTitlesAndPages) {
    const auto any = [](const staticData::EventRow&) { return true; };
    const auto wants = [](const staticData::EventRow& row) { return !row.want.empty(); };
    const auto gives = [](const staticData::EventRow& row) { return !row.get.empty(); };
    const auto trades = [](const staticData::EventRow& row) { return !row.want.empty() && !row.get.empty(); };
    struct Page {
        const char* screen;
        std::function<bool(const staticData::EventRow&)> accept;
    };
    const Page pages[] = {{scr::kQuestNormal, any},
                          {scr::kQuestNeedItemDialog, wants},
                          {scr::kQuestGiveDialog, gives},
                          {scr::kQuestNeedGiveDialog, trades}};
    for (const char* code : {"cn", "en", "tn"}) {
        setLanguage(code);
        const lang::LangText text = longestPage(code);
        for (const Page& page : pages) {
            SCOPED_TRACE(std::string(page.screen) + " " + code);
            const std::string key = longestName(code, page.accept);
            ASSERT_FALSE(key.empty());
            auto view = game->scene().showDialog(page.screen);
            ASSERT_NE(view, nullptr);
            scr::screenAs<scr::QuestPage>(view)->setKey(key, text, ui("next"));
            game->advance(kFade * 2);
            for (const std::string& spill : testing_support::textSpills(view->node(), page.screen))
                ADD_FAILURE() << spill;
            shoot(std::string("fit_") + page.screen + "_" + code);
            game->scene().closeDialog(page.screen);
            game->advance(kFade * 2);
        }
    }
}

// The journal's cards with the longest quest names of each language: the title stays in its
// line above the description.
TEST_F(QuestTextFitTest, TheJournalsCardsHoldTheLongestQuestNames) {
    for (const char* code : {"cn", "en", "tn"}) {
        ctr::quest::eventVisited(
            longestName(code, [](const staticData::EventRow& row) { return !row.want.empty(); }));
        ctr::quest::eventVisited(longestName(code, [](const staticData::EventRow&) { return true; }));
    }
    for (const char* code : {"cn", "en", "tn"}) {
        SCOPED_TRACE(code);
        setLanguage(code);
        auto journal = game->scene().showTopDialog("Memory.MemoryView");
        ASSERT_NE(journal, nullptr);
        game->advance(0.5);
        for (const std::string& spill : testing_support::textSpills(journal->node(), "journal"))
            ADD_FAILURE() << spill;
        shoot(std::string("fit_journal_") + code);
        game->scene().closeDialog("Memory.MemoryView");
        game->advance(0.1);
    }
}

}  // namespace
