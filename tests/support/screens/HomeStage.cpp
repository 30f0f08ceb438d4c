/*
 * Builds and tears down a test stage on which the real home screen runs over a game driver. SetUp
 * points the file system at the test resources, creates the driver and subscribes to the
 * view-entering event; from then on each such event goes through placeMainView, which swaps the
 * view held in main_. The lookup helpers read that view afresh on every call, so tile pointers
 * should not be kept across a view change. TearDown undoes the global state that SetUp replaced.
 */
#include "support/screens/HomeStage.h"

#include <algorithm>

#include "CustomNodes/CustomNodes.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Views.h"
#include "app/init/Screens.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Boxes.h"
#include "app/util/EventIds.h"
#include "app/views/Common/Remind.h"
#include "app/views/Common/WidgetSeams.h"
#include "app/views/Home/HomeItem.h"
#include "app/views/Home/HomeView.h"
#include "engine/core/Director.h"
#include "engine/storage/FileSystem.h"

namespace home_test {

void registerHomeScreens(mvc::ViewRegistry& registry) {
    app::addHomeScreens(registry);
    registry.add<views::Remind>("app.views.Common.Remind");
    for (const char* screen :
         {"Sleep.SleepView", "Sleep.SleepView_Need", "Make.MakeView", "Bag.BigBoxView", "Crop.CropView",
          "Cook.CookView", "Toilet.ToiletView", "Trap.TrapView", "Alchemy.AlchemyView", "Alco.AlcoView",
          "Well.WellBoxView", "Science.ScienceView", "Magic.MagicView", "Equip.EquipView",
          "Memory.MemoryView"}) {
        registry.add<game_support::FakeDialog>(std::string("app.views.") + screen);
    }
}

void HomeStage::SetUp() {
    auto& fs = engine::FileSystem::instance();
    savedRoot_ = fs.resourceRoot();
    savedRoots_ = fs.searchRoots();
    fs.setResourceRoot(WH_RESOURCE_ROOT);
    fs.clearSearchRoots();
    fs.addSearchRoot("res/");
    // A derived stage that sets these two members before this SetUp runs keeps its own values; the
    // defaults only fill what is still empty.
    if (!stageScreens) stageScreens = &registerHomeScreens;
    if (placedViews.empty()) placedViews = {ctr::player::kHomeView};
    game = std::make_unique<game_support::GameDriver>(stageScreens);
    customNodes::registerAll(game->app->customKinds());
    // As at start-up: achievement announcements go through the toast queue.
    ctr::notice::setup();
    // The callback captures this, so TearDown has to remove the listener before the members it
    // uses are released.
    mainViews_ = event::addEvent(
        event::onEnterView, [this](engine::EventCustom&, const std::string& name) { placeMainView(name); });
}

void HomeStage::TearDown() {
    event::remove(mainViews_);
    views::clearRemindRules();
    achievement::bindToast({});
    // The view and its area go before the game, whose application created the view.
    main_.reset();
    area_.reset();
    game.reset();
    auto& fs = engine::FileSystem::instance();
    fs.setResourceRoot(savedRoot_);
    fs.clearSearchRoots();
    for (const auto& root : savedRoots_) fs.addSearchRoot(root);
}

void HomeStage::placeMainView(const std::string& name) {
    // The scene being entered: the application remembers it only once it runs.
    engine::Node* running = engine::director().runningScene();
    if (!running || running->children().empty()) return;
    engine::Node* scene = running->children().front().get();
    // The area is reused while the same scene runs; after a scene change its parent no longer
    // matches and a new one is made in the new scene.
    if (!area_ || area_->parent() != scene) {
        area_ = engine::Node::create();
        area_->setContentSize({1080, areaHeight});
        area_->setPosition({0, 260});
        scene->addChild(area_);
    }
    // The old view leaves even when the new name is not in placedViews. The area then stays empty,
    // and home() gives null until a listed view is entered.
    if (main_) main_->node().removeFromParent();
    main_.reset();
    if (std::find(placedViews.begin(), placedViews.end(), name) == placedViews.end()) return;
    main_ = game->app->createView(name);
    area_->addChild(main_->nodePtr());
}

void HomeStage::newGame() {
    game->startNewGame("Ann", "hunter");
}

views::HomeView* HomeStage::home() const {
    return dynamic_cast<views::HomeView*>(main_.get());
}

std::vector<views::HomeItem*> HomeStage::tiles() const {
    std::vector<views::HomeItem*> found;
    engine::Node* layer = home() ? home()->ui("Build") : nullptr;
    if (!layer) return found;
    for (const auto& child : layer->children()) {
        // Children of the layer that are not tiles fail the cast and are skipped.
        if (auto* item = dynamic_cast<views::HomeItem*>(child.get())) found.push_back(item);
    }
    return found;
}

views::HomeItem* HomeStage::tile(const std::string& key) const {
    for (views::HomeItem* item : tiles()) {
        if (item->key() == key) return item;
    }
    return nullptr;
}

engine::ui::Button& HomeStage::button(views::HomeItem& tile) {
    return *tile.ui<engine::ui::Button>("Btn");
}

bool HomeStage::badgeShown(views::HomeItem& tile) {
    return tile.ui("Info")->isVisible();
}

void HomeStage::tap(const engine::Node& node) {
    const auto size = node.contentSize();
    // The point is local to the node before conversion: a 200 by 100 node is touched at (100, 50).
    const engine::Vec2 p = node.convertToWorldSpace({size.width / 2, size.height / 2});
    engine::director().input().touch(engine::TouchPhase::Began, 1, p);
    engine::director().input().touch(engine::TouchPhase::Ended, 1, p);
}

void HomeStage::give(const std::string& box, const std::string& key, double amount) {
    mdl::addItem(game->save(), box, key, amount);
    // The save is changed first, so listeners that read it during the dispatch find the new
    // amount.
    event::dispatch(event::onItemChange);
}

const std::vector<std::string>& HomeStage::toasts() {
    return game_support::FakeToast::shown();
}

}  // namespace home_test
