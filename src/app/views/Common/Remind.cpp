/*
 * Binds a badge to a named rule and runs that rule on binding and on both events. The rule
 * receives the badge itself and reports back by calling methods such as setCount on it.
 */
#include "app/views/Common/Remind.h"

#include <utility>

#include "app/util/EventIds.h"
#include "engine/ui/Label.h"

namespace views {

void Remind::onCreate() {
    addEvent(event::onRemindChange, &Remind::onRemindChange);
    addEvent(event::onBuildData, &Remind::onBuildData);
}

void Remind::bind(std::string method, RemindKey key) {
    method_ = std::move(method);
    key_ = std::move(key);
    evaluate();
}

void Remind::setCount(int n) {
    if (n <= 0) {
        setVisible(false);
        return;
    }
    setVisible(true);
    if (auto* text = ui<engine::ui::Label>("Text_1")) text->setString(std::to_string(n));
}

void Remind::hide() {
    if (!method_) return;
    // A badge bound to "mail" runs the rule "mail_hide" here and stays bound to "mail".
    run(*method_ + "_hide");
}

void Remind::run(const std::string& name) {
    const RemindRule* found = findRemindRule(name);
    if (!found) return;
    // A copy: a rule may replace itself in the registry while it runs.
    const RemindRule rule = *found;
    rule(key_, *this);
}

void Remind::evaluate() {
    if (!method_) return;
    run(*method_);
}

}  // namespace views
