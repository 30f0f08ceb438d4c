#pragma once
// Rows of the story tables: EVENT (people and quests), GUIDE (tutorial
// stages) and ACHIEVEMENT (achievements and their milestone gifts). MEMORY
// rows are plain texts.

#include <optional>
#include <string>
#include <vector>

#include "app/models/staticData/Amounts.h"
#include "app/models/staticData/RowReader.h"
#include "app/util/LangText.h"

namespace staticData {

// Pages of a conversation, in order.
using Pages = std::vector<lang::LangText>;

// One EVENT row.
struct EventRow {
    std::optional<lang::LangText> name;
    std::optional<lang::LangText> desc;
    std::optional<Pages> d0;  // thief_2 before its thief is beaten
    std::optional<Pages> d1;  // opening pages
    std::optional<Pages> d2;  // pages after completion
    RequireList want;
    RequireList get;
    std::optional<std::string> event;  // prerequisite event
    std::optional<int> forever;        // -1 for ever, n > 0 up to n completions, else once
    std::optional<lang::LangText> learn;
    std::optional<lang::LangText> btn;
    std::optional<lang::LangText> giveDesc;
    std::optional<std::string> mst;
    std::optional<int> questType;  // carried, read by no rule
};

// One tutorial step: a pointing step (view or dialog) or a completion step.
struct GuideStep {
    std::optional<std::string> view;
    std::optional<std::string> dialog;
    std::optional<std::string> node;
    std::optional<std::string> place;
    std::optional<std::string> key;
    std::optional<int> index;  // 1-based child of the node
    std::optional<Point> pos;
    std::optional<std::string> top;
    std::optional<double> scale;
    std::optional<RequireList> item;   // completion: bag holds these
    std::optional<std::string> quest;  // completion: event visited
    std::optional<std::string> event;  // completion: event completed
    std::optional<int> no;             // the stage that follows
};

// A tutorial stage: its steps in order.
using GuideStage = std::vector<GuideStep>;

// One ACHIEVEMENT row; rows of type "reward" are milestone gifts.
struct AchievementRow {
    std::optional<int> page;  // 1 battle, 2 making, 3 living, 4 other
    std::optional<lang::LangText> name;
    std::optional<lang::LangText> desc;
    std::optional<std::string> type;  // counter name, "killmst" or "reward"
    std::optional<double> num;
    std::optional<double> point;
    std::optional<std::string> require;     // achievement claimed first
    std::optional<std::string> mst;         // killmst: the monster
    std::optional<std::string> weapontype;  // completes by kills with that weapon type
    std::optional<std::string> event;       // completes with that event
    // Gift rows.
    std::optional<std::string> key;  // the gift item
    std::optional<double> count;
    std::optional<double> percent;    // page points needed
    std::optional<std::string> sign;  // claim key

    bool isGift() const { return type && *type == "reward"; }
};

// Reads one row of the table; wrong kinds and unknown columns are reported through the reader.
EventRow parseEventRow(RowReader& in);
GuideStep parseGuideStep(RowReader& in);
AchievementRow parseAchievementRow(RowReader& in);

}  // namespace staticData
