// A run through the real screens by touches: fights won in play complete
// achievements and their toasts show; the achievement screen claims them, the
// sparks fill the bar and the first milestone gift goes into the bag; the
// settings turn the sound off and lead back to the cover, where the language
// picker switches to English and Continue resumes the game.

#include <gtest/gtest.h>

#include "CustomNodes/RichText.h"
#include "app/controllers/notice/Notice.h"
#include "app/models/achievement/Claims.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Boxes.h"
#include "app/scenes/CoverScene.h"
#include "app/scenes/MainScene.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Common/Message.h"
#include "app/views/Dialog/ContinueDialog.h"
#include "app/views/Dialog/ItemInformation.h"
#include "app/views/Setting/LanguageItem.h"
#include "app/views/Success/LoadingBar.h"
#include "app/views/Success/SuccessItem.h"
#include "app/views/Success/SuccessView.h"
#include "engine/ui/ListView.h"
#include "support/screens/FlowStage.h"

namespace {

using flow_test::kFade;

class LastingFlowTest : public flow_test::FlowStage {
protected:
    void TearDown() override {
        ctr::notice::reset();
        achievement::bindToast({});
        FlowStage::TearDown();
    }
    static void tapNode(mvc::View& view, const char* name) {
        auto* node = view.ui(name);
        ASSERT_NE(node, nullptr) << name;
        tapAt(centreOf(*node));
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> shown;
        for (const auto& child : util::getScene()->node().children())
            if (auto* toast = dynamic_cast<views::Message*>(child.get()))
                shown.push_back(toast->ui<customNodes::RichText>("txtMessage")->parsingString());
        return shown;
    }
};

TEST_F(LastingFlowTest, AchievementsToGiftThenSettingsLanguageAndContinue) {
    ctr::notice::setup();
    continueStoredGame();
    ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr);

    // Five fights won against the five bosses of the first page: 75 points once claimed.
    for (const char* monster : {"robberHead", "bigSpider", "dragonKing", "thief", "darkSoul"})
        achievement::updateFightProgress(mdl::current(), std::string("melee"), monster);
    advance(0.05);
    const auto shown = toasts();
    ASSERT_FALSE(shown.empty()) << "a completed achievement shows a toast";
    EXPECT_NE(shown.front().find("第一滴血"), std::string::npos) << shown.front();
    advance(5);

    tapNode(*util::getScene(), "btnAchievement");
    auto* screen = dialog<views::SuccessView>("Success.SuccessView");
    ASSERT_NE(screen, nullptr);
    advance(1);
    // The first five claimable rows, in display order, scrolled into view one by one: 75 points.
    auto* list = screen->ui<engine::ui::ListView>("List");
    const auto& items = list->items();
    ASSERT_GE(items.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        auto* row = dynamic_cast<views::SuccessItem*>(items[i].get());
        ASSERT_NE(row, nullptr);
        list->scrollToPercentVertical(100.0f * float(i) / float(items.size() - 1), 0.05f, false);
        advance(0.1);
        tap(*row->ui("GetBtn"));
        EXPECT_TRUE(achievement::isClaimed(mdl::current(), row->key())) << row->key();
    }
    advance(1.6);
    EXPECT_NEAR(screen->ui<views::LoadingBar>("LoadingBar_1")->percent(), 25, 0.01);
    auto* slot = screen->ui<views::BagItem>("FileNode_1");
    EXPECT_EQ(slot->getResourceUI()->animation()->currentRange(), "flash");
    tap(*slot->ui("Panel_1"));
    auto* popup = dialog<views::ItemInformation>("Dialog.ItemInformation");
    ASSERT_NE(popup, nullptr);
    advance(kFade);
    popup->onGetItem();
    advance(kFade);
    EXPECT_TRUE(mdl::getItem(mdl::current(), "bag", "hpPotion").has_value());
    EXPECT_EQ(slot->getResourceUI()->animation()->currentRange(), "complete");
    tapNode(*screen, "btnClose");
    ctr::init::saveGame();
    const std::string stored = store.get("SAVE_DATA");

    // Sound off, back to the cover.
    tapNode(*util::getScene(), "Setting");
    auto* settings = dialog<mvc::View>("Setting.SettingView");
    ASSERT_NE(settings, nullptr);
    tapNode(*settings, "CheckBox_1");
    EXPECT_FALSE(mdr::data().settings.sound);
    tapNode(*settings, "btnCover");
    advance(kFade);
    tapNode(*dialog<views::ContinueDialog>("Dialog.ContinueDialog"), "btnOK");
    ASSERT_NE(sceneAs<scenes::CoverScene>(), nullptr);

    // English from the cover's settings, then Continue.
    tapNode(*util::getScene(), "Setting");
    tapNode(*dialog<mvc::View>("Setting.SettingView"), "LanguageButton");
    auto* picker = dialog<mvc::View>("Setting.Language");
    ASSERT_NE(picker, nullptr);
    advance(kFade);
    auto* english =
        dynamic_cast<views::LanguageItem*>(picker->ui<engine::ui::ListView>("List")->items()[1].get());
    ASSERT_NE(english, nullptr);
    tapNode(*english, "Btn");
    advance(kFade);
    EXPECT_EQ(lang::current(), "en");
    EXPECT_EQ(store.get("SAVE_DATA"), stored);
    tapNode(*util::getScene(), "btnContinue");
    ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr);
    EXPECT_TRUE(achievement::isClaimed(mdl::current(), "milestone1_75")) << "the saved game, gift and all";
    EXPECT_FALSE(mdr::data().settings.sound);
}

}  // namespace
