// The shipped texts through the rich-text parser, in every language, as the
// rules build them: diary lines with their arguments filled, every quest
// page, and the toasts wrapped in their colour. Markup the parser does not
// take as a run would show the player raw tags.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CustomNodes/RichTextMarkup.h"
#include "DataHelpers.h"
#include "app/models/staticData/RuleKeys.h"
#include "app/models/staticData/TextFormat.h"

namespace staticData {
namespace {

const Registry& data() {
    return *test::shipped().registry;
}

// Parses a shown text; every tag must have become a run, and a coloured run a real colour.
void expectClean(const std::string& text, const std::string& where) {
    if (text.empty()) {
        ADD_FAILURE() << where << ": empty";
        return;
    }
    std::vector<customNodes::MarkupRun> runs = customNodes::parseMarkup(text);
    ASSERT_FALSE(runs.empty()) << where;
    std::string shown;
    std::size_t coloured = 0;
    for (const customNodes::MarkupRun& run : runs) {
        coloured += run.color.has_value();
        EXPECT_EQ(run.kind, customNodes::MarkupRun::Kind::Font) << where << ": an image in a text";
        if (run.color) {
            bool black = run.color->r == 0 && run.color->g == 0 && run.color->b == 0;
            EXPECT_FALSE(black) << where << ": a colour the parser cannot read";
        }
        if (run.text) shown += *run.text;
    }
    EXPECT_EQ(shown.find('<'), std::string::npos) << where << ": raw markup shows in \"" << shown << "\"";
    EXPECT_EQ(shown.find('>'), std::string::npos) << where << ": raw markup shows in \"" << shown << "\"";
    EXPECT_NE(shown.find_first_not_of(' '), std::string::npos) << where << ": shows nothing";
    // A colour written so that the parser skips it (double quotes, no blank before it) is lost silently.
    std::size_t written = 0;
    for (std::size_t at = text.find("color="); at != std::string::npos; at = text.find("color=", at + 1))
        ++written;
    EXPECT_EQ(coloured, written) << where << ": a colour attribute the parser does not read";
}

void expectClean(const lang::LangText& text, const std::string& where) {
    for (std::string_view lang : lang::kLanguages)
        expectClean(text.get(lang), where + " [" + std::string(lang) + "]");
}

// What the check reports about a text, all failures in one string.
std::string failuresOf(const std::string& text) {
    testing::TestPartResultArray results;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        expectClean(text, "probe");
    }
    std::string all;
    for (int i = 0; i < results.size(); ++i) all += results.GetTestPartResult(i).message();
    return all;
}

// The check itself: each way a text can break shows up as a failure.
TEST(ShippedTextMarkup, TheCheckSeesBrokenMarkup) {
    const std::pair<const char*, const char*> cases[] = {
        {"<font color='#33FF0A'>never closed", "raw markup"},
        {"<font color=\"#33FF0A\">quoted</font>", "does not read"},
        {"<font color='#33FF0A'></font>", "shows nothing"},
        {"<font color='green'>x</font>", "cannot read"},
    };
    for (const auto& [text, failure] : cases)
        EXPECT_NE(failuresOf(text).find(failure), std::string::npos) << text;
    EXPECT_EQ(failuresOf("<font color='#33FF0A'>Spring is here.</font> Plain."), "");
}

// A diary line as the diary fills it: names in the line's language, loot texts as recorded.
std::string diaryLine(const lang::LangText& form, std::string_view lang, int arguments) {
    std::vector<std::string> args;
    for (int n = 1; n <= arguments; ++n) args.push_back(lang == "en" ? "Bone Knife 2" : "骨刀 2");
    return fillNumbered(form.get(lang), args);
}

TEST(ShippedTextMarkup, EveryDiaryTemplateFilledWithItsArguments) {
    for (const ruleKeys::KeyNumber& entry : ruleKeys::memory()) {
        const lang::LangText* form = data().memory.find(entry.key);
        ASSERT_NE(form, nullptr) << entry.key;
        for (std::string_view lang : lang::kLanguages) {
            std::string line = diaryLine(*form, lang, entry.number);
            std::string where = "MEMORY " + std::string(entry.key) + " [" + std::string(lang) + "]";
            // A placeholder beyond the arguments would stay in the line as written.
            EXPECT_EQ(line.find("%s"), std::string::npos) << where << ": " << line;
            expectClean(line, where);
        }
    }
    for (const auto& [key, form] : data().memory) expectClean(form, "MEMORY " + key);
}

TEST(ShippedTextMarkup, EveryQuestPageAndCaption) {
    for (const auto& [key, row] : data().event) {
        std::string at = "EVENT " + key;
        for (const auto* pages : {&row.d0, &row.d1, &row.d2}) {
            if (!*pages) continue;
            for (std::size_t i = 0; i < (*pages)->size(); ++i)
                expectClean((**pages)[i], at + " page " + std::to_string(i + 1));
        }
        for (const auto* text : {&row.name, &row.desc, &row.learn, &row.btn, &row.giveDesc}) {
            if (*text) expectClean(**text, at);
        }
    }
    // The robber page shows its last opening page in a plain label: markup there would show raw.
    const EventRow* thief = data().event.find("thief_2");
    ASSERT_TRUE(thief && thief->d1);
    for (std::string_view lang : lang::kLanguages)
        EXPECT_EQ(thief->d1->back().get(lang).find('<'), std::string::npos) << lang;
}

TEST(ShippedTextMarkup, ToastsAsTheRulesWrapThem) {
    const auto& message = data().value.message;
    const lang::LangText* done = message.find("achievedone");
    const lang::LangText* unlocked = test::shipped().ui->text("unlockChar2");
    ASSERT_TRUE(done && unlocked);
    for (std::string_view lang : lang::kLanguages) {
        std::string tail = " [" + std::string(lang) + "]";
        for (const auto& [key, row] : data().achievement) {
            if (row.isGift()) continue;
            FormatArg name = row.name->get(lang);
            std::string line = "<font color='#33FF0A'>" + formatText(done->get(lang), {&name, 1}) + "</font>";
            expectClean(line, "achievement toast " + key + tail);
            if (row.desc) expectClean(row.desc->get(lang), "ACHIEVEMENT " + key + tail);
        }
        for (const auto& [key, row] : data().profession) {
            FormatArg name = row.name->get(lang);
            std::string line =
                "<font color='#33FF0A'>" + formatText(unlocked->get(lang), {&name, 1}) + "</font>";
            expectClean(line, "unlock toast " + key + tail);
        }
    }
    for (const auto& [key, text] : message) expectClean(text, "MESSAGE " + key);
}

TEST(ShippedTextMarkup, InterfaceTextsHintsAndGroups) {
    for (const auto& [key, text] : test::shipped().ui->texts) expectClean(text, "UI " + key);
    for (std::size_t i = 0; i < data().tips.size(); ++i)
        expectClean(data().tips[i], "TIPS " + std::to_string(i + 1));
    const ValueTable& value = data().value;
    for (const auto* group : {&value.waitKey, &value.deathReason, &value.fightText, &value.season}) {
        for (const auto& [key, text] : *group) expectClean(text, "VALUE " + key);
    }
    for (const auto& [key, room] : value.dungeonRoom) {
        for (const auto* text : {&room.desc, &room.action, &room.desc2, &room.trap}) {
            if (*text) expectClean(**text, "DUNGEON_ROOM " + key);
        }
    }
    for (const auto* list :
         {&value.resourceAmount, &value.resourceCircle, &value.firstName, &value.lastName}) {
        ASSERT_TRUE(*list);
        for (std::string_view lang : lang::kLanguages) {
            for (const std::string& entry : (*list)->get(lang)) expectClean(entry, "VALUE list " + entry);
        }
    }
}

}  // namespace
}  // namespace staticData
