// Every action button a player meets in the first hours, pressed as a finger presses it with a
// full bag, an empty bag and the goods but no tools: each either acts (the save or the screens
// change) or says why in the player's language, and a button that cannot act is dimmed before
// it is pressed; in Chinese and English.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/controllers/player/Views.h"
#include "app/controllers/quest/QuestFlows.h"
#include "app/controllers/screens/BarterScreen.h"
#include "app/controllers/screens/QuestPage.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/gameData/SaveJson.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Cook/CookItem.h"
#include "app/views/Dialog/BuildInformation.h"
#include "app/views/Dialog/CookDialog.h"
#include "app/views/Dialog/KaiCaiDialog.h"
#include "app/views/Make/RecipeItem.h"
#include "app/views/Make/RecipeView.h"
#include "app/views/Place/SingleItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "support/screens/LivingStage.h"

namespace {

namespace scr = ctr::screens;

// What the bag holds when the button is pressed.
enum class Bag { Full, Empty, NoTool };

// The stage's clock and finger, for the table's openers.
struct Finger : living_test::LivingStage {
    using LivingStage::advance;
    using LivingStage::centreOf;
    using LivingStage::tapAt;
    static void press(const engine::Node& node) { tapAt(centreOf(node)); }
};

struct Action {
    const char* name;
    // What the action needs, tools among it, put in the bag before the screen opens.
    std::vector<std::pair<std::string, double>> stock;
    // Opens the screen as the player reaches it.
    std::function<void()> open;
    // The screen holding the button, and the button in it (read once the screen has settled).
    const char* screen;
    std::function<engine::ui::Button*(mvc::View&)> button;
};

std::function<engine::ui::Button*(mvc::View&)> named(const char* name) {
    return [name](mvc::View& view) { return view.ui<engine::ui::Button>(name); };
}

// The n-th button of a screen's button row (from the back when n is negative).
std::function<engine::ui::Button*(mvc::View&)> inRow(int n) {
    return [n](mvc::View& view) -> engine::ui::Button* {
        auto* row = view.ui<views::ListButton>("btnList");
        if (!row) return nullptr;
        const auto buttons = row->getChildren();
        const int at = n < 0 ? static_cast<int>(buttons.size()) + n : n;
        return at >= 0 && at < static_cast<int>(buttons.size()) ? buttons[at] : nullptr;
    };
}

// The gathering dialog of a spot, opened from its row on the place screen the player arrived at.
void gathering(const std::string& place, const std::string& spotKey) {
    mdl::GameSave& save = mdl::current();
    save.place.curCity = place;
    save.place.curPos = "branch";
    save.place.places[place].visited = true;
    mvc::View* city = scr::host()->showDialog(ctr::player::kCityView).get();
    Finger::advance(0.5);
    auto* list = city ? city->ui<engine::ui::ListView>("List") : nullptr;
    if (!list) return;
    for (const auto& item : list->items())
        if (auto* row = dynamic_cast<views::SingleItem*>(item.get());
            row && row->type() == "resource" && row->key() == spotKey)
            Finger::press(*row->ui("Btn"));
}

// A quest's conversation walked forward through its plain pages to its closing page.
void conversation(const std::string& eventKey, const char* closing) {
    ctr::quest::begin(eventKey);
    for (int page = 0; page < 12; ++page) {
        Finger::advance(living_test::kFade);
        if (scr::host()->findDialog(closing)) return;
        mvc::View* plain = scr::host()->findDialog(scr::kQuestNormal);
        if (!plain) return;
        Finger::press(*plain->ui("btnOK"));
    }
}

// A recipe screen with the row of the key tapped, which opens its confirm.
void recipeRow(const char* screen, const std::string& key) {
    mvc::View* view = scr::host()->showDialog(screen).get();
    Finger::advance(1);
    auto* list = view ? view->ui<engine::ui::ListView>("List") : nullptr;
    if (!list) return;
    for (const auto& item : list->items())
        if (auto* row = dynamic_cast<views::RecipeItem*>(item.get()); row && row->key() == key)
            Finger::press(*row->ui("Btn"));
}

const Action kActions[] = {
    {"gather", {}, [] { gathering("forest", "tree"); }, views::KaiCaiDialog::kScreen, inRow(0)},
    {"take the tray",
     {},
     [] {
         gathering("forest", "tree");
         mdl::addItem(mdl::current(), "register", "stone", 2);
         event::dispatch(event::onItemChange);
     },
     views::KaiCaiDialog::kScreen,
     inRow(-1)},
    {"mine",
     {{"pickaxe", 1}},
     [] {
         mdl::completeEvent(mdl::current(), "miner");
         gathering("mine", "ironVein");
     },
     views::KaiCaiDialog::kScreen,
     inRow(0)},
    {"cook",
     {{"carrot", 2}, {"fruit", 2}},
     [] {
         if (auto* dialog =
                 scr::screenAs<views::CookDialog>(scr::host()->showDialog(views::CookDialog::kScreen)))
             dialog->setKey({"mixJuice", {"carrot", "fruit"}, 2});
     },
     views::CookDialog::kScreen,
     named("btnOK")},
    {"make",
     {{"wood", 8}, {"iron", 8}},
     [] { recipeRow("Make.MakeView", "axe"); },
     "Dialog.CompleteDialog",
     named("btnOK")},
    {"trade",
     {{"gold", 4}},
     [] {
         auto* trade = scr::screenAs<scr::BarterScreen>(scr::host()->showDialog(scr::kTrade));
         if (!trade) return;
         trade->setKey("wood");
         // Gold on offer, as taps on the bag's stack put it there.
         mdl::useItem(mdl::current(), "bag", "gold", 4);
         mdl::addItem(mdl::current(), "register", "gold", 4);
         event::dispatch(event::onItemChange);
     },
     scr::kTrade,
     named("Button_1")},
    {"quest reward",
     {},
     [] { conversation("map_1", scr::kQuestGiveDialog); },
     scr::kQuestGiveDialog,
     named("btnGet")},
    {"quest hand-over",
     {{"wheat", 10}},
     [] {
         mdl::completeEvent(mdl::current(), "farmer_1");
         conversation("farmer_2", scr::kQuestNeedGiveDialog);
     },
     scr::kQuestNeedGiveDialog,
     named("btnGive")},
    {"sleep", {}, [] { scr::host()->showDialog("Sleep.SleepView"); }, "Sleep.SleepView", inRow(-1)},
    {"well",
     {},
     [] {
         mdl::current().building["well"].own = true;
         scr::host()->showDialog("Well.WellBoxView");
     },
     "Well.WellBoxView",
     inRow(0)},
    {"build",
     {{"pickaxe", 1}, {"wood", 10}},
     [] {
         if (auto* info = scr::screenAs<views::BuildInformation>(
                 scr::host()->showTopDialog(views::BuildInformation::kScreen)))
             info->setKey("well");
     },
     views::BuildInformation::kScreen,
     named("btnBuild")},
};

// The screens standing in the scene, by name (a toast excepted).
std::multiset<std::string> screensShown(const engine::Node& node) {
    std::multiset<std::string> names;
    for (const auto& child : node.children()) {
        if (auto* view = dynamic_cast<const mvc::View*>(child.get());
            view && view->getName() != scr::kMessage && child->isVisible())
            names.insert(view->getName());
        names.merge(screensShown(*child));
    }
    return names;
}

bool isTool(const std::string& key) {
    const auto* row = staticData::get().item.find(key);
    return row && row->type && *row->type == "tool";
}

class ActionButtonsTest : public living_test::LivingStage,
                          public ::testing::WithParamInterface<std::tuple<size_t, Bag, const char*>> {
protected:
    void SetUp() override {
        LivingStage::SetUp();
        bagStandIn = false;  // the bag panel that opens beside a tray or a trader is the game's own
        enter();
        mdr::setLanguage(std::get<2>(GetParam()));
        mdl::current().time.hour = 10;
    }

    // The bag and the storage bin as the state asks, with the action's stock.
    static void pack(const Action& action, Bag bag) {
        mdl::current().box["bag"].things.clear();
        mdl::current().box["bigBox"].things.clear();
        if (bag == Bag::Empty) return;
        std::set<std::string> stocked;
        for (const auto& [key, amount] : action.stock) {
            stocked.insert(key);
            if (bag == Bag::NoTool && isTool(key)) continue;
            mdl::addItem(mdl::current(), "bag", key, amount);
        }
        if (bag != Bag::Full) return;
        // One of each material the action does not use, until no slot is left.
        mdl::ItemBox& box = mdl::current().box["bag"];
        for (const auto& [key, row] : staticData::get().item) {
            if (static_cast<int>(box.things.size()) >= box.size) break;
            if (row.type && *row.type == "met" && !stocked.contains(key))
                mdl::addItem(mdl::current(), "bag", key, 1);
        }
    }
};

TEST_P(ActionButtonsTest, EachButtonActsOrSaysWhyAndIsDimmedWhenItCannotAct) {
    const Action& action = kActions[std::get<0>(GetParam())];
    const Bag bag = std::get<1>(GetParam());
    pack(action, bag);
    event::dispatch(event::onItemChange);
    action.open();
    advance(1);
    mvc::View* screen = main->findDialog(action.screen);
    ASSERT_NE(screen, nullptr) << "the screen did not open";
    engine::ui::Button* pressed = action.button(*screen);
    ASSERT_NE(pressed, nullptr) << "the button is not there";
    ASSERT_TRUE(pressed->isVisible()) << "a button the player cannot see";

    const bool bright = pressed->isBright();
    const std::string before = mdl::encodeSave(mdl::current());
    const std::multiset<std::string> shown = screensShown(*main);
    const size_t toasted = toasts().size();
    tapAt(centreOf(*pressed));
    advance(3);  // the wait overlay's hours and the toasts' queue

    const bool acted = mdl::encodeSave(mdl::current()) != before || screensShown(*main) != shown;
    const std::vector<std::string> said(toasts().begin() + static_cast<long>(toasted), toasts().end());
    EXPECT_TRUE(acted || !said.empty()) << "a silent button";
    for (const std::string& text : said) {
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(staticData::get().value.message.find(text), nullptr)
            << "a key shown, not its text: " << text;
    }
    if (!acted) {
        EXPECT_FALSE(bright) << "refused (" << ::testing::PrintToString(said) << ") but not dimmed";
    }
}

// A case's name: the action's words joined by underscores, then the bag.
std::string caseName(const ::testing::TestParamInfo<std::tuple<size_t, Bag, const char*>>& info) {
    std::string name = kActions[std::get<0>(info.param)].name;
    for (char& c : name)
        if (c == ' ' || c == '-') c = '_';
    static constexpr const char* kBags[] = {"FullBag", "EmptyBag", "NoTool"};
    return name + "_" + kBags[static_cast<int>(std::get<1>(info.param))] + "_" + std::get<2>(info.param);
}

INSTANTIATE_TEST_SUITE_P(FirstHours, ActionButtonsTest,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(kActions)),
                                            ::testing::Values(Bag::Full, Bag::Empty, Bag::NoTool),
                                            ::testing::Values("cn", "en")),
                         caseName);

}  // namespace
