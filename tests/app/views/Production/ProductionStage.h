#pragma once
// A stage for the production screens: the inventory stage's real screens on the
// shipped layouts and data (a new game in English), the badge rules installed,
// and a wait overlay that lets the hours pass on the virtual clock.

#include <string>
#include <vector>

#include "app/controllers/remind/Rules.h"
#include "app/models/gameData/Science.h"
#include "app/views/Common/Remind.h"
#include "app/views/Common/WidgetSeams.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "support/game/FakeDialogs.h"
#include "support/screens/InventoryStage.h"

namespace production_test {

class ProductionStage : public inventory_test::InventoryStage {
protected:
    void SetUp() override {
        InventoryStage::SetUp();
        ctr::remind::installRules<views::Remind>(views::setRemindRule);
    }
    void TearDown() override {
        views::clearRemindRules();
        InventoryStage::TearDown();
    }
    void addScreens(mvc::ViewRegistry& screens) override {
        screens.add<game_support::FakeWait>("test.views.Dialog.WaitDialog");
    }

    // Opens a screen in the lower layer as a home tile does, and lets its first frame run.
    template <class V>
    V* open(const std::string& screen) {
        auto* view = dynamic_cast<V*>(scene->showDialog(screen).get());
        frames();
        return view;
    }
    // The rows of a list node, as T.
    template <class T>
    static std::vector<T*> rows(mvc::View& screen, const std::string& list) {
        std::vector<T*> out;
        auto* node = screen.ui<engine::ui::ListView>(list);
        if (!node) return out;
        for (const auto& item : node->items())
            if (auto* row = dynamic_cast<T*>(item.get())) out.push_back(row);
        return out;
    }
    // A label's or a button title's text.
    static std::string text(mvc::View& view, const std::string& name) {
        engine::Node* node = view.ui(name);
        if (auto* label = dynamic_cast<engine::ui::Label*>(node)) return label->string();
        if (auto* button = dynamic_cast<engine::ui::Button*>(node)) return button->titleText();
        return "<no " + name + ">";
    }
    static bool bright(mvc::View& view, const std::string& button = "Btn") {
        return view.ui<engine::ui::Button>(button)->isBright();
    }
    // Every stack of the bag and the storage bin removed.
    static void emptyHome() {
        box("bag").things.clear();
        box("bigBox").things.clear();
    }
    static double held(const std::string& boxKey, const std::string& item) {
        double n = 0;
        for (const auto& s : box(boxKey).things)
            if (s.key == item) n += s.amount;
        return n;
    }
    static void learn(const std::string& key) { mdl::learnScience(game(), key); }
    // A toast text of the MESSAGE table in the current language.
    static std::string message(const std::string& key) {
        const lang::LangText* text = staticData::get().value.message.find(key);
        return text ? lang::get(*text) : key;
    }
    // Lets the toast queue show what it holds.
    static void showToasts() { frames(40); }
    // Runs the wait overlay of an action to its end.
    static void passHours() { frames(70); }
};

}  // namespace production_test
