// The named rules as the badge widget's registry receives them: every name a
// badge binds to, the key each expects, and a key of the wrong kind.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RemindStage.h"
#include "app/controllers/remind/RecipeMarks.h"
#include "app/controllers/remind/Rules.h"

namespace {

using remind_test::RemindTest;
namespace remind = ctr::remind;

// A widget of the shape the registry wraps: the rules reach it only through setCount and setVisible.
struct Widget {
    // Left unset until a rule calls a setter, which lets a case tell an untouched badge from one
    // that was hidden or given 0.
    std::optional<bool> visible;
    std::optional<int> count;
    void setCount(int n) {
        count = n;
        // A count decides visibility too, so a page rule that reports 0 leaves `visible` false
        // rather than unset.
        visible = n > 0;
    }
    void setVisible(bool shown) { visible = shown; }
};

using WidgetRule = std::function<void(const remind::Key&, Widget&)>;

// Plays the part of the registry: it collects the rules by name and then calls them the way a
// bound badge would.
class RuleTableTest : public RemindTest {
protected:
    void SetUp() override {
        RemindTest::SetUp();
        // The rules are instantiated for the local `Widget`, which shares no base class with the
        // real badge. Storing by assignment means that a name installed twice would keep its last
        // rule.
        remind::installRules<Widget>(
            [this](const std::string& name, WidgetRule rule) { installed[name] = std::move(rule); });
    }
    // Starts from a fresh widget each time, so what comes back was set by this one rule. An
    // unknown name throws from `at` instead of adding an empty rule to the map.
    Widget run(const std::string& name, const remind::Key& key) {
        Widget widget;
        installed.at(name)(key, widget);
        return widget;
    }

    std::map<std::string, WidgetRule> installed;
};

TEST_F(RuleTableTest, EveryNamedRuleReachesTheRegistry) {
    std::vector<std::string> names;
    for (const auto& [name, rule] : installed) names.push_back(name);
    // The map iterates in sorted order, so this list has to stay alphabetical whatever the order
    // of installation. A new rule needs its name added here.
    EXPECT_EQ(names, (std::vector<std::string>{"achievement", "alchemy", "alchemy_hide", "alchemy_page",
                                               "event", "magic", "magic_hide", "magic_page", "make",
                                               "make_hide", "make_page", "place", "science", "science_hide",
                                               "science_page", "show", "success_page"}));
}

TEST_F(RuleTableTest, EachRuleTakesItsKindOfKey) {
    // The counts are taken from the tables in place instead of being written out, so changed
    // recipe data does not break the test. At least one new tool is required because the make_page
    // case expects a visible badge.
    const int newTools = remind::page(remind::Kind::Make, 1);
    ASSERT_GT(newTools, 0);
    // Tab -1 is the whole page, which is what the alchemy_page rule is expected to count when its
    // key is empty.
    const int herbs = remind::page(remind::Kind::Alchemy, -1);
    struct Case {
        const char* rule;
        remind::Key key;
        std::optional<bool> visible;
        std::optional<int> count;
    };
    // An unset count means the rule showed or hid the badge without numbering it. Page rules take
    // an int, item rules a string, and some rules an empty key. The last three rows pass another
    // alternative of the variant and expect both fields to stay unset.
    const std::vector<Case> cases = {
        {"make", std::string("axe"), true, std::nullopt},
        {"make_page", 1, true, newTools},
        {"alchemy_page", std::monostate{}, herbs > 0, herbs},
        {"success_page", -1, false, 0},
        {"achievement", std::monostate{}, false, 0},
        {"show", std::string("event"), false, 0},
        {"place", std::string("forest"), true, std::nullopt},
        {"event", std::string("tramp"), true, std::nullopt},
        // Wrong kinds of key leave the badge alone.
        {"make", 3, std::nullopt, std::nullopt},
        {"make_page", std::string("1"), std::nullopt, std::nullopt},
        {"show", std::monostate{}, std::nullopt, std::nullopt},
    };
    // The failure text names the variant index of the key, since a rule such as make appears with
    // more than one kind of key.
    for (const Case& c : cases) {
        const Widget widget = run(c.rule, c.key);
        EXPECT_EQ(widget.visible, c.visible) << c.rule << " key #" << c.key.index();
        EXPECT_EQ(widget.count, c.count) << c.rule << " key #" << c.key.index();
    }
}

TEST_F(RuleTableTest, HideRulesMarkTheBadgesKeySeen) {
    // A hide rule works on the key alone and leaves the widget as it was, so its effect shows in
    // the event and in the next run of the make rule.
    const Widget untouched = run("make_hide", std::string("axe"));
    EXPECT_FALSE(untouched.visible.has_value());
    EXPECT_EQ(remindChanges, 1);
    EXPECT_EQ(run("make", std::string("axe")).visible, false);
}

}  // namespace
