/*
 * Holds the reminder rules, the quest query and the guide refresh that other code installs, so
 * widgets can call them without knowing who supplies them. Until something is installed, lookups
 * return null or default flags and the refresh does nothing.
 */
#include "app/views/Common/WidgetSeams.h"

#include <map>
#include <utility>

namespace views {

namespace {

// The function-local static is built on first use, so rules can be registered even during static
// initialisation.
std::map<std::string, RemindRule, std::less<>>& remindRules() {
    static std::map<std::string, RemindRule, std::less<>> rules;
    return rules;
}

QuestQuery& questQuery() {
    static QuestQuery query;
    return query;
}

std::function<void()>& guideRefresh() {
    static std::function<void()> refresh;
    return refresh;
}

}  // namespace

void setRemindRule(const std::string& name, RemindRule rule) {
    if (rule)
        remindRules()[name] = std::move(rule);
    else
        remindRules().erase(name);
}

// The pointer stays valid while other rules are added, but not after this rule is erased or the
// registry cleared.
const RemindRule* findRemindRule(const std::string& name) {
    auto it = remindRules().find(name);
    return it == remindRules().end() ? nullptr : &it->second;
}

void clearRemindRules() {
    remindRules().clear();
}

void setQuestQuery(QuestQuery query) {
    questQuery() = std::move(query);
}

QuestFlags questFlags(const std::string& eventKey) {
    return questQuery() ? questQuery()(eventKey) : QuestFlags{};
}

void setGuideRefresh(std::function<void()> refresh) {
    guideRefresh() = std::move(refresh);
}

void refreshGuideView() {
    if (guideRefresh()) guideRefresh()();
}

}  // namespace views
