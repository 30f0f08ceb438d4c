#pragma once
// A stage for the home screen and its dialogs: the game driver (real models and
// rules, fake dialogs and services) with the real home, tile, advert, footprint,
// confirmation and build-list screens, the layouts of res/, and a main area in
// the test scene where the main view named by `onEnterView` is placed as the
// main scene places it. Building screens are stand-ins that record their opening.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/util/event.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "packages/mvc/ViewRegistry.h"
#include "support/game/GameDriver.h"

namespace views {
class HomeItem;
class HomeView;
}  // namespace views

namespace home_test {

class HomeStage : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new game from the cover; the home screen is the main view afterwards.
    void newGame();
    // The home screen shown now; null when another main view is shown.
    views::HomeView* home() const;
    // The main view placed in the main area now; null when none is.
    mvc::View* mainView() const { return main_.get(); }
    // The tile of a building key; null when the home screen has none.
    views::HomeItem* tile(const std::string& key) const;
    // The tiles in the order the home screen added them.
    std::vector<views::HomeItem*> tiles() const;
    // A tile's building picture.
    static engine::ui::Button& button(views::HomeItem& tile);
    // Whether a tile's badge shows.
    static bool badgeShown(views::HomeItem& tile);
    // A tap (began and ended) at the centre of the node, through the input dispatcher.
    static void tap(const engine::Node& node);
    // Puts items of a key into a box of the save (bag, bigBox) and tells the screens.
    void give(const std::string& box, const std::string& key, double amount);
    // The texts of every toast shown so far.
    static const std::vector<std::string>& toasts();

    // The height of the main area the home screen is placed in (design units).
    float areaHeight = 1300;
    // The screens the driver is made with, and the main views placed in the main area (stages of
    // other features widen both before SetUp).
    std::function<void(mvc::ViewRegistry&)> stageScreens;
    std::vector<std::string> placedViews;
    std::unique_ptr<game_support::GameDriver> game;

private:
    void placeMainView(const std::string& name);

    event::Listener mainViews_;
    engine::Node::Ptr area_;
    std::shared_ptr<mvc::View> main_;
    std::string savedRoot_;
    std::vector<std::string> savedRoots_;
};

// Registers the screens of the home and building feature, and stand-ins for the screens they open.
void registerHomeScreens(mvc::ViewRegistry& registry);

}  // namespace home_test
