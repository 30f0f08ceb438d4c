// The developer panel in the main scene: it exists only in debug mode, lists
// the items the requirement lines named (never a state), adds a strictly read
// and clamped amount to the bag, and keeps the game in spare slots.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/controllers/player/Start.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/staticData/StaticData.h"
#include "app/views/Debug/DebugAmount.h"
#include "app/views/Debug/DebugItem.h"
#include "app/views/Debug/DebugView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "support/screens/FlowStage.h"

namespace {

// Drives the developer panel over a continued game and checks what it reads, lists, adds and
// stores. Debug mode is a process-wide switch: SetUp turns it on before the game continues and
// TearDown turns it off, so later tests do not inherit it. The panel is opened through the screen
// host as in play, and its effects are read from the current game and the stored slots.
class DebugViewTest : public flow_test::FlowStage {
protected:
    void SetUp() override {
        FlowStage::SetUp();
        ctr::player::setDebugMode(true);
        continueStoredGame();
    }
    void TearDown() override {
        ctr::player::setDebugMode(false);
        FlowStage::TearDown();
    }
    views::DebugView* open() {
        // Answers what is found under that name after the request, which is null if no panel is
        // up; callers that use the panel assert on it first.
        ctr::screens::host()->showTopDialog("Debug.DebugView");
        return dialog<views::DebugView>("Debug.DebugView");
    }
    static double inBag(const std::string& key) {
        // Sums over the stacks, because one item may lie in several; an item that is absent counts
        // as zero.
        double n = 0;
        for (const auto& stack : mdl::current().box["bag"].things)
            if (stack.key == key) n += stack.amount;
        return n;
    }
};

TEST_F(DebugViewTest, AmountsAreNumbersClampedAndAnythingElseIsOnePiece) {
    struct Case {
        const char* text;
        long amount;
    };
    // A text that is a number as a whole loses its fraction and is held between 0 and 99999, so
    // 3.5 gives 3, -5 gives 0 and 1e400 gives 99999. Anything else, 12abc and the empty text
    // included, gives 1 and not its leading digits.
    const Case cases[] = {{"1000", 1000},    {" 7 ", 7},
                          {"0", 0},          {"99999", 99999},
                          {"100000", 99999}, {"99999999999999999999", 99999},
                          {"1e400", 99999},  {"-5", 0},
                          {"3.5", 3},        {"1e3", 1000},
                          {"12abc", 1},      {"abc", 1},
                          {"nan", 1},        {"", 1}};
    for (const Case& c : cases) EXPECT_EQ(views::parseDebugAmount(c.text), c.amount) << c.text;
    EXPECT_EQ(views::parseDebugSlot("2"), 2);
    // A slot has no fallback as amounts have: a number out of range or a trailing character gives
    // no slot at all, so no wrong save is touched.
    EXPECT_EQ(views::parseDebugSlot("5"), std::nullopt);
    EXPECT_EQ(views::parseDebugSlot("1;"), std::nullopt);
}

TEST_F(DebugViewTest, RowsListNamedItemsButNoStateAndAddToTheBag) {
    // One item and one state are asked for, so exactly one row must come out.
    mdl::current().debugRequire = {"wood", "hp"};
    auto* panel = open();
    ASSERT_NE(panel, nullptr);
    auto* list = panel->ui<engine::ui::ListView>("List");
    ASSERT_EQ(list->items().size(), 1u) << "a state is never listed";
    auto* row = dynamic_cast<views::DebugItem*>(list->items()[0].get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->key(), "wood");
    const double before = inBag("wood");
    row->onClick();
    // The row adds 1000 as long as nobody has typed an amount; the next click adds one, which
    // makes 1001 over the start.
    EXPECT_EQ(inBag("wood"), before + 1000);
    row->ui<engine::ui::TextField>("Num")->setString("12abc");
    row->onClick();
    EXPECT_EQ(inBag("wood"), before + 1001) << "an amount that is no number adds one piece";
    row->ui<engine::ui::TextField>("Num")->setString("0");
    row->onClick();
    EXPECT_EQ(inBag("wood"), before + 1001);
}

TEST_F(DebugViewTest, SlotsRoundTripTheGame) {
    auto* panel = open();
    ASSERT_NE(panel, nullptr);
    mdl::current().playerName = "Saved";
    panel->save(2);
    EXPECT_FALSE(store.get("SAVE_DATA2").empty());
    // A third name is needed here: it shows that loading the empty slot left the game alone and
    // that loading slot 2 really brought the old one back.
    mdl::current().playerName = "Changed";
    panel->load(3);
    EXPECT_EQ(mdl::current().playerName, "Changed") << "an empty slot changes nothing";
    panel->load(2);
    EXPECT_EQ(mdl::current().playerName, "Saved");
}

TEST(DebugModeTest, TheEnvironmentSwitchesItOnWithoutARebuild) {
    // A null value stands for an unset variable, which is a different case from one set to the
    // empty string. Only the exact text 1 switches the mode on.
    const struct {
        const char* value;
        bool on;
    } cases[] = {{nullptr, false}, {"1", true}, {"0", false}, {"", false}, {"yes", false}};
    for (const auto& c : cases) {
        if (c.value) {
            // The last argument makes setenv overwrite, so the value of the case before does not
            // survive.
            setenv("WH_DEBUG", c.value, 1);
        } else {
            unsetenv("WH_DEBUG");
        }
        EXPECT_EQ(ctr::player::debugModeAtStart(), c.on) << (c.value ? c.value : "unset");
    }
    // The environment belongs to the whole process, so the variable is cleared for the tests that
    // run after this one.
    unsetenv("WH_DEBUG");
}

TEST_F(DebugViewTest, OutsideDebugModeThePanelLeavesAtOnce) {
    // Undoes what SetUp switched on. The panel may still be created by the request, so the test
    // lets a moment pass before it looks.
    ctr::player::setDebugMode(false);
    open();
    advance(0.1);
    EXPECT_EQ(viewsIn("DialogTop"), std::vector<std::string>{});
}

TEST_F(DebugViewTest, AddressedNodesExist) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"Debug.DebugView",
         {"BG", "Panel_2", "Button_3", "Button_3_1", "Button_3_2", "Button_3_3", "Button_3_0", "Button_3_0_0",
          "Button_3_0_1", "Button_3_0_2", "btnClose", "Panel_2_0", "Text_13", "List"}},
        {"Debug.DebugItem", {"Name", "Num", "Btn"}},
    };
    for (const auto& [screen, names] : cases) {
        auto made = app->createView(screen);
        for (const auto& name : names) EXPECT_NE(made->ui(name), nullptr) << screen << ": " << name;
    }
}

}  // namespace
