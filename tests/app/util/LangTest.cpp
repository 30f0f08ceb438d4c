/*
 * Checks how a text record becomes the string of the current language and how that language is
 * switched. The fixture sets the language module up anew and counts the language events, and the
 * cases step through the cycle cn, en, tn. Once settings are bound, the current code is read from
 * them and a switch is written to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UtilTestSupport.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/StageFixture.h"

namespace {

// The strings stand in the order cn, en, tn and all differ, so a result shows which language
// answered.
const lang::LangText kWolf{"狼", "wolf", "狼群"};

class LangTest : public testing_support::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        lang::setup();
        event::addEvent(event::onLanguage, [this](engine::EventCustom& ev) {
            ++switches;
            EXPECT_FALSE(ev.userData.has_value());
        });
    }
    int switches = 0;
};

TEST_F(LangTest, RecordsResolveToTheCurrentLanguageAndStringsStayAsTheyAre) {
    // A list record holds one row per language, not per tab: en picks the whole second row.
    const lang::LangTextList tabs{{"包", "箱"}, {"bag", "box"}, {"包裹", "箱子"}};
    EXPECT_EQ(lang::current(), "cn");
    EXPECT_EQ(lang::get(kWolf), "狼");
    lang::next();
    EXPECT_EQ(lang::get(kWolf), "wolf");
    EXPECT_EQ(lang::get(tabs), (std::vector<std::string>{"bag", "box"}));
    EXPECT_EQ(lang::get(std::string("plain")), "plain");
    EXPECT_EQ(lang::get("plain"), "plain");
    EXPECT_EQ(lang::Text("plain").resolve(), "plain");
    EXPECT_EQ(lang::Text(kWolf).resolve(), "wolf");
}

TEST_F(LangTest, TheCycleWrapsBothWaysAndEverySwitchIsAnnounced) {
    EXPECT_EQ(lang::prev(), "tn") << "before cn comes tn";
    EXPECT_EQ(lang::next(), "cn") << "after tn comes cn";
    // Clears what the two steps above counted, so that 3 stands for one full turn.
    switches = 0;
    EXPECT_EQ(lang::next(), "en");
    EXPECT_EQ(lang::next(), "tn");
    EXPECT_EQ(lang::next(), "cn");
    EXPECT_EQ(switches, 3);
}

TEST_F(LangTest, SwitchesGoThroughTheBoundSettings) {
    std::vector<std::string> stored;
    // The reader answers "bogus" whatever is stored, so next() starts from cn and writes its
    // successor, en.
    lang::bindSettings(
        {[] { return std::string("bogus"); }, [&](const std::string& code) { stored.push_back(code); }});
    EXPECT_EQ(lang::next(), "en") << "an unknown code counts as cn";
    EXPECT_EQ(stored, std::vector<std::string>{"en"});
    EXPECT_EQ(switches, 0) << "the settings dispatch the event themselves";

    util_test::LogCapture log;
    lang::bindSettings({});
    EXPECT_TRUE(log.contains("settings without"));
    EXPECT_EQ(lang::current(), "bogus") << "a broken seam leaves the bound one";
}

TEST_F(LangTest, SetTextResolvesForLabelsAndButtonsAtTheMomentItIsSet) {
    lang::next();  // en
    auto label = engine::ui::Label::create();
    auto button = engine::ui::Button::create();
    lang::setText(label.get(), kWolf);
    lang::setText(button.get(), kWolf);
    EXPECT_EQ(label->string(), "wolf");
    EXPECT_EQ(button->titleText(), "wolf");
    lang::next();  // tn: the label keeps its string until its screen sets it again
    EXPECT_EQ(label->string(), "wolf");
    lang::setText(label.get(), kWolf);
    lang::setText(button.get(), std::string("OK"));
    EXPECT_EQ(label->string(), "狼群");
    EXPECT_EQ(button->titleText(), "OK");

    util_test::LogCapture log;
    lang::setText(scene.get(), "text");
    lang::setText(nullptr, "text");
    // A node that is neither label nor button and a null pointer cost one log line each.
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
