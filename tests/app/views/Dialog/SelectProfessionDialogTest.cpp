// The profession choice: the ring's arithmetic, turning it, the lock of
// professions waiting for an achievement (OK truly disabled) and the choice.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/models/staticData/StaticData.h"
#include "app/views/Common/ProfessionItem.h"
#include "app/views/Dialog/ProfessionDialog.h"
#include "app/views/Dialog/ProfessionRing.h"
#include "app/views/Dialog/SelectProfessionDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/screens/FlowStage.h"

namespace {

// Tests the ring first as pure index arithmetic, then through the dialog that the game opens for
// the choice. Two views of the ring are used: by portrait number, and by place on the screen,
// since a turn may move portraits and swap their pictures at the same moment. The front key
// changes at the tap, while the pictures reach their places after the animation, so tests move
// time on before they look at places. The achievement marks and the language are shared data, set
// by a test before it reads the lock or the texts.
constexpr const char* kChoice = "Dialog.SelectProfessionDialog";
// The expected order of the ring, counted from 1: "beginner" is 1 and "traveller" is 7, which
// makes them neighbours.
const std::vector<std::string> kSort{"beginner", "hunter", "survivor", "foodie",
                                     "coward",   "brave",  "traveller"};

TEST(ProfessionRingTest, PortraitsShowTheNeighboursAndWrap) {
    // index 1 at rest: front, then left front to back, then right front to back.
    const int atRest[] = {1, 7, 6, 5, 4, 3, 2};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(views::ring::shownPosition(1, i, 1), atRest[i - 1]) << i;
    // The last argument moves the pictures on by one slot when it is 2, so p1 shows 7 + 1.
    EXPECT_EQ(views::ring::shownPosition(7, 1, 2), 1) << "8 wraps to 1";
    EXPECT_EQ(views::ring::prevIndex(1), 7);
    EXPECT_EQ(views::ring::nextIndex(7), 1);
    EXPECT_EQ(views::ring::prevIndex(4), 3);
    EXPECT_EQ(views::ring::nextIndex(4), 5);
}

class SelectProfessionDialogTest : public flow_test::FlowStage {
protected:
    // The dialog is opened by the game's own call and not built by hand, so the main scene must be
    // entered first. The pointer is valid until the dialog closes.
    void SetUp() override {
        FlowStage::SetUp();
        startGame();
        makeGame();
        app->enterScene("MainScene");
        ctr::player::selectProfession();
        choice = dialog<views::SelectProfessionDialog>(kChoice);
        ASSERT_NE(choice, nullptr);
    }
    // The profession each slot position shows: portrait positions rounded, to keys.
    std::map<std::pair<int, int>, std::string> slots() const {
        // Keyed by place, so two results are equal when the same pictures are seen in the same
        // places, whichever portrait carries them. Rounding hides small errors of the animation,
        // and a portrait without a key counts as an empty string.
        std::map<std::pair<int, int>, std::string> out;
        for (int i = 1; i <= 7; ++i) {
            auto* p = choice->ui<views::ProfessionItem>("p" + std::to_string(i));
            out[{int(std::lround(p->position().x)), int(std::lround(p->position().y))}] =
                p->key().value_or("");
        }
        return out;
    }
    std::string portrait(int i) const {
        return choice->ui<views::ProfessionItem>("p" + std::to_string(i))->key().value_or("");
    }
    std::string shownName() const { return choice->ui<engine::ui::Label>("txtName")->string(); }
    // Reads the name in the language set at the time of the call. The key must exist in the table,
    // as the row is used unchecked.
    static std::string nameOf(const std::string& key) {
        return lang::get(*staticData::get().profession.find(key)->name);
    }

    views::SelectProfessionDialog* choice = nullptr;
};

TEST_F(SelectProfessionDialogTest, OpensOnTheBeginnerWithItsNeighboursAround) {
    EXPECT_EQ(staticData::get().sortOf("PROFESSION"), kSort);
    EXPECT_EQ(choice->frontKey(), "beginner");
    EXPECT_EQ(shownName(), nameOf("beginner"));
    // The resting positions 1, 7, 6, 5, 4, 3, 2 looked up in the order above.
    const char* expected[] = {"beginner", "traveller", "brave", "coward", "foodie", "survivor", "hunter"};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(portrait(i), expected[i - 1]) << "p" << i;
    EXPECT_FALSE(choice->ui("layLock")->isVisible());
    EXPECT_TRUE(choice->ui<engine::ui::Button>("btnOK")->isEnabled());
}

TEST_F(SelectProfessionDialogTest, ATurnKeepsEverySlotsPictureAtTheTapAndBringsTheNeighbourToTheFront) {
    auto before = slots();
    tap(*choice->ui("btnL"));
    // No time has passed, so a difference would be a visible jump at the tap, even if the turn
    // ended correctly.
    EXPECT_EQ(slots(), before) << "Prev starts from rest with the same pictures";
    EXPECT_EQ(choice->frontKey(), "traveller");
    advance(0.6);
    // (0, 0) is the front place; the 0.6 s let the turn finish.
    EXPECT_EQ(slots().at({0, 0}), "traveller") << "the left front came to the front";

    before = slots();
    tap(*choice->ui("btnR"));
    EXPECT_EQ(slots(), before) << "Next starts one slot on with the same pictures";
    EXPECT_EQ(choice->frontKey(), "beginner");
    advance(0.6);
    EXPECT_EQ(slots().at({0, 0}), "beginner");

    // The taps follow each other without waiting for the turn, and each still counts: seven steps
    // go once round the ring and end where they began.
    for (int n = 0; n < 7; ++n) tap(*choice->ui("btnR"));
    advance(0.6);
    EXPECT_EQ(choice->frontKey(), "beginner");
    EXPECT_EQ(choice->ui("p1")->position(), engine::Vec2(0, 0)) << "at rest again";
}

TEST_F(SelectProfessionDialogTest, ALockedProfessionNamesItsAchievementAndOkTakesNoTap) {
    struct Case {
        const char* key;
        const char* achievement;  // null: always open
    };
    const Case cases[] = {{"hunter", nullptr},  {"survivor", nullptr},   {"foodie", "food50"},
                          {"coward", "run100"}, {"brave", "kill_thief"}, {"traveller", "placeall"}};
    // Marks that are present but empty: no achievement is reached, so the four professions that
    // need one are locked.
    mdr::data().achievement.things = mdr::Marks{};
    for (const Case& c : cases) {
        while (choice->frontKey() != c.key) tap(*choice->ui("btnR"));
        auto* ok = choice->ui<engine::ui::Button>("btnOK");
        EXPECT_EQ(choice->ui("layLock")->isVisible(), c.achievement != nullptr) << c.key;
        EXPECT_EQ(ok->isEnabled(), c.achievement == nullptr) << c.key;
        if (!c.achievement) continue;
        // Looked up in the current language, as the dialog's lock text is built from the same
        // table.
        const std::string name = lang::get(*staticData::get().achievement.find(c.achievement)->name);
        EXPECT_EQ(choice->ui<engine::ui::Label>("txtLock")->string(),
                  staticData::ui().get("achievement", lang::current()) + "[" + name + "]")
            << c.key;
        EXPECT_EQ(ok->titleColor(), (engine::Color3B{119, 119, 119}));
        // The portrait's own lock sits low, clear of the name drawn across its middle.
        const auto* lock = choice->ui<views::ProfessionItem>("p1")->ui("islock");
        EXPECT_TRUE(lock->isVisible()) << c.key;
        // The top edge is the position plus the part of the scaled height above the anchor: with
        // an anchor of 0.5, half the height is added. It must stay below -30 in the portrait's own
        // coordinates.
        const float lockTop =
            lock->position().y + lock->contentSize().height * lock->scaleY() * (1 - lock->anchorPoint().y);
        EXPECT_LT(lockTop, -30) << c.key;
        // Forgets the taps that turned the ring, so that an entry could come from OK alone.
        app->clicks.clear();
        tap(*ok);
        EXPECT_TRUE(app->clicks.empty()) << "the disabled button takes no tap on " << c.key;
        EXPECT_EQ(dialog<views::SelectProfessionDialog>(kChoice), choice) << "still open on " << c.key;
        EXPECT_FALSE(mdl::current().profession.has_value() && *mdl::current().profession == c.key);
    }
    (*mdr::data().achievement.things)["food50"] = mdr::Mark(true);
    while (choice->frontKey() != "foodie") tap(*choice->ui("btnL"));
    // Reaching "food50" opens "foodie" in the dialog already on screen, so the lock is worked out
    // again when the ring turns and not fixed at opening.
    EXPECT_FALSE(choice->ui("layLock")->isVisible());
    EXPECT_TRUE(choice->ui<engine::ui::Button>("btnOK")->isEnabled());
}

TEST_F(SelectProfessionDialogTest, OkOnAnOpenProfessionRecordsItAndLeavesTheOpeningStory) {
    auto analytics = std::make_shared<game_support::FakeAnalytics>();
    // Both bridges are registered before the tap, since the choice reports to analytics as it is
    // made.
    sdkManager::registerBridge(ctr::screens::kAnalyticsBridge, analytics);
    sdkManager::registerBridge("appsflyer", std::make_shared<game_support::FakeHelper>());
    // One step right of "beginner" is "hunter", which needs no achievement.
    tap(*choice->ui("btnR"));
    std::weak_ptr<engine::Node> weak = choice->nodePtr();
    app->clicks.clear();
    tap(*choice->ui("btnOK"));
    EXPECT_EQ(app->clicks, (decltype(app->clicks){{kChoice, "onOK"}}));
    // Checked with no time passed, unlike dialogs that fade out; the next dialog already stands
    // alone in its layer.
    EXPECT_TRUE(weak.expired() || !weak.lock()->parent()) << "removed at once";
    EXPECT_EQ(mdl::current().profession, "hunter");
    EXPECT_EQ(viewsIn("DialogTop"), std::vector<std::string>{"Dialog.DaiRuDialog"});
    EXPECT_NE(std::find(analytics->sent.begin(), analytics->sent.end(), "Select_Hero"), analytics->sent.end())
        << "the attribution service hears of the choice";
}

TEST_F(SelectProfessionDialogTest, ALanguageChangeReshowsEveryText) {
    // Keeps "traveller" locked, so that the lock text has something to show in each language.
    mdr::data().achievement.things = mdr::Marks{};
    tap(*choice->ui("btnL"));
    for (const char* language : {"en", "tn"}) {
        mdr::setLanguage(language);
        // The expected name is computed after the change, so it is in the new language too; the
        // profession in front must not change with it.
        EXPECT_EQ(shownName(), nameOf("traveller")) << language;
        EXPECT_EQ(choice->ui<engine::ui::Label>("Desc_0")->string(),
                  staticData::ui().get("unlock", language));
        EXPECT_EQ(choice->ui<engine::ui::Button>("btnOK")->titleText(), staticData::ui().get("ok", language));
        EXPECT_EQ(choice->ui<engine::ui::Label>("txtLock")->string(),
                  views::SelectProfessionDialog::lockText("traveller"));
    }
}

TEST_F(SelectProfessionDialogTest, TheInformationPopupShowsTheProfessionAndFollowsTheLanguage) {
    auto* info = dynamic_cast<views::ProfessionDialog*>(
        ctr::screens::host()->showTopDialog("Dialog.ProfessionDialog").get());
    ASSERT_NE(info, nullptr);
    // The key is set once, so the texts in the second language must come from the dialog showing
    // itself again.
    info->setKey("beginner");
    const auto* row = staticData::get().profession.find("beginner");
    for (const char* language : {"cn", "en"}) {
        mdr::setLanguage(language);
        EXPECT_EQ(info->ui<engine::ui::Label>("Text_13")->string(), lang::get(*row->name)) << language;
        EXPECT_EQ(info->ui<engine::ui::Label>("Desc")->string(), lang::get(*row->desc)) << language;
    }
    // Lets the fade-in end first, so the tap on the backdrop is not swallowed by a dialog still
    // opening.
    advance(flow_test::kFade);
    tapAt({100, 300});
    EXPECT_NE(info->node().parent(), nullptr) << "the backdrop does not close it";
}

}  // namespace
