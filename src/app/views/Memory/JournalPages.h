#pragma once
// What the journal's two pages show, apart from drawing it: the open quests in
// the order they were met, each with the row layout its kind takes, the day
// picker's bounds, and a day's diary with runs of equal entries folded into
// one entry whose header shows the hours from the first to the last.

#include <string>
#include <vector>

#include "app/models/gameData/GameSave.h"

namespace views::journal {

// One quest listed on the quest page.
struct QuestRow {
    std::string key;     // event key
    int64_t order = 0;   // its visit number
    std::string layout;  // "Memory.QuestGiveNeed", "Memory.QuestGive" or "Memory.QuestNormal"
};

// The quests opened and not completed, the last met first. Once a camp is chosen neither camp
// quest is listed.
std::vector<QuestRow> openQuests(const mdl::GameSave& save);

// The days the picker offers on a day: today and up to ten days before, never before day 1.
struct DayRange {
    int min = 1;
    int max = 1;
};
DayRange dayRange(int today);

// One entry of the diary page: its time header and its text.
struct DiaryEntry {
    std::string header;
    std::string text;
};

// A day's lines (a header, then its text, entry by entry; empty lines dropped) as the page's
// entries: an entry whose text equals the one before folds into it, which then reads from the
// earlier entry's hour to this one's. `hourDesc` follows each hour of a folded header.
std::vector<DiaryEntry> foldDiary(const std::vector<std::string>& lines, const std::string& hourDesc);

}  // namespace views::journal
