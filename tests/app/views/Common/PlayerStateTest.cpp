// The state gauge: its number and colour, the warning below 30, the pulses on
// rises and falls, the temperature in either base, and what a tap opens.

#include <gtest/gtest.h>

#include "CommonStage.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/views/Common/PlayerState.h"
#include "app/views/Common/StateKeyScreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using engine::director;

namespace {

// The state information dialog as the gauge sees it.
class StateInfo : public mvc::ViewBase, public views::StateKeyScreen {
public:
    void setKey(const std::string& key) override { shownKey = key; }
    std::string shownKey;
};

// The fixture keeps the language in a member that the bound settings read on demand, and installs
// fresh texts, a registry and a game save for each test. A test writes an amount with setState,
// builds a gauge on it, and reads number, colour and running animation back through the static
// helpers.
class PlayerStateTest : public common_widgets_test::CommonStage {
protected:
    void SetUp() override {
        CommonStage::SetUp();
        // Both callbacks hold this fixture by pointer, so they must not be called once it is gone.
        // Setting a language through them also sends onLanguage; assigning the member directly
        // does not.
        lang::bindSettings({[this] { return language; },
                            [this](const std::string& l) {
                                language = l;
                                event::dispatch(event::onLanguage);
                            }});
        auto ui = std::make_shared<staticData::UiTable>();
        // The tests expect the first text of a row under "cn" and the second under "en", so the
        // order of the entries matters.
        ui->texts.add("tempreture", {"℃", "℉", "℃"});
        ui->texts.add("hp", {"生命", "Health", "生命"});
        staticData::installUi(ui);
        auto registry = std::make_shared<staticData::Registry>();
        // Only the picture column is filled; its path is what the icon test looks for at the end
        // of the texture name.
        registry->state.add("hp", {std::nullopt, std::string("images/state/hp.png"), std::nullopt});
        staticData::install(registry);
        mdl::install(std::make_shared<mdl::GameSave>());
        start([](mvc::ViewRegistry& screens) { screens.add<StateInfo>("app.views.Test.StateInfo"); });
    }
    void TearDown() override {
        mdl::install(nullptr);
        staticData::install(nullptr);
        staticData::installUi(nullptr);
        lang::setup();
        CommonStage::TearDown();
    }

    // Overwrites the entry for the key without sending an event. A test that changes a state under
    // a gauge already on the scene has to dispatch onPlayerData itself.
    void setState(const std::string& key, double amount, std::optional<double> max = std::nullopt) {
        mdl::current().player.states[key] = {amount, max};
    }
    // The key is handed over before the view joins the scene, and the state is expected to be in
    // the save by then. The scene keeps the node too, so the loops detach each gauge before they
    // build the next one.
    std::shared_ptr<views::PlayerState> gauge(const std::string& key) {
        auto view = app->createViewAs<views::PlayerState>("Common.PlayerState");
        view->setUserData({key});
        sceneView->addChild(view->nodePtr());
        return view;
    }
    static std::string shown(views::PlayerState& g) { return g.ui<engine::ui::Label>("value")->string(); }
    static engine::Color3B colour(views::PlayerState& g) { return g.ui<engine::ui::Label>("value")->color(); }
    static const engine::layout::Timeline& timeline(views::PlayerState& g) {
        return *g.getResourceUI()->animation();
    }
    // The range name counts only while the timeline runs. A stopped timeline reads as an empty
    // string, which the case tables use for "nothing plays".
    static std::string playing(views::PlayerState& g) {
        return timeline(g).isPlaying() ? timeline(g).currentRange() : std::string();
    }
    static bool is(engine::Color3B c, int r, int g, int b) { return c.r == r && c.g == g && c.b == b; }

    std::string language = "cn";
};

TEST_F(PlayerStateTest, LevelsShowTheirCeilingUpToTheMaxAndWarnBelow30) {
    struct Case {
        double amount;
        std::optional<double> max;
        std::string text;
        bool warns;
    };
    // The number is rounded up, but the warning looks at the raw amount: 29.5 is drawn as 30 and
    // still warns, while exactly 30 does not. Without a max of its own a state stops at 100, so
    // 150 shows 100; with a max of 120, 130.2 shows 120.
    const std::vector<Case> cases = {
        {29.5, {}, "30", true},  {0, {}, "0", true},         {30, {}, "30", false},
        {150, {}, "100", false}, {130.2, 120, "120", false}, {55.1, {}, "56", false},
    };
    for (const auto& c : cases) {
        setState("hp", c.amount, c.max);
        auto g = gauge("hp");
        EXPECT_EQ(shown(*g), c.text) << c.amount;
        if (c.warns) {
            EXPECT_TRUE(is(colour(*g), 246, 54, 2)) << c.amount;
            EXPECT_EQ(playing(*g), "warning") << c.amount;
        } else {
            EXPECT_TRUE(is(colour(*g), 255, 255, 255)) << c.amount;
            EXPECT_EQ(playing(*g), "") << c.amount;
        }
        g->node().removeFromParent();
    }
}

TEST_F(PlayerStateTest, TheGaugeShowsTheStatesIconAndCaption) {
    setState("hp", 80);
    auto g = gauge("hp");
    // The state's own picture, with the gauge's icon over it where the icon map has one.
    EXPECT_TRUE(g->ui<engine::ui::Image>("icon")->texture().ends_with("images/state/hp.png"))
        << g->ui<engine::ui::Image>("icon")->texture();
    // The caption is filled in although its label stays hidden, so both facts are checked.
    EXPECT_EQ(g->ui<engine::ui::Label>("name")->string(), "生命");
    EXPECT_FALSE(g->ui("name")->isVisible());
}

TEST_F(PlayerStateTest, TemperatureShowsCelsiusOrInEnglishFahrenheitColouredByComfort) {
    struct Case {
        double amount;
        std::string cn, en;
        int r, g, b;
    };
    // Celsius is 24 plus the amount, rounded up, and Fahrenheit starts from that rounded number:
    // 10.2 gives 34.2, shown as 35, and 35 x 9/5 + 32 = 95. The colour follows the raw amount,
    // with plus and minus 10 still white: -10 and -10.5 both read 14℃, but only the second is
    // blue.
    const std::vector<Case> cases = {
        // Fahrenheit is converted from the Celsius reading (C x 9/5 + 32), not offset from 75.
        {0, "24℃", "75℉", 255, 255, 255},   {10, "34℃", "93℉", 255, 255, 255},
        {10.2, "35℃", "95℉", 246, 54, 2},   {-10, "14℃", "57℉", 255, 255, 255},
        {-10.5, "14℃", "57℉", 0, 191, 246}, {30, "54℃", "129℉", 246, 54, 2},
        {-30, "-6℃", "21℉", 0, 191, 246},
    };
    for (const auto& c : cases) {
        // The round before left the language at "en", so it is put back before the new gauge is
        // built.
        language = "cn";
        setState("temp", c.amount);
        auto g = gauge("temp");
        EXPECT_EQ(shown(*g), c.cn) << c.amount;
        EXPECT_TRUE(is(colour(*g), c.r, c.g, c.b)) << c.amount;
        // The setter is left empty here because the language is assigned by hand and the event is
        // sent explicitly below.
        lang::bindSettings({[this] { return language; }, {}});
        language = "en";
        event::dispatch(event::onLanguage);  // a change of language redraws at once
        EXPECT_EQ(shown(*g), c.en) << c.amount;
        EXPECT_EQ(playing(*g), "") << c.amount;  // the temperature never animates
        g->node().removeFromParent();
    }
}

TEST_F(PlayerStateTest, ChangesPulseUpOrDownAndLowStatesWarnInstead) {
    struct Case {
        double from, to;
        std::string plays;
    };
    // Falling from 35 to 25 crosses the limit, so the warning takes the place of the "down" pulse.
    // 20 to 40 leaves the warning range and pulses "up", and an unchanged 40 starts nothing even
    // though the event arrives.
    const std::vector<Case> cases = {
        {45, 35, "down"}, {20, 40, "up"}, {35, 25, "warning"}, {25, 20, "warning"}, {40, 40, ""},
    };
    for (const auto& c : cases) {
        setState("hp", c.from);
        auto g = gauge("hp");
        // Lets a warning that is already running move off its first frame; otherwise a restart
        // could not be told from a warning that simply went on.
        director().stepFrames(3);
        const double before = timeline(*g).currentFrame();
        setState("hp", c.to);
        event::dispatch(event::onPlayerData);
        EXPECT_EQ(playing(*g), c.plays) << c.from << " -> " << c.to;
        // Only a state that began below 30 had a warning running to restart. For 35 to 25 nothing
        // played before, so there is no earlier frame to compare with.
        if (c.plays == "warning" && c.from < 30) {
            EXPECT_LT(timeline(*g).currentFrame(), before) << "the warning restarts";
        }
        director().stepFrames(50);  // up and down play once; the warning loops
        EXPECT_EQ(playing(*g), c.plays == "warning" ? "warning" : "") << c.from << " -> " << c.to;
        g->node().removeFromParent();
    }
}

TEST_F(PlayerStateTest, ATapOpensTheStatesDialogInTheStatusLayer) {
    StateInfo* info = nullptr;
    // The scene asks this hook for a view by name. Only the state dialog gets one; the temperature
    // dialog gets null, yet its name is still expected in the list of opened screens.
    sceneView->make = [&](const std::string& name) -> std::shared_ptr<mvc::View> {
        if (name != "Dialog.StatueDialog") return nullptr;
        auto view = app->createViewAs<StateInfo>("Test.StateInfo");
        info = view.get();
        return view;
    };
    setState("hp", 80);
    setState("temp", 0);
    auto hp = gauge("hp");
    auto temp = gauge("temp");
    // New gauges are given no position of their own, so one is moved away to let each tap land on
    // the intended panel.
    temp->node().setPosition({400, 400});
    tap(*temp->ui("Panel"));
    tap(*hp->ui("Panel"));
    EXPECT_EQ(sceneView->opened, (std::vector<std::string>{"Dialog.TempDialog", "Dialog.StatueDialog"}));
    ASSERT_TRUE(info);
    // The dialog learns its state from the gauge that was tapped, through the StateKeyScreen
    // interface.
    EXPECT_EQ(info->shownKey, "hp");
}

}  // namespace
