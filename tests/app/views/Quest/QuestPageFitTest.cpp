// Every page of every person, in every language, fits the text box of the
// quest pages it can be shown on: a fixed-size text hangs its rows from the top,
// so a page too long runs down over the goods and the buttons.

#include <gtest/gtest.h>

#include <set>

#include "QuestViewStage.h"
#include "app/controllers/screens/QuestPage.h"

namespace {

namespace scr = ctr::screens;

class QuestPageFitTest : public quest_view_test::QuestViewStage {
protected:
    // The page keyed with one text; its Desc laid out.
    customNodes::RichText& shownOn(const char* screen, const std::string& event, const lang::Text& text) {
        auto* page = scr::screenAs<scr::QuestPage>(game->scene().showDialog(screen));
        if (!page) throw std::logic_error(std::string(screen) + " is no quest page");
        page->setKey(event, text, std::string("OK"));
        auto* desc = dynamic_cast<customNodes::RichText*>(open(screen)->ui("Desc"));
        if (!desc) throw std::logic_error(std::string(screen) + " has no rich Desc");
        desc->label().formatText();
        return *desc;
    }
};

// Where a page shows: the last opening page on the closing screen its want and get choose,
// every other page on the plain page.
const char* screenOf(const staticData::EventRow& row, bool lastOpening) {
    if (!lastOpening) return scr::kQuestNormal;
    if (!row.want.empty()) return row.get.empty() ? scr::kQuestNeedItemDialog : scr::kQuestNeedGiveDialog;
    return row.get.empty() ? scr::kQuestNormal : scr::kQuestGiveDialog;
}

TEST_F(QuestPageFitTest, EveryPageFitsItsBox) {
    // The people with flows of their own close on pages of their own.
    const std::set<std::string> ownFlows{"thief_2", "graveEvent", "iceTownEvent", "fireTownEvent"};
    for (const char* code : {"cn", "en", "tn"}) {
        setLanguage(code);
        for (const auto& [key, row] : staticData::get().event) {
            for (const auto* pages : {&row.d0, &row.d1, &row.d2}) {
                if (!*pages) continue;
                for (std::size_t i = 0; i < (*pages)->size(); ++i) {
                    const bool last = pages == &row.d1 && i + 1 == (*pages)->size() && !ownFlows.count(key);
                    const char* screen = screenOf(row, last);
                    customNodes::RichText& desc = shownOn(screen, key, (**pages)[i]);
                    EXPECT_LE(desc.label().layoutSize().height, desc.contentSize().height)
                        << key << " page " << i + 1 << " [" << code << "] on " << screen << ": \""
                        << lang::get((**pages)[i]) << "\"";
                }
            }
        }
    }
}

}  // namespace
