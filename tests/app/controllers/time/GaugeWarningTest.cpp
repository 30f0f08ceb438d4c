// Hours that take a gauge below a warning mark say so, in the player's
// language, as a toast and in the message log, before the gauge can run out.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/controllers/player/Time.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "support/game/RulesStage.h"

namespace {

using ctr::player::addTime;
using rules_stage::RulesStage;

class GaugeWarningTest : public RulesStage {
protected:
    // The MESSAGE text of the key in the current language.
    static std::string message(const std::string& key) {
        // The lookup gives null for a key the data lacks. The fallback text then names that key in
        // the failed comparison instead of crashing on a null pointer.
        const lang::LangText* text = staticData::get().value.message.find(key);
        return text ? lang::get(*text) : "no MESSAGE " + key;
    }
    void SetUp() override {
        RulesStage::SetUp();
        // The listener captures this fixture, so TearDown removes it before the stage is taken
        // down. A line may hold something other than a plain string; such lines are dropped here.
        console = ::event::addEvent(::event::onConsoleShow,
                                    [this](engine::EventCustom&, const ::event::Line& line) {
                                        if (const auto* text = std::get_if<std::string>(&line))
                                            logged.push_back(*text);
                                    });
    }
    void TearDown() override {
        ::event::remove(console);
        RulesStage::TearDown();
    }

    std::vector<std::string> logged;  // lines the hours wrote to the message log
    ::event::Listener console;
};

TEST_F(GaugeWarningTest, AGaugeFallingBelowAMarkWarnsOncePerFallAndNotAtDeath) {
    struct Case {
        const char* name;
        std::function<void()> set;  // the gauges before the hours
        double hours;
        std::vector<std::string> warned;  // MESSAGE keys toasted, in order
    };
    // The start values lie just above a mark: hunger at 31 needs to lose only a little over 1 in
    // three hours to pass 30. From 32, twenty-five hours must end below 10 but above 0, and then
    // the milder warning is left out. In the last row thirst would also pass 30, yet the death
    // silences that warning too.
    const std::vector<Case> cases = {
        {"hunger below 30", [] { setState("full", 31); }, 3, {"low_full"}},
        {"thirst below 10", [] { setState("moist", 11); }, 3, {"verylow_moist"}},
        {"past both marks at once: the last call alone", [] { setState("full", 32); }, 25, {"verylow_full"}},
        {"already below the mark: no second warning", [] { setState("full", 28); }, 3, {}},
        {"two gauges in one step",
         [] { setState("full", 31), setState("moist", 31); },
         3,
         {"low_full", "low_moist"}},
        {"stamina run out in the cold: health drains",
         [] { setState("temp", -40), setState("ps", 1), setState("hp", 32); },
         3,
         {"low_hp"}},
        {"morale away from home at night",
         [] { setState("san", 31), setHour(22), game().place.curCity = "forest"; },
         3,
         {"low_san"}},
        {"a gauge run out is a death, not a warning",
         [] { setState("full", 1), setState("moist", 31); },
         3,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new game, so gauges and warnings of the row before cannot leak in. The
        // records are cleared after it, so anything shown while the game starts is not counted.
        ASSERT_TRUE(ctr::init::newGame());
        game().playerName = "Ann";
        screens().toasts.clear();
        logged.clear();
        c.set();
        addTime(c.hours);
        // Toasts appear over running time, so the wait grows with the expected number: two
        // warnings get 0.1 + 2 * 0.5 = 1.1 seconds, none gets 0.1.
        run(0.1 + 0.5 * static_cast<double>(c.warned.size()));
        std::vector<std::string> expected;
        for (const std::string& key : c.warned) expected.push_back(message(key));
        // The toasts must match exactly and in order, which also catches an extra warning. The log
        // is only searched for the lines, as the hours may write others there.
        EXPECT_EQ(screens().toasts, expected);
        for (const std::string& line : expected)
            EXPECT_NE(std::find(logged.begin(), logged.end(), line), logged.end()) << line;
    }
}

TEST_F(GaugeWarningTest, AGaugeThatRoseAgainWarnsAtItsNextFallInTheCurrentLanguage) {
    lang::next();  // from Chinese to English
    setState("full", 31);
    addTime(3);
    setState("full", 31);  // a meal
    addTime(3);
    run(1.5);
    // The text is looked up after the language switch, so it is the English one. The same line is
    // expected twice because the gauge was lifted back to 31, above the mark of 30, between the
    // two falls.
    const std::string english = message("low_full");
    EXPECT_EQ(screens().toasts, (std::vector<std::string>{english, english}));
    EXPECT_EQ(english, "You are getting hungry. Eat something soon.");
}

}  // namespace
