// The journal: which quests its quest page lists and in what order, the rows'
// layouts and texts, the day picker's bounds, and the diary page with its
// folded runs of equal entries, rebuilt for another day or language.

#include <gtest/gtest.h>

#include "QuestViewStage.h"
#include "app/controllers/memory/Memory.h"
#include "app/util/EventIds.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Common/QuestIcon.h"
#include "app/views/Memory/JournalPages.h"
#include "app/views/Memory/MemoryView.h"
#include "app/views/Memory/QuestItem.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"

namespace {

namespace journal = views::journal;

constexpr const char* kJournal = "Memory.MemoryView";

TEST(JournalPages, TheDayPickerOffersTodayAndTenDaysBeforeNeverBeforeDayOne) {
    struct Case {
        int today, min, max;
    };
    // Day 11 and day 12 sit on either side of the point where the lower bound starts to move: 11 -
    // 10 is still 1, 12 - 10 gives 2. Below that the bound stays at 1.
    for (const Case& c : {Case{1, 1, 1}, Case{2, 1, 2}, Case{11, 1, 11}, Case{12, 2, 12}, Case{40, 30, 40}}) {
        const journal::DayRange range = journal::dayRange(c.today);
        EXPECT_EQ(range.min, c.min) << c.today;
        EXPECT_EQ(range.max, c.max) << c.today;
    }
}

TEST(JournalPages, RunsOfEqualEntriesFoldIntoOneWhoseHeaderSpansTheirHours) {
    // The two texts differ, and it is the text that decides whether neighbours fold: the headers
    // of a run differ in their hours anyway.
    const std::string t = "       Rain.", u = "       Wind.";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::vector<journal::DiaryEntry> entries;
    };
    // Lines come in pairs, a header and then its text. Hours 6, 7 and 9 fold to "6h-9h": the span
    // takes the first and the last hour, and the gap at 8 does not break the run. A spanned header
    // loses its leading space, while an untouched one keeps it. Equal texts with another between
    // them stay apart. A header with an extra word, as in "Late Spring", still folds but shows
    // just the first hour. A last header without a text gets an empty one.
    const Case cases[] = {
        {"three in a row",
         {" 3d 6h Spring", t, " 3d 7h Spring", t, " 3d 9h Spring", t},
         {{"3d 6h-9h Spring", t}}},
        {"another entry between",
         {" 3d 6h Spring", t, " 3d 7h Spring", u, " 3d 8h Spring", t},
         {{" 3d 6h Spring", t}, {" 3d 7h Spring", u}, {" 3d 8h Spring", t}}},
        {"within one hour", {" 3d 6h Spring", t, " 3d 6h Spring", t}, {{"3d 6h-6h Spring", t}}},
        {"a run that ends in the hour it reached",
         {" 3d 6h Spring", t, " 3d 7h Spring", t, " 3d 7h Spring", t},
         {{"3d 6h-7h Spring", t}}},
        {"a header of other words keeps its hour",
         {" 3d 6h Late Spring", t, " 3d 8h Late Spring", t},
         {{" 3d 6h Late Spring", t}}},
        {"a header without its text",
         {" 3d 6h Spring", t, " 3d 7h Spring"},
         {{" 3d 6h Spring", t}, {" 3d 7h Spring", ""}}},
        {"no entries", {}, {}},
    };
    for (const Case& c : cases) {
        const auto entries = journal::foldDiary(c.lines, "h");
        // Must stop the test on a mismatch, because the loop below indexes the expected entries by
        // the size of the actual ones.
        ASSERT_EQ(entries.size(), c.entries.size()) << c.what;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].header, c.entries[i].header) << c.what;
            EXPECT_EQ(entries[i].text, c.entries[i].text) << c.what;
        }
    }
}

class JournalTest : public quest_view_test::QuestViewStage {
protected:
    // Throws instead of returning null, so callers can use the reference unchecked and a wrong
    // screen fails the test with a message.
    views::MemoryView& openJournal() {
        auto* view = dynamic_cast<views::MemoryView*>(game->scene().showTopDialog(kJournal).get());
        if (!view) throw std::logic_error("no journal");
        return *view;
    }
    // Writes the record straight into the save and dispatches no event, so the tests call it
    // before the journal opens. A higher order means met later, and so listed nearer the top.
    void visit(const std::string& key, int64_t order) {
        auto& progress = game->save().event.value[key];
        progress.visited = true;
        progress.order = order;
    }
    // Rows in list order, as plain pointers: they last only as long as the list keeps its items,
    // so don't use them after the journal is closed.
    static std::vector<views::QuestItem*> rows(views::MemoryView& view) {
        std::vector<views::QuestItem*> found;
        for (const auto& item : view.ui<engine::ui::ListView>("ListQuest")->items())
            if (auto* row = dynamic_cast<views::QuestItem*>(item.get())) found.push_back(row);
        return found;
    }
    // Each entry takes two lines here, the header and then the text: the last line is the newest
    // entry's text, the one before it its header.
    static std::vector<std::string> diary(views::MemoryView& view) {
        std::vector<std::string> lines;
        for (const auto& item : view.ui<engine::ui::ListView>("ListMessage")->items())
            if (auto* line = dynamic_cast<customNodes::RichText*>(item.get()))
                lines.push_back(line->parsingString());
        return lines;
    }
    // Whether the row's state icon shows that picture.
    static bool iconShows(views::QuestItem& row, const char* picture) {
        return row.ui<views::QuestIcon>("questIcon")->ui(picture)->isVisible();
    }
    static std::vector<std::string> keys(const std::vector<journal::QuestRow>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row.key);
        return out;
    }
};

TEST_F(JournalTest, TheQuestPageListsOpenQuestsTheLastMetFirstAndTheCampsUntilOneIsChosen) {
    EXPECT_TRUE(journal::openQuests(game->save()).empty());
    visit("tramp", 1);
    visit("iceTownEvent", 2);
    visit("fireTownEvent", 3);
    visit("farmer_2", 4);
    visit("map_1", 5);
    game->save().event.things.insert("map_1");  // completed: never listed again, though offered again
    game->save().event.value["tramp_1"];        // a record without a visit
    // Orders 4, 3, 2, 1 give this sequence. With order 5, map_1 would lead the list if completion
    // were not checked, and tramp_1 shows that a record existing is not enough.
    EXPECT_EQ(keys(journal::openQuests(game->save())),
              (std::vector<std::string>{"farmer_2", "fireTownEvent", "iceTownEvent", "tramp"}));
    // Choosing a camp takes both town quests off the list, that of the chosen camp included;
    // quests unrelated to the choice keep their order.
    game->save().camp.choice = "fire";
    EXPECT_EQ(keys(journal::openQuests(game->save())), (std::vector<std::string>{"farmer_2", "tramp"}));
}

TEST_F(JournalTest, RowsTakeTheLayoutOfTheirKindAndShowPlaceNameWantsAndRewards) {
    views::MemoryView& empty = openJournal();
    EXPECT_TRUE(empty.ui("NoQuest")->isVisible());
    EXPECT_EQ(shown(empty, "NoQuest"), ui("noquest"));
    // Closed before the visits are recorded, so that the next opening builds its list from them.
    // The reference empty must not be used from here on.
    game->scene().closeDialog(kJournal);

    visit("tramp", 1);            // wants herbs
    visit("tramp_1", 2);          // gives
    visit("fireTownEvent_1", 3);  // wants and gives
    visit("graveEvent", 4);
    give("bag", "herb", 2);
    give("bigBox", "iceGet", 2);  // the bin counts for nothing
    views::MemoryView& view = openJournal();
    EXPECT_FALSE(view.ui("NoQuest")->isVisible());
    // The latest visit comes first: index 0 is graveEvent, 1 fireTownEvent_1, 2 tramp_1 and 3
    // tramp.
    auto listed = rows(view);
    ASSERT_EQ(listed.size(), 4u);
    const auto* grave = staticData::get().event.find("graveEvent");
    // Taken from the data row rather than fixed, so the test still holds if graveEvent gains a
    // want or a reward.
    const std::string layoutOfGrave =
        grave->want.empty() && grave->get.empty() ? "Panel_normal" : "Panel_need";
    EXPECT_NE(listed[0]->ui(layoutOfGrave), nullptr);
    EXPECT_NE(listed[1]->ui("Panel_give_need"), nullptr);
    EXPECT_EQ(shown(*listed[1], "ItemNeedDesc"), ui("need"));
    // Two shards lie in the bin and none in the bag, so the row reads 0/2 and its icon says not
    // done.
    EXPECT_NE(shown(*listed[1], "ItemNeed").find("0/2"), std::string::npos) << shown(*listed[1], "ItemNeed");
    EXPECT_NE(shown(*listed[1], "ItemGive").find(lang::get(*staticData::get().item.find("ghostStaff")->name)),
              std::string::npos);
    EXPECT_TRUE(iconShows(*listed[1], "NotDone"));
    // A quest that only gives and one that only wants share this layout and its ItemGive labels;
    // the caption, "give" here and "need" for tramp, tells them apart. With nothing wanted, the
    // icon shows done.
    EXPECT_NE(listed[2]->ui("Panel_need"), nullptr);
    EXPECT_EQ(shown(*listed[2], "ItemGiveDesc"), ui("give"));
    EXPECT_TRUE(iconShows(*listed[2], "Done"));
    EXPECT_EQ(shown(*listed[3], "ItemGiveDesc"), ui("need"));
    EXPECT_NE(shown(*listed[3], "ItemGive").find("2/2"), std::string::npos) << shown(*listed[3], "ItemGive");
    EXPECT_TRUE(iconShows(*listed[3], "Done"));
    const std::string name = shown(*listed[3], "Name");
    // The name reads as a bracketed part, then " - " and the quest's own name.
    EXPECT_EQ(name.front(), '[');
    EXPECT_NE(name.find("] - " + lang::get(*staticData::get().event.find("tramp")->name)), std::string::npos)
        << name;

    // The bag changes: the icon follows at once, the numbers on the next keying.
    mdl::useItem(game->save(), "bag", "herb", 1);
    event::dispatch(event::onItemChange);
    EXPECT_TRUE(iconShows(*listed[3], "NotDone"));
    EXPECT_NE(shown(*listed[3], "ItemGive").find("2/2"), std::string::npos);
    // The language change serves to key the rows again. The old row pointer is used afterwards, so
    // the test relies on rows being keyed in place, not replaced.
    setLanguage("en");
    EXPECT_NE(shown(*listed[3], "ItemGive").find("1/2"), std::string::npos);
    EXPECT_EQ(shown(*listed[3], "ItemGiveDesc"), ui("need"));
}

TEST_F(JournalTest, TheDiaryPageShowsTheDayAskedForAndFollowsTheLanguage) {
    ctr::memory::record("robber");
    ctr::memory::record("robber");
    views::MemoryView& view = openJournal();
    game->advance(0.1);
    auto* picker = view.ui<views::NumUpDown>("FileNode_1");
    EXPECT_EQ(picker->getValue(), 1);
    // On day 1 the range is 1 to 1, so there is no day to step to and both arrows are hidden.
    EXPECT_FALSE(picker->ui("Add")->isVisible());
    EXPECT_FALSE(picker->ui("Dec")->isVisible());
    // The two equal entries written last show as one, with an hour range in its header.
    const auto today = diary(view);
    const std::string robbed = "       " + ctr::memory::entryText(game->save().memory.back()).value_or("");
    // The checks below read the last two lines, so the test must stop here if there are fewer.
    ASSERT_GE(today.size(), 2u);
    EXPECT_EQ(today.back(), robbed);
    EXPECT_EQ(std::count(today.begin(), today.end(), robbed), 1);
    // The hour word followed directly by a dash occurs in a header that spans a run, as in
    // "6h-9h", and so proves the fold.
    EXPECT_NE(today[today.size() - 2].find(ui("hourDesc") + "-"), std::string::npos)
        << today[today.size() - 2];
    EXPECT_EQ(shown(view, "Btn"), ui("goto"));
    EXPECT_EQ(shown(view, "Text_13"), ui("memory"));

    // Tabs: the diary page, and back.
    tap(*view.ui<views::GroupButton>("TabList")->tabs().at(1));
    EXPECT_EQ(view.ui<engine::ui::PageView>("Page")->currentPageIndex(), 1);

    setLanguage("en");
    const auto english = diary(view);
    ASSERT_EQ(english.size(), today.size());
    // Needs a starting language other than English; otherwise the texts would match and the change
    // would show nothing.
    EXPECT_NE(english.back(), robbed);
    EXPECT_EQ(english.back(), "       " + ctr::memory::entryText(game->save().memory.back()).value_or(""));
    // The rebuild for the new language must leave the player on the diary, not send them back to
    // the quest page.
    EXPECT_EQ(view.ui<engine::ui::PageView>("Page")->currentPageIndex(), 1);
    EXPECT_EQ(shown(view, "Btn"), ui("goto"));
    tapOn(kJournal, "Btn");  // the day shown already: nothing changes
    EXPECT_EQ(diary(view), english);
}

}  // namespace
