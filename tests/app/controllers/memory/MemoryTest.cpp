// The diary: entries recorded with their clock and arguments, filled in the
// language current when shown, read back by day, and dropped after ten days.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controllers/memory/Memory.h"
#include "app/models/gameData/Clock.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/util/lang.h"

namespace {

using Lines = std::vector<std::string>;

// Runs each test on a fresh save, with four line templates and three interface texts of its own. A
// listener collects the text lines sent to the console event, so a test can compare what the save
// keeps with what was printed.
class MemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        lang::setup();
        auto registry = std::make_shared<staticData::Registry>();
        registry->memory.add("buildingUpdate", {"%s1升为%s2", "%s1 has been upgraded to %s2.", "%s1昇為%s2"});
        registry->memory.add("make", {"做了%s1", "I made %s1.", "做了%s1"});
        // Eleven placeholders, one more than the test passes arguments, and two of them begin with
        // the characters of %s1.
        registry->memory.add("many", {"", "%s1|%s2|%s3|%s4|%s5|%s6|%s7|%s8|%s9|%s10|%s11", ""});
        registry->memory.add("talkGet", {"%s1给%s2", "%s1 gave me %s2.", "%s1給%s2"});
        staticData::install(registry);
        auto ui = std::make_shared<staticData::UiTable>();
        ui->texts.add("dayDesc", {"天", " day", "天"});
        ui->texts.add("hourDesc", {"时", " h", "時"});
        ui->texts.add("autumn", {"秋", "autumn", "秋"});
        staticData::installUi(ui);
        mdl::install(std::make_shared<mdl::GameSave>());
        // A console line can hold more than one type; only plain strings are collected, and other
        // kinds are passed over.
        log = event::addEvent(event::onConsoleShow, [this](engine::EventCustom&, const event::Line& line) {
            if (const auto* text = std::get_if<std::string>(&line)) printed.push_back(*text);
        });
        // Both callbacks work on the fixture's own field, so a test switches language just by
        // assigning to it.
        lang::bindSettings(
            {[this] { return language; }, [this](const std::string& code) { language = code; }});
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture is destroyed.
        event::remove(log);
        lang::setup();
        mdl::install(nullptr);
        staticData::install(nullptr);
        staticData::installUi(nullptr);
    }

    static mdl::GameSave& game() { return mdl::current(); }
    // The prefix makes the chosen language visible: name("Bo") reads Bo in English and 名Bo in
    // either Chinese form.
    static lang::LangText name(const std::string& en) { return {"名" + en, en, "名" + en}; }

    std::string language = "en";
    Lines printed;
    event::Listener log;
};

TEST_F(MemoryTest, RecordingKeepsTheArgumentsAndPrintsTheFilledLine) {
    game().time = {3, 13.75, "autumn"};
    ctr::memory::record("buildingUpdate", {name("hut"), name("house")});
    // The "make" template has only %s1, so the 2.0 is kept as an argument but never appears in the
    // text.
    ctr::memory::record("make", {name("axe"), 2.0});
    ASSERT_EQ(game().memory.size(), 2u);
    EXPECT_EQ(game().memory[0].time, (mdl::GameTime{3, 13.75, "autumn"}));
    EXPECT_EQ(printed, (Lines{"hut has been upgraded to house.", "I made axe."}))
        << "a template may ignore arguments it is given";
}

TEST_F(MemoryTest, PlaceholdersAreReadWholeAndArgumentsCannotOpenMarkup) {
    std::vector<mdl::MemoryArg> args;
    for (int i = 1; i <= 10; ++i) args.emplace_back("a" + std::to_string(i));
    ctr::memory::record("many", args);
    // Replacing %s1 inside longer placeholders would still give a10 for %s10 by chance, but would
    // turn %s11 into a11. The untouched %s11 at the end is what tells the two apart.
    EXPECT_EQ(printed.back(), "a1|a2|a3|a4|a5|a6|a7|a8|a9|a10|%s11")
        << "%s10 is argument 10; a placeholder without an argument stays";

    // One argument is a LangText and the other a plain string, so both kinds are checked for
    // markup.
    ctr::memory::record("talkGet", {lang::LangText{"x", "<font color='#ff0202'>Bo</font>", "x"},
                                    std::string("<img src='a.png'>2</img>")});
    EXPECT_EQ(printed.back().find('<'), std::string::npos);
    EXPECT_EQ(printed.back().find('>'), std::string::npos);
    EXPECT_NE(printed.back().find("Bo"), std::string::npos) << "the words stay readable";
}

TEST_F(MemoryTest, TheJournalShowsOneDayInTheCurrentLanguage) {
    game().time = {2, 9, "autumn"};
    ctr::memory::record("make", {name("axe")});
    game().time = {3, 13.75, "autumn"};
    ctr::memory::record("talkGet", {name("Bo"), std::string("bark 2")});
    ctr::memory::record("nosuchkey", {});
    EXPECT_EQ(game().memory.size(), 3u) << "an entry without a template is still recorded";
    EXPECT_EQ(printed.size(), 2u) << "but not printed";

    // An entry takes three lines: the heading, the indented text and an empty line. Hour 13.75
    // shows as 13, and the entry with the unknown key adds nothing although it has the same day.
    EXPECT_EQ(ctr::memory::getMemory(3), (Lines{" 3 day 13 h autumn", "       Bo gave me bark 2.", ""}));
    language = "cn";
    EXPECT_EQ(ctr::memory::getMemory(3), (Lines{" 3天 13时 秋", "       名Bo给bark 2", ""}))
        << "names follow the language, plain texts stay as recorded";
    EXPECT_EQ(ctr::memory::getMemory(2).size(), 3u);
    EXPECT_TRUE(ctr::memory::getMemory(4).empty());
}

TEST_F(MemoryTest, TheClockDropsEntriesOlderThanTenDays) {
    for (int day = 1; day <= 15; ++day) {
        game().time = {day, 12, "autumn"};
        ctr::memory::record("make", {name("day" + std::to_string(day))});
    }
    game().time = {15, 12, "autumn"};
    // Hour 12 plus 13 passes midnight, which moves the clock to day 16 and triggers the dropping.
    mdl::addTime(game(), 13);  // the end of day 15 keeps day 15 and the ten before it
    ASSERT_EQ(game().time.day, 16);
    ASSERT_FALSE(game().memory.empty());
    // Days 1 to 4 are gone and days 5 to 15 remain, one entry each, which makes the eleven.
    EXPECT_EQ(game().memory.front().time.day, 5);
    EXPECT_EQ(game().memory.size(), 11u);
    EXPECT_TRUE(ctr::memory::getMemory(4).empty());
    EXPECT_EQ(ctr::memory::getMemory(5).size(), 3u);
}

}  // namespace
