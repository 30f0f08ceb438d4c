// The quantity picker: clamping, the change listener, the buttons shown at the
// limits, press-and-hold repetition and clock mode.

#include <gtest/gtest.h>

#include "CommonStage.h"
#include "app/models/gameData/Current.h"
#include "app/views/Common/NumUpDown.h"
#include "engine/ui/Label.h"

using engine::director;
using engine::TouchPhase;

namespace {

class NumUpDownTest : public common_widgets_test::CommonStage {
protected:
    void SetUp() override {
        CommonStage::SetUp();
        mdl::install(std::make_shared<mdl::GameSave>());
        start();
        picker = app->createViewAs<views::NumUpDown>("Common.NumUpDown");
        picker->node().setPosition({400, 900});
        sceneView->addChild(picker->nodePtr());
    }
    void TearDown() override {
        picker.reset();
        mdl::install(nullptr);
        CommonStage::TearDown();
    }
    std::string shown() const { return picker->ui<engine::ui::Label>("Num")->string(); }
    bool addShown() const { return picker->ui("Add")->isVisible(); }
    bool decShown() const { return picker->ui("Dec")->isVisible(); }
    void touch(const char* button, TouchPhase phase) {
        const engine::Node& n = *picker->ui(button);
        const auto s = n.contentSize();
        director().input().touch(phase, 1, n.convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    size_t sounds() const { return app->clicks.size(); }

    std::shared_ptr<views::NumUpDown> picker;
};

TEST_F(NumUpDownTest, ANewPickerStartsAtOneWithOnlyIncreaseShown) {
    EXPECT_EQ(shown(), "100");  // the placeholder until the host sets something
    picker->setMaxValue(5);
    EXPECT_EQ(picker->getValue(), 1);
    EXPECT_EQ(shown(), "1");
    EXPECT_FALSE(decShown());
    EXPECT_TRUE(addShown());
}

TEST_F(NumUpDownTest, ValuesAreClampedToTheRange) {
    struct Case {
        int min, max, set, expected;
        bool add, dec;
    };
    const std::vector<Case> cases = {
        {1, 10, 0, 1, true, false},   {1, 10, -3, 1, true, false}, {4, 10, -3, 4, true, false},
        {1, 10, 11, 10, false, true}, {1, 10, 6, 6, true, true},   {1, 0, 5, 1, false, false},
        {7, 7, 3, 7, false, false},
    };
    for (const auto& c : cases) {
        picker->setMaxValue(c.max).setMinValue(c.min).setValue(c.set);
        EXPECT_EQ(picker->getValue(), c.expected) << c.min << ".." << c.max << " set " << c.set;
        EXPECT_EQ(addShown(), c.add) << c.set;
        EXPECT_EQ(decShown(), c.dec) << c.set;
        picker->setMinValue(1).setMaxValue(10);
    }
}

TEST_F(NumUpDownTest, TheListenersAnswerReplacesTheValueUnclamped) {
    std::vector<int> seen;
    picker->setChangeValueListener([&](int v) -> std::optional<int> {
        seen.push_back(v);
        return v == 3 ? std::optional<int>(12) : std::nullopt;
    });
    EXPECT_TRUE(seen.empty());  // not called when set
    picker->setValue(3);
    EXPECT_EQ(picker->getValue(), 12);
    EXPECT_EQ(shown(), "12");
    EXPECT_TRUE(addShown());  // 12 is not the maximum
    picker->setValue(20);
    EXPECT_EQ(picker->getValue(), 10);
    EXPECT_EQ(seen, (std::vector<int>{3, 10}));
}

TEST_F(NumUpDownTest, HoldingRepeatsAfterPointThreeSecondsEveryTenthUntilReleased) {
    std::vector<int> seen;
    picker->setChangeValueListener([&](int v) -> std::optional<int> {
        seen.push_back(v);
        return std::nullopt;
    });
    touch("Add", TouchPhase::Began);
    EXPECT_EQ(picker->getValue(), 2);  // one step at once, with the touch's sound
    const size_t afterPress = sounds();
    director().step(0.35);
    EXPECT_EQ(picker->getValue(), 2);
    director().step(0.06);  // 0.41 s: the second step
    EXPECT_EQ(picker->getValue(), 3);
    EXPECT_EQ(sounds(), afterPress + 1);
    for (int i = 0; i < 7; ++i) director().step(0.1);  // 1.11 s: the ninth step
    EXPECT_EQ(picker->getValue(), 10);
    EXPECT_FALSE(addShown());
    const size_t atLimit = sounds();
    const size_t listened = seen.size();
    director().step(0.3);  // still held: the clamp holds, silently, the listener still hears
    EXPECT_EQ(picker->getValue(), 10);
    EXPECT_EQ(sounds(), atLimit);
    EXPECT_EQ(seen.size(), listened + 3);
    touch("Add", TouchPhase::Ended);
    director().step(1);
    EXPECT_EQ(seen.size(), listened + 3);

    touch("Dec", TouchPhase::Began);
    director().step(0.2);
    touch("Dec", TouchPhase::Ended);  // a short tap: exactly one step
    director().step(1);
    EXPECT_EQ(picker->getValue(), 9);
}

TEST_F(NumUpDownTest, ClockModeShowsTheHourTheChosenHoursEndAt) {
    picker->setMaxValue(10).setValue(3);
    picker->setTimeValue(22.7, 3);
    EXPECT_EQ(shown(), "1");
    EXPECT_EQ(picker->getValue(), 3);
    picker->setTimeValue(8, 10);
    EXPECT_EQ(shown(), "18");
    picker->setTimeValue(22, 30);  // a span past the next midnight still lands on the clock
    EXPECT_EQ(shown(), "4");

    mdl::current().time.hour = 20.5;  // steps refresh the clock from the game hour
    touch("Add", TouchPhase::Began);
    touch("Add", TouchPhase::Ended);
    EXPECT_EQ(picker->getValue(), 4);
    EXPECT_EQ(shown(), "0");
    picker->setValue(5);  // a plain set shows the number
    EXPECT_EQ(shown(), "5");
    picker->setMaxValue(6);  // the maximum refreshes the clock
    EXPECT_EQ(shown(), "1");
}

}  // namespace
