// The hand-over pages measure the want against the bag alone, dim and brighten
// their give button as the bag changes while they are open, answer only while
// the want is there, and a full bag keeps the reward page waiting. The
// completion page takes the register box into the bag, starts its fight once
// and never drops goods without asking.

#include <gtest/gtest.h>

#include "QuestViewStage.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/util/EventIds.h"
#include "app/views/Dialog/QuestNormalDialog.h"
#include "support/game/FakeDialogs.h"

namespace {

namespace scr = ctr::screens;
using quest_view_test::kFade;

constexpr engine::Color3B kInk{70, 47, 14};
constexpr engine::Color3B kGray{119, 119, 119};

// The want-and-give quest: 2 ice shards for a staff and gold.
constexpr const char* kQuest = "fireTownEvent_1";
constexpr const char* kWanted = "iceGet";

class HandOverTest : public quest_view_test::QuestViewStage {
protected:
    // Opens the want-and-give page as the flow does; answers are recorded.
    mvc::View& openPage(const char* screen = scr::kQuestNeedGiveDialog, const char* event = kQuest) {
        auto* page = scr::screenAs<scr::QuestPage>(game->scene().showDialog(screen));
        if (!page) throw std::logic_error("no hand-over page");
        const auto* row = staticData::get().event.find(event);
        page->setKey(event, row->d1->back(), *staticData::ui().text("yes"))
            .setListener([this](const std::string& a) { answers.push_back(a); });
        return *open(screen);
    }
    engine::ui::Button& giveButton(const char* screen = scr::kQuestNeedGiveDialog) {
        return *open(screen)->ui<engine::ui::Button>("btnGive");
    }
    static std::string itemName(const char* key) {
        return lang::get(*staticData::get().item.find(key)->name);
    }

    std::vector<std::string> answers;
};

TEST_F(HandOverTest, OneInTheBagAndFiveInTheBinIsShortAndTheButtonBrightensWhenTheWantArrives) {
    give("bag", kWanted, 1);
    give("bigBox", kWanted, 5);
    mvc::View& page = openPage();
    const std::string line = shown(page, "Require");
    EXPECT_NE(line.find(itemName(kWanted) + " 1/2"), std::string::npos) << line;
    EXPECT_NE(line.find(mdl::kShortColor), std::string::npos) << line;
    EXPECT_FALSE(giveButton().isBright());
    EXPECT_EQ(giveButton().titleColor(), kGray);
    tapOn(scr::kQuestNeedGiveDialog, "btnGive");
    game->advance(0.1);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(game_support::FakeToast::shown(),
              std::vector<std::string>{lang::get(*staticData::get().value.message.find("questnotenough"))});

    // The second shard reaches the bag while the page is open.
    give("bag", kWanted, 1);
    EXPECT_TRUE(giveButton().isBright());
    EXPECT_EQ(giveButton().titleColor(), kInk);
    EXPECT_EQ(shown(page, "Require").find(mdl::kShortColor), std::string::npos);
    tapOn(scr::kQuestNeedGiveDialog, "btnGive");
    EXPECT_EQ(answers, std::vector<std::string>{"ok"});

    // Eaten again from the bag panel: dimmed at once.
    mdl::useItem(game->save(), "bag", kWanted, 2);
    event::dispatch(event::onItemChange);
    EXPECT_FALSE(giveButton().isBright());
}

TEST_F(HandOverTest, HoldingsAboveNineHundredNinetyNineShowAsNineHundredNinetyNine) {
    give("bag", kWanted, 1200);
    mvc::View& page = openPage();
    EXPECT_NE(shown(page, "Require").find(itemName(kWanted) + " 999/2"), std::string::npos)
        << shown(page, "Require");
    EXPECT_EQ(shown(page, "Text_2"), ui("need"));
    EXPECT_EQ(shown(page, "Text_3"), ui("take"));
    EXPECT_NE(shown(page, "ItemGet").find(itemName("ghostStaff")), std::string::npos);
    // The want-only page shows the amounts wanted, not held.
    give("bag", "herb", 1);
    mvc::View& wantOnly = openPage(scr::kQuestNeedItemDialog, "tramp");
    EXPECT_NE(shown(wantOnly, "Require").find(itemName("herb") + " 2"), std::string::npos)
        << shown(wantOnly, "Require");
    EXPECT_EQ(shown(wantOnly, "Require").find("1/2"), std::string::npos);
}

TEST_F(HandOverTest, AFullBagKeysThePageAgainAndALaterTapCompletes) {
    give("bag", kWanted, 2);
    fillBag();
    ctr::quest::begin(kQuest);
    game->advance(0.1);
    for (int i = 0; i < 10 && !open(scr::kQuestNeedGiveDialog); ++i) {
        tapOn(scr::kQuestNormal, "btnOK");
        game->advance(0.3);
    }
    mvc::View* page = open(scr::kQuestNeedGiveDialog);
    ASSERT_NE(page, nullptr);
    tapOn(scr::kQuestNeedGiveDialog, "btnGive");
    game->advance(0.6);
    EXPECT_EQ(open(scr::kQuestNeedGiveDialog), page);  // the same page, waiting again
    EXPECT_EQ(bagAmount(kWanted), 2);
    EXPECT_FALSE(game->save().event.things.contains(kQuest));
    EXPECT_EQ(game_support::FakeToast::shown().back(),
              lang::get(*staticData::get().value.message.find("bagfull")));

    mdl::useItem(game->save(), "bag", "stone0", 1);
    mdl::useItem(game->save(), "bag", "stone1", 1);
    event::dispatch(event::onItemChange);
    tapOn(scr::kQuestNeedGiveDialog, "btnGive");
    game->advance(kFade);
    EXPECT_TRUE(game->save().event.things.contains(kQuest));
    EXPECT_EQ(bagAmount(kWanted), 0);
    EXPECT_EQ(bagAmount("ghostStaff"), 1);
}

TEST_F(HandOverTest, TheCompletionPageFightsOnceAndAsksBeforeDroppingGoods) {
    auto* done = dynamic_cast<views::QuestNormalDialog*>(
        game->scene().showDialog(views::QuestNormalDialog::kScreen).get());
    ASSERT_NE(done, nullptr);
    done->setKey("graveEvent");
    const auto* row = staticData::get().event.find("graveEvent");
    EXPECT_EQ(shown(*done, "Name"), lang::get(*row->name));
    EXPECT_EQ(done->ui("ItemGet")->isVisible(), !row->get.empty());
    fillBag();
    give("register", "gold", 5);
    game->advance(0.5);
    tapOn(views::QuestNormalDialog::kScreen, "btnOK");
    tapOn(views::QuestNormalDialog::kScreen, "btnOK");
    game->advance(kFade);
    EXPECT_EQ(fights->monsters, std::vector<std::string>{*row->mst});
    ASSERT_EQ(open(views::QuestNormalDialog::kScreen), done);  // the gold found no room

    tapOn(views::QuestNormalDialog::kScreen, "btnClose");
    auto* confirm = open<game_support::FakeConfirm>(scr::kContinueDialog);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->key, "dropitem_desc");
    std::weak_ptr<engine::Node> alive = done->nodePtr();
    ASSERT_TRUE(confirm->answer(0));
    game->advance(0.5);
    EXPECT_NE(alive.lock(), nullptr);
    tapOn(views::QuestNormalDialog::kScreen, "btnClose");
    ASSERT_TRUE(open<game_support::FakeConfirm>(scr::kContinueDialog)->answer(1));
    game->advance(0.5);
    EXPECT_EQ(alive.lock(), nullptr);
    EXPECT_EQ(fights->monsters.size(), 1u);
}

}  // namespace
