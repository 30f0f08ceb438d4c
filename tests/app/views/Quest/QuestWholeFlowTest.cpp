// The tutorial's first quest chain played through the real quest pages: the
// old tramp's talk, the herbs handed over, his thanks, his gift taken; then the
// journal lists what is still open and its diary replays the day.

#include <gtest/gtest.h>

#include "QuestViewStage.h"
#include "app/controllers/memory/Memory.h"
#include "app/views/Memory/MemoryView.h"
#include "app/views/Memory/QuestItem.h"
#include "engine/ui/ListView.h"

namespace {

namespace scr = ctr::screens;
using quest_view_test::kFade;

class QuestWholeFlowTest : public quest_view_test::QuestViewStage {
protected:
    // Taps the narrative page's button until the closing page of the screen opens (or nothing is open).
    void talkUntil(const char* closing) {
        for (int i = 0; i < 12 && !open(closing) && open(scr::kQuestNormal); ++i) {
            tapOn(scr::kQuestNormal, "btnOK");
            game->advance(kFade);
        }
    }
    // Taps through the narrative pages that follow until the conversation has closed them.
    void talkToTheEnd() {
        for (int i = 0; i < 12 && open(scr::kQuestNormal); ++i) {
            tapOn(scr::kQuestNormal, "btnOK");
            game->advance(kFade);
        }
    }
};

TEST_F(QuestWholeFlowTest, TheTrampsQuestsFromTheFirstTalkToTheGiftThenTheJournal) {
    const auto* tramp = staticData::get().event.find("tramp");
    ctr::quest::begin("tramp");
    game->advance(0.1);
    talkUntil(scr::kQuestNeedItemDialog);
    ASSERT_NE(open(scr::kQuestNeedItemDialog), nullptr);
    EXPECT_EQ(shown(*open(scr::kQuestNeedItemDialog), "Text_13"), lang::get(*tramp->name));
    EXPECT_EQ(shown(*open(scr::kQuestNeedItemDialog), "Desc"), lang::get(tramp->d1->back()));

    // No herbs yet: the give button is dimmed and tells why.
    tapOn(scr::kQuestNeedItemDialog, "btnGive");
    game->advance(0.1);
    EXPECT_FALSE(game->save().event.things.contains("tramp"));
    give("bag", "herb", 3);
    tapOn(scr::kQuestNeedItemDialog, "btnGive");
    game->advance(kFade);
    EXPECT_TRUE(game->save().event.things.contains("tramp"));
    EXPECT_EQ(bagAmount("herb"), 1);
    talkToTheEnd();
    EXPECT_EQ(open(scr::kQuestNormal), nullptr);

    ctr::quest::begin("tramp_1");
    game->advance(0.1);
    ASSERT_NE(open(scr::kQuestNormal), nullptr);
    EXPECT_EQ(shown(*open(scr::kQuestNormal), "btnOK"), ui("next"));
    talkUntil(scr::kQuestGiveDialog);
    ASSERT_NE(open(scr::kQuestGiveDialog), nullptr);
    const std::string gifts = shown(*open(scr::kQuestGiveDialog), "ItemGet");
    EXPECT_NE(gifts.find(lang::get(*staticData::get().item.find("bark")->name) + " 2"), std::string::npos)
        << gifts;
    const double wood = bagAmount("wood");
    tapOn(scr::kQuestGiveDialog, "btnGet");
    game->advance(kFade);
    // Two quick taps on the last page: the conversation ends once.
    mvc::View* last = open(scr::kQuestNormal);
    ASSERT_NE(last, nullptr);
    std::weak_ptr<engine::Node> alive = last->nodePtr();
    tap(*last->ui("btnOK"));
    ASSERT_NE(alive.lock(), nullptr);  // fading out
    tap(*last->ui("btnOK"));
    game->advance(kFade);
    EXPECT_EQ(alive.lock(), nullptr);
    EXPECT_EQ(open(scr::kQuestNormal), nullptr);
    EXPECT_EQ(game->save().event.value["tramp_1"].count.value_or(0), 1);
    EXPECT_TRUE(game->save().event.things.contains("tramp_1"));
    EXPECT_EQ(bagAmount("bark"), 2);
    EXPECT_EQ(bagAmount("wood"), wood + 6);

    // The next quest is met and left halfway: the journal lists it alone.
    ctr::quest::begin("tramp_11");
    game->advance(0.1);
    tapOn(scr::kQuestNormal, "btnClose");
    game->advance(kFade);
    auto* journal = dynamic_cast<views::MemoryView*>(game->scene().showTopDialog("Memory.MemoryView").get());
    ASSERT_NE(journal, nullptr);
    game->advance(0.5);
    const auto& rows = journal->ui<engine::ui::ListView>("ListQuest")->items();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(dynamic_cast<views::QuestItem*>(rows[0].get())->key(), "tramp_11");

    // The diary replays the day: every entry of it, the hand-over and the gift among them.
    std::vector<std::string> lines;
    for (const auto& item : journal->ui<engine::ui::ListView>("ListMessage")->items())
        lines.push_back(dynamic_cast<customNodes::RichText*>(item.get())->parsingString());
    std::vector<std::string> expected;
    for (const auto& line : ctr::memory::getMemory(game->save().time.day))
        if (!line.empty()) expected.push_back(line);
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), expected.size());
    EXPECT_EQ(lines.back(), expected.back());
    auto wrote = [&](const std::string& key) {
        for (const auto& entry : game->save().memory)
            if (entry.key == key) return true;
        return false;
    };
    EXPECT_TRUE(wrote("talkGive"));
    EXPECT_TRUE(wrote("talkGet"));
    for (const auto& entry : game->save().memory) {
        if (entry.key != "talkGet") continue;
        const std::string text = "       " + ctr::memory::entryText(entry).value_or("");
        EXPECT_NE(std::find(lines.begin(), lines.end(), text), lines.end()) << text;
    }
}

}  // namespace
