/*
 * Builds and clears away a running game in which the quest pages and the journal are real views,
 * and gives tests the means to tap them, read them and change the save behind them. SetUp starts a
 * new game, then puts in the stubbed fights and the quest icons' query; TearDown takes back what
 * lives outside the fixture before the game and the base stage go. Taps and text lookups go
 * through the open dialog's named nodes. Changes to items are written to the save first and
 * announced by an event afterwards.
 */
#include "QuestViewStage.h"

#include "app/controllers/questicon/QuestIcon.h"
#include "app/init/Screens.h"
#include "app/models/romData/SettingsSave.h"
#include "app/util/EventIds.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Common/ItemGetList.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Common/QuestIcon.h"
#include "app/views/Common/WidgetSeams.h"
#include "app/views/Dialog/QuestCampDialog.h"
#include "app/views/Dialog/QuestGiveDialog.h"
#include "app/views/Dialog/QuestNeedGiveDialog.h"
#include "app/views/Dialog/QuestNeedItemDialog.h"
#include "app/views/Dialog/QuestNormal.h"
#include "app/views/Dialog/QuestNormalDialog.h"
#include "app/views/Dialog/QuestThiefDialog.h"
#include "app/views/Memory/MemoryView.h"
#include "app/views/Memory/QuestItem.h"
#include "support/game/FakeFightScreen.h"

namespace quest_view_test {

// Screens are registered under the front prefix, while callers ask for them by the rest of the
// name, such as "Memory.MemoryView". The shared widgets carry their full names and no prefix.
void registerQuestScreens(mvc::ViewRegistry& registry) {
    const std::string front = std::string(game_support::kFrontViews) + ".";
    registry.add<views::QuestNormal>(front + "Dialog.QuestNormal")
        .add<views::QuestNormalDialog>(front + "Dialog.QuestNormalDialog")
        .add<views::QuestGiveDialog>(front + "Dialog.QuestGiveDialog")
        .add<views::QuestNeedItemDialog>(front + "Dialog.QuestNeedItemDialog")
        .add<views::QuestNeedGiveDialog>(front + "Dialog.QuestNeedGiveDialog")
        .add<views::QuestCampDialog>(front + "Dialog.QuestCampDialog")
        .add<views::QuestThiefDialog>(front + "Dialog.QuestThiefDialog")
        .add<views::MemoryView>(front + "Memory.MemoryView")
        .add<views::QuestItem>(front + "Memory.QuestItem")
        .add<views::GroupButton>("app.views.Common.GroupButton")
        .add<views::NumUpDown>("app.views.Common.NumUpDown")
        .add<views::QuestIcon>("app.views.Common.QuestIcon")
        .add<views::ItemGetList>("app.views.Common.ItemGetList")
        .add<views::BagItem>("app.views.Bag.BagItem");
}

void QuestViewStage::SetUp() {
    ViewStage::SetUp();
    useShippedResources();
    game = std::make_unique<game_support::GameDriver>(&registerQuestScreens);
    game->startNewGame("Ann", "hunter");
    game->advance(1);
    // The fixture keeps its own hold on the stub, so a test can read which monsters were asked for
    // and end the fight when it chooses.
    ctr::fight::install(fights);
    // As at start-up: the quest icons ask the quest rules.
    ctr::questicon::installQuery<views::QuestFlags>(views::setQuestQuery);
    // The list of toasts is static and outlives a single game, so it is emptied once the start is
    // over; a test then finds just its own.
    game_support::FakeToast::shown().clear();
}

// The order matters: talks and the icon query are reset while the game still exists, and the game
// is destroyed before the base stage. Left to the fixture's destructor, the game would outlive the
// stage's TearDown.
void QuestViewStage::TearDown() {
    ctr::quest::resetTalks();
    views::setQuestQuery({});
    game.reset();
    ViewStage::TearDown();
}

void QuestViewStage::tapOn(const std::string& screen, const std::string& node) {
    mvc::View* dialog = open(screen);
    // A failed ASSERT leaves this helper only; the calling test runs on, so a test that goes on to
    // use the page has to check it itself.
    ASSERT_NE(dialog, nullptr) << screen << " is not open";
    engine::Node* target = dialog->ui(node);
    ASSERT_NE(target, nullptr) << screen << " has no " << node;
    tap(*target);
}

// The node's type decides how its text is read. A missing node fails each cast, as casting null
// gives null, and so ends in the same failure as a node without text.
std::string QuestViewStage::shown(const mvc::View& view, const std::string& node) {
    engine::Node* found = view.ui(node);
    if (auto* label = dynamic_cast<engine::ui::Label*>(found)) return label->string();
    if (auto* button = dynamic_cast<engine::ui::Button*>(found)) return button->titleText();
    if (auto* rich = dynamic_cast<customNodes::RichText*>(found)) return rich->parsingString();
    ADD_FAILURE() << view.getName() << ": no text node " << node;
    return {};
}

void QuestViewStage::give(const std::string& box, const std::string& key, double amount) {
    mdl::addItem(game->save(), box, key, amount);
    // Sent after the save has changed, so that listeners reading it find the new amount.
    event::dispatch(event::onItemChange);
}

void QuestViewStage::fillBag() {
    mdl::ItemBox& bag = game->save().box["bag"];
    // Each stone has a key of its own, so none joins an existing stack and each takes one slot. A
    // bag of 10 slots holding 7 stacks gets stone0, stone1 and stone2.
    for (int i = 0; static_cast<int>(bag.things.size()) < bag.size; ++i) {
        mdl::addItem(game->save(), "bag", "stone" + std::to_string(i), 1);
    }
    event::dispatch(event::onItemChange);
}

double QuestViewStage::bagAmount(const std::string& key) const {
    auto found = mdl::getItem(game->save(), "bag", key);
    // A key that is not in the bag counts as 0, so amounts can be compared before the first item
    // arrives.
    return found ? found->stack->amount : 0;
}

// Sets both marks that the save keeps for an event, creating its record when there is none. Unlike
// give(), it sends no event, so screens already open are not told.
void QuestViewStage::completeEvents(const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        game->save().event.things.insert(key);
        game->save().event.value[key].visited = true;
    }
}

void QuestViewStage::setLanguage(const std::string& code) {
    mdr::setLanguage(code);
}

}  // namespace quest_view_test
