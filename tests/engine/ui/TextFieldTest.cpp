// Text entry: the character limit counts characters, not bytes; the mask hides
// every character; the focus moves by taps and is reported; the input method's
// composition is shown but never committed on its own.

#include <gtest/gtest.h>

#include "CanvasLog.h"
#include "UiStage.h"
#include "engine/ui/TextField.h"

namespace {

using engine::ui::TextField;
using engine::ui::TextFieldEvent;
using ui_test::CanvasLog;
using ui_test::DrawCall;

// Holds one field at 100..700 across and 100..180 up, and records what it reports. The tests
// compare events as plain numbers: 0 when the field gains the focus, 1 when it loses it, 2 for
// inserted text, 3 for a deletion.
class TextFieldTest : public ui_test::UiStage {
protected:
    void SetUp() override {
        UiStage::SetUp();
        field = place(scene, TextField::create("your name"), {100, 100, 600, 80});
        field->addEventListener(
            [this](TextField*, TextFieldEvent e) { events.push_back(static_cast<int>(e)); });
        // The observer hears of focus changes for the whole stage, not just for this field. The
        // cast turns the sink into the field behind it; a null sink, meaning that nothing has the
        // focus, is recorded as nullptr.
        engine::director().input().setTextInputObserver(
            [this](engine::TextInputSink* s) { focusSeen.push_back(dynamic_cast<TextField*>(s)); });
    }
    void TearDown() override {
        // The observer captures this, so it is taken off the director's input before the fixture
        // is destroyed.
        engine::director().input().setTextInputObserver({});
        field.reset();
        UiStage::TearDown();
    }
    // Draws the field into a fresh log and gives back the first text call, or an empty string if
    // no text was drawn. This checks the picture itself, where displayText() gives the field's own
    // answer.
    std::string shownText() {
        CanvasLog log;
        field->visit(log, {}, 255, {});
        auto t = log.of(DrawCall::Op::Text);
        return t.empty() ? "" : t[0].text;
    }

    TextField::Ptr field;
    std::vector<int> events;
    std::vector<TextField*> focusSeen;
};

TEST_F(TextFieldTest, LimitCountsCharactersSoChineseCountsOneEach) {
    field->setMaxLengthEnabled(true);
    field->setMaxLength(4);
    ASSERT_TRUE(field->attach());
    field->insertText("野外");
    // Two characters are in and the limit is four, so the four offered here are cut to the first
    // two rather than refused as a whole.
    field->insertText("家园很大");  // only two more fit
    EXPECT_EQ(field->string(), "野外家园");
    EXPECT_EQ(field->length(), 4u);
    field->insertText("x");
    EXPECT_EQ(field->string(), "野外家园");
    EXPECT_EQ(events, (std::vector<int>{0, 2, 2})) << "a rejected insertion reports nothing";

    // With one of the four places free again, "ab" loses its second letter.
    field->deleteBackward();
    EXPECT_EQ(field->string(), "野外家");
    field->insertText("ab");
    EXPECT_EQ(field->string(), "野外家a");

    // The limit holds for text set from code too, and lowering it trims what is already there.
    field->setString("一二三四五六");
    EXPECT_EQ(field->string(), "一二三四");
    field->setMaxLength(2);
    EXPECT_EQ(field->string(), "一二");
}

TEST_F(TextFieldTest, InputIsCleanedOfBrokenBytesAndLineBreaks) {
    ASSERT_TRUE(field->attach());
    // The line breaks and the tab go, and so does 0xff, which no UTF-8 text contains. 0xc3 starts
    // a two-byte character but "(" cannot continue it, so the lead byte is dropped and "(" stays.
    // The last two bytes begin a three-byte character that is cut short.
    field->insertText("a\nb\r\t\xff\xc3(c\xe4\xb8");
    EXPECT_EQ(field->string(), "ab(c");
    field->setString("\xed\xa0\x80ok\xc0\xaf");  // a surrogate and an overlong slash
    EXPECT_EQ(field->string(), "ok");
}

TEST_F(TextFieldTest, PasswordShowsOneMaskPerCharacterAndPlaceholderWhenEmpty) {
    EXPECT_EQ(shownText(), "your name");
    field->setString("密码ab");
    field->setPasswordEnabled(true);
    // Four characters give four masks, though the text takes eight bytes in UTF-8 (3 + 3 + 1 + 1).
    EXPECT_EQ(field->displayText(), "****");
    EXPECT_EQ(shownText(), "****");
    // A mask of two signs still yields one sign per character: four here, not eight.
    field->setPasswordStyleText("●●");
    EXPECT_EQ(field->displayText(), "●●●●");
    EXPECT_EQ(field->string(), "密码ab");
}

TEST_F(TextFieldTest, TapsMoveTheFocusAndEachChangeIsReported) {
    auto other = place(scene, TextField::create(), {100, 400, 600, 80});
    std::vector<int> otherEvents;
    other->addEventListener(
        [&](TextField*, TextFieldEvent e) { otherEvents.push_back(static_cast<int>(e)); });

    tap({200, 140});
    EXPECT_TRUE(field->isAttached());
    field->insertText("a");
    field->deleteBackward();
    field->deleteBackward();  // nothing left: no event
    // The field that had the focus reports its loss (the closing 1 in events) without being
    // detached by hand.
    tap({200, 440});
    EXPECT_FALSE(field->isAttached());
    EXPECT_TRUE(other->isAttached());
    EXPECT_EQ(events, (std::vector<int>{0, 2, 3, 1}));
    EXPECT_EQ(otherEvents, (std::vector<int>{0}));

    tap({900, 1500});  // on nothing
    EXPECT_EQ(TextField::focused(), nullptr);
    EXPECT_EQ(otherEvents, (std::vector<int>{0, 1}));
    // Moving from one field to the other passes through nullptr: the old focus ends before the new
    // one begins.
    EXPECT_EQ(focusSeen, (std::vector<TextField*>{field.get(), nullptr, other.get(), nullptr}));

    field->insertText("ignored");  // without the focus
    EXPECT_EQ(field->string(), "");
}

TEST_F(TextFieldTest, CompositionIsShownButOnlyCommittedTextCounts) {
    field->setMaxLengthEnabled(true);
    field->setMaxLength(3);
    ASSERT_TRUE(field->attach());
    field->insertText("我");
    // The composition joins the displayed text but not string(), and committing text clears it.
    // "ni" is therefore replaced by the committed character instead of standing in front of it.
    field->setComposition("ni");
    EXPECT_EQ(field->string(), "我");
    EXPECT_EQ(field->displayText(), "我ni");
    EXPECT_EQ(shownText(), "我ni");
    field->insertText("你");
    EXPECT_EQ(field->composition(), "");
    EXPECT_EQ(field->string(), "我你");

    field->setComposition("hao");
    field->detach();
    EXPECT_EQ(field->displayText(), "我你") << "an unfinished composition goes with the focus";
}

TEST_F(TextFieldTest, FocusNeedsAnEnabledFieldOnStageAndEndsWhenItLeaves) {
    field->setEnabled(false);
    // The refused attach leaves no event behind: the list checked below starts with the 0 of the
    // successful one.
    EXPECT_FALSE(field->attach());
    field->setEnabled(true);
    ASSERT_TRUE(field->attach());
    field->removeFromParent(false);
    EXPECT_EQ(TextField::focused(), nullptr);
    EXPECT_EQ(events, (std::vector<int>{0, 1}));
    EXPECT_FALSE(field->attach());

    scene->addChild(field);
    ASSERT_TRUE(field->attach());
    // The scene now holds the field, so the checks below go through the static focused() and the
    // observer's record, not through the field.
    field.reset();
    scene->removeAllChildren();  // leaves the stage and is destroyed while focused
    EXPECT_EQ(TextField::focused(), nullptr);
    EXPECT_EQ(focusSeen.back(), nullptr);
}

}  // namespace

TEST_F(TextFieldTest, TypingReachesTheFocusedFieldThroughTheInputDispatcher) {
    auto& input = engine::director().input();
    input.textInput("lost");  // no field has the focus
    EXPECT_EQ(field->string(), "");
    ASSERT_TRUE(field->attach());
    // The composition is replaced by the commit that follows, and Backspace takes one whole
    // character, three bytes here, leaving the first of the two.
    input.textComposition("ye");
    input.textInput("野人");
    input.key(engine::Key::Backspace);
    EXPECT_EQ(field->string(), "野");
    field->detach();
    EXPECT_EQ(input.textInputSink(), nullptr);
    EXPECT_EQ(focusSeen, (std::vector<TextField*>{field.get(), nullptr}));
}
