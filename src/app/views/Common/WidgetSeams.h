#pragma once
// What the shared widgets ask of rules that are not written yet: the reminder
// rules behind badges, the quest-state query behind quest icons and the
// tutorial's pointer refresh. Each starts empty (badges keep their layout's
// look, quest icons show nothing, the refresh does nothing); the rules install
// themselves here when they exist, and tests install their own.

#include <functional>
#include <string>
#include <variant>

namespace views {

class Remind;

// A reminder rule's argument: none, a tab index or a recipe/science/place key.
using RemindKey = std::variant<std::monostate, int, std::string>;
// A reminder rule: reads the save and calls setCount or sets the badge's visibility.
using RemindRule = std::function<void(const RemindKey& key, Remind& badge)>;

// Installs a rule under its name ("make_page", "make_hide", ...); an empty function removes it.
void setRemindRule(const std::string& name, RemindRule rule);
// The rule of that name; null when none is installed.
const RemindRule* findRemindRule(const std::string& name);
// Removes every installed rule (tests start from the empty registry).
void clearRemindRules();

// The three exclusive states of a quest beside its row.
struct QuestFlags {
    bool accept = false;
    bool notDone = false;
    bool done = false;
};
// Answers a quest's flags by its event key.
using QuestQuery = std::function<QuestFlags(const std::string& eventKey)>;
// Installs the query; an empty function puts back the default, which answers no flag.
void setQuestQuery(QuestQuery query);
// The flags of a quest through the installed query.
QuestFlags questFlags(const std::string& eventKey);

// Installs the tutorial's pointer refresh; an empty function puts back the no-op.
void setGuideRefresh(std::function<void()> refresh);
// Lets the tutorial find controls that were just rebuilt.
void refreshGuideView();

}  // namespace views
