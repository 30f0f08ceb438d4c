// The name entry: random names, the field held to the test's limits, the
// refusals (blank, forbidden characters and words, too long), the focus lift
// and the hand-over to the profession choice.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CustomNodes/RichText.h"
#include "app/models/staticData/StaticData.h"
#include "app/views/Dialog/InputNameDialog.h"
#include "app/views/Dialog/InputNameDialog_new.h"
#include "app/views/Dialog/NameRules.h"
#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "support/screens/FlowStage.h"

namespace {

using views::names::Verdict;
// Set-up and the "still open" checks look the dialog up under this one name.
constexpr const char* kEntry = "Dialog.InputNameDialog";

// Appends whole units, so a character of several bytes is never split: eight times 火, at three
// bytes each in UTF-8, gives 8 characters in 24 bytes. A count of zero or less gives an empty
// string.
std::string repeat(const std::string& unit, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += unit;
    return out;
}

TEST(NameRulesTest, TheFieldHoldsSixteenCharactersAndTwentyFourBytes) {
    struct Case {
        std::string typed;
        std::string kept;
    };
    // Either limit can bite first. Seventeen letters lose one to the 16 characters, while nine 火
    // are 27 bytes and lose one to the 24 bytes. Ten letters with five 火 are just 15 characters
    // but 25 bytes, so a whole 火 goes and 22 bytes stay. Fourteen letters with two 火 make 16
    // characters in 20 bytes and fit both limits.
    const Case cases[] = {
        {repeat("a", 16), repeat("a", 16)},
        {repeat("a", 17), repeat("a", 16)},
        {repeat("火", 8), repeat("火", 8)},
        {repeat("火", 9), repeat("火", 8)},
        {"abcdefghijklmnopqrstu" + std::string("火"), "abcdefghijklmnop"},
        {repeat("ab", 7) + "火火", repeat("ab", 7) + "火火"},
        {repeat("a", 10) + repeat("火", 5), repeat("a", 10) + repeat("火", 4)},
    };
    for (const Case& c : cases) {
        const std::string kept = views::names::fitField(c.typed);
        EXPECT_EQ(kept, c.kept) << c.typed;
        // A null filter leaves the word list out. The cases hold no forbidden character either, so
        // this compares the field's limits with the length rule: what the field keeps must never
        // be too long for the check.
        EXPECT_EQ(views::names::check(kept, nullptr).verdict, Verdict::Accepted) << "what fits is accepted";
    }
}

TEST(NameRulesTest, BlanksAreTrimmedForbiddenCharactersAndWordsRefused) {
    // The "$x." entry shows that words are matched as plain text. "a$x.b" is refused, but "a$xyb"
    // passes, because the dot does not stand for any character.
    const staticData::NameFilter filter({"bad", "$x.", "坏蛋"});
    struct Case {
        std::string typed;
        Verdict verdict;
        std::string name;
    };
    // The bytes E3 80 80 are the ideographic space, trimmed like an ordinary blank. Nine 火 are 27
    // bytes and too long, but with "bad" in front the verdict is Forbidden, so the word rule
    // outranks the length. Twenty-four letters pass, since the check limits bytes; the
    // 16-character limit belongs to the field.
    const Case cases[] = {
        {"", Verdict::Empty, ""},
        {"   ", Verdict::Empty, ""},
        {" \t\xE3\x80\x80 ", Verdict::Empty, ""},
        {"  Ann  ", Verdict::Accepted, "Ann"},
        {"\xE3\x80\x80阿山", Verdict::Accepted, "阿山"},
        {"A<b", Verdict::Forbidden, "A<b"},
        {"a>b", Verdict::Forbidden, "a>b"},
        {"a|b", Verdict::Forbidden, "a|b"},
        {"badman", Verdict::Forbidden, "badman"},
        {"mybadname", Verdict::Forbidden, "mybadname"},
        {"imbad", Verdict::Forbidden, "imbad"},
        {"a$x.b", Verdict::Forbidden, "a$x.b"},
        {"a$xyb", Verdict::Accepted, "a$xyb"},
        {"大坏蛋", Verdict::Forbidden, "大坏蛋"},
        {repeat("火", 9), Verdict::TooLong, repeat("火", 9)},
        {"bad" + repeat("火", 9), Verdict::Forbidden, "bad" + repeat("火", 9)},
        {repeat("a", 24), Verdict::Accepted, repeat("a", 24)},
    };
    for (const Case& c : cases) {
        const auto result = views::names::check(c.typed, &filter);
        EXPECT_EQ(result.verdict, c.verdict) << c.typed;
        // The name is compared for refusals too: the check hands back the trimmed text whatever
        // its verdict, and for blank input that text is empty.
        EXPECT_EQ(result.name, c.name) << c.typed;
    }
}

// Fixture that brings a new game to its name entry and waits until the dialog has faded in. Tests
// then type into the field, tap the buttons, and look at three results: whether the dialog is
// still open, which toasts are on screen, and whether the player's name has been set in the model.
class InputNameDialogTest : public flow_test::FlowStage {
protected:
    void SetUp() override {
        FlowStage::SetUp();
        startGame();
        makeGame();
        app->enterScene("MainScene");
        // The entry is opened through its controller, as the game flow does, so that an accepted
        // name can lead on to the next dialog.
        ctr::player::inputName();
        entry = dialog<views::InputNameDialog>(kEntry);
        // A fatal check, because the next line already goes through the pointer.
        ASSERT_NE(entry, nullptr);
        field = entry->ui<engine::ui::TextField>("txtName");
        advance(flow_test::kFade);
    }
    // Enters text the way a player does: focus, insertion, loss of focus. The field is emptied
    // first, because the dialog opens with a random name and the insertion would be added to it.
    void type(const std::string& name) {
        field->setString("");
        field->attach();
        field->insertText(name);
        field->detach();
    }
    // The texts of the toasts on screen.
    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        // Toasts hang directly under the scene's node. The cast skips children that are not views,
        // and the name skips views of other kinds.
        for (const auto& child : util::getScene()->node().children())
            if (auto* view = dynamic_cast<mvc::View*>(child.get());
                view && view->getName() == "Common.Message")
                texts.push_back(view->ui<customNodes::RichText>("txtMessage")->parsingString());
        return texts;
    }
    // How many toasts of the MESSAGE text are on screen, in the current language.
    static long toasted(const char* messageKey) {
        const std::string text = lang::get(*staticData::get().value.message.find(messageKey));
        const auto shown = toasts();
        // Matches the whole text in the language of the moment, so a toast left over from before a
        // language switch is not counted.
        return std::count(shown.begin(), shown.end(), text);
    }

    // Null until SetUp has run. Both pointers are borrowed from the open dialog, so neither may be
    // used once it has closed and been released.
    views::InputNameDialog* entry = nullptr;
    engine::ui::TextField* field = nullptr;
};

TEST_F(InputNameDialogTest, ItStartsWithARandomNameOfTheLanguageAndDrawsAnother) {
    const auto first = lang::get(*staticData::get().value.firstName);
    const auto last = lang::get(*staticData::get().value.lastName);
    // Tries every first name with every last name, joined without a separator, so the check
    // follows the name lists in the data.
    auto isDrawn = [&](const std::string& name) {
        for (const auto& a : first)
            for (const auto& b : last)
                if (a + b == name) return true;
        return false;
    };
    EXPECT_TRUE(isDrawn(field->string())) << field->string();
    // A fixed seed makes the six draws repeat from run to run.
    engine::random().seed(7);
    std::set<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        tap(*entry->ui("btnRandom"));
        EXPECT_TRUE(isDrawn(field->string())) << field->string();
        seen.insert(field->string());
    }
    // Two different names are enough. Asking for six would be wrong, because a random draw may
    // repeat an earlier one.
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(InputNameDialogTest, TypingStopsAtWhatTheTestAccepts) {
    // Twelve 火 are 36 bytes, so the field stops at eight, which fill its 24 bytes. The twenty
    // letters below stop at the sixteenth character instead.
    type(repeat("火", 12));
    EXPECT_EQ(field->string(), repeat("火", 8));
    type(repeat("x", 20));
    EXPECT_EQ(field->string(), repeat("x", 16));
}

TEST_F(InputNameDialogTest, RefusedNamesStayForEditingWithTheirToastAndNeverReachTheConsole) {
    // The "<" gets the name refused, and the odd letters make a chance match in the console output
    // unlikely.
    const std::string secret = "Zq<wy";
    type(secret);
    tap(*entry->ui("btnOK"));
    EXPECT_EQ(dialog<views::InputNameDialog>(kEntry), entry);
    EXPECT_EQ(field->string(), secret);
    EXPECT_FALSE(mdl::current().playerName.has_value());
    EXPECT_FALSE(consoleMentions(secret));
    advance(0.1);
    EXPECT_EQ(toasted("fobid"), 1) << "a forbidden character gets the forbidden-name message";

    const auto filter = staticData::loadNameFilter(ctr::init::files(), staticData::nameFilterFile("cn"));
    ASSERT_TRUE(filter);
    // Takes its word from the shipped list, so the test keeps up with the data. The character put
    // in front of it shows that a word is also found inside a longer name.
    const auto& words = filter->words();
    type("阿" + words.front());
    tap(*entry->ui("btnOK"));
    EXPECT_EQ(dialog<views::InputNameDialog>(kEntry), entry);
    EXPECT_FALSE(consoleMentions(words.front()));
    // The first toast is still on screen after this wait, which is why the count below is two and
    // not one.
    advance(0.6);
    EXPECT_EQ(toasted("fobid"), 2) << "a forbidden word gets it too";

    type("   ");
    tap(*entry->ui("btnOK"));
    EXPECT_EQ(dialog<views::InputNameDialog>(kEntry), entry);
    EXPECT_FALSE(mdl::current().playerName.has_value());
}

TEST_F(InputNameDialogTest, AnAcceptedNameIsTrimmedHandedOnOnceAndOpensTheProfessionChoice) {
    type("  阿山  ");
    // A weak pointer, so that the test itself does not keep the closed dialog alive.
    std::weak_ptr<engine::Node> weak = entry->nodePtr();
    tap(*entry->ui("btnOK"));
    // The second tap arrives while the dialog is fading out. It must not hand the name on again,
    // or a second profession choice would appear in the list below.
    tap(*entry->ui("btnOK"));
    EXPECT_EQ(mdl::current().playerName, "阿山");
    advance(flow_test::kFade);
    // Either outcome counts as closed: the node has been freed, or something still holds it but it
    // is out of the scene.
    EXPECT_TRUE(weak.expired() || !weak.lock()->parent());
    EXPECT_EQ(viewsIn("DialogTop"), std::vector<std::string>{"Dialog.SelectProfessionDialog"});
}

TEST_F(InputNameDialogTest, TheSecondLookShowsItsLayoutsTextsAndItsButtonsOnlySound) {
    auto* host = ctr::screens::host();
    ASSERT_TRUE(host);
    auto* look =
        dynamic_cast<views::InputNameDialog_new*>(host->showTopDialog("Dialog.InputNameDialog_new").get());
    ASSERT_NE(look, nullptr);
    advance(flow_test::kFade);
    auto* board = look->ui<engine::ui::Image>("Image_board");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->texture(), "images/version/new/input.png");
    EXPECT_GT(look->ui("Text_1")->position().x, look->ui("newuser")->position().x)
        << "the banner stands right";
    auto* own = look->ui<engine::ui::TextField>("txtName");
    EXPECT_EQ(own->string(), "");
    // The "0" comes from the layout itself, as the code of this look fills in neither the
    // placeholder nor the label.
    EXPECT_EQ(own->placeholder(), "0");
    EXPECT_EQ(look->ui<engine::ui::Label>("newuser")->string(), "0") << "no texts are set";
    app->clicks.clear();
    tap(*look->ui("btnRandom"));
    tap(*look->ui("btnOK"));
    advance(flow_test::kFade);
    EXPECT_EQ(own->string(), "");
    EXPECT_FALSE(mdl::current().playerName.has_value());
    EXPECT_EQ(dialog<views::InputNameDialog_new>("Dialog.InputNameDialog_new"), look) << "still open";
    // Both presses are recorded, in order, although the field, the model and the dialog stay as
    // they were.
    EXPECT_EQ(app->clicks,
              (std::vector<std::pair<std::string, std::string>>{{"Dialog.InputNameDialog_new", "onRandom"},
                                                                {"Dialog.InputNameDialog_new", "onOK"}}));
}

TEST_F(InputNameDialogTest, TheBoardRisesWithTheFocusAndComesBack) {
    auto* board = entry->ui("Panel_10");
    // The resting height is measured before the field gets the focus, so the checks are relative
    // to it and do not depend on the layout's own numbers.
    const float rest = board->position().y;
    tap(*field);
    ASSERT_TRUE(field->isAttached());
    // Gives the board time to finish moving; the half unit of tolerance below absorbs rounding in
    // the animation.
    advance(0.6);
    EXPECT_NEAR(board->position().y, rest + 500, 0.5);
    field->detach();
    advance(0.6);
    EXPECT_NEAR(board->position().y, rest, 0.5);
}

TEST_F(InputNameDialogTest, TraditionalChineseUsesTheChineseListAndEnglishItsOwn) {
    const auto cn = staticData::loadNameFilter(ctr::init::files(), staticData::nameFilterFile("cn"));
    const auto en = staticData::loadNameFilter(ctr::init::files(), staticData::nameFilterFile("en"));
    ASSERT_TRUE(cn && en);
    EXPECT_EQ(staticData::nameFilterFile("tn"), staticData::nameFilterFile("cn"));
    // A word only the Chinese list refuses.
    std::string word;
    // The size is in bytes: 18 bytes, or six Chinese characters, stay below the field's 24, so
    // such a word is not cut there. A shortened word might no longer be on the list.
    for (const auto& w : cn->words())
        if (!en->find(w) && w.size() <= 18) {
            word = w;
            break;
        }
    ASSERT_FALSE(word.empty());
    mdr::setLanguage("tn");
    type(word);
    tap(*entry->ui("btnOK"));
    EXPECT_FALSE(mdl::current().playerName.has_value());
    mdr::setLanguage("en");
    // The same word in the same open dialog is now accepted, so the list has to be chosen by the
    // language at the time of the press and not when the dialog opened.
    type(word);
    tap(*entry->ui("btnOK"));
    EXPECT_EQ(mdl::current().playerName, word);
}

}  // namespace
