/*
 * Puts bare named nodes where the tutorial expects screens and tells its hooks what has appeared.
 * Dialogs are created through FakeScene first, then handed to onShowDialog. Main views come by the
 * onEnterView event instead: enterMainView swaps the view and then calls the hook. The names built
 * with front() must be registered before a scene asks for these views.
 */
#include "support/game/GuideFakes.h"

#include <exception>

#include "app/controllers/guide/Guide.h"
#include "app/controllers/player/Views.h"
#include "app/util/event.h"
#include "packages/mvc/AppBase.h"
#include "support/game/FakeFightScreen.h"

namespace game_support {

namespace {

std::string front(const std::string& screen) {
    return std::string(kFrontViews) + "." + screen;
}

}  // namespace

std::shared_ptr<mvc::View> GuideMainScene::showDialog(const std::string& name) {
    auto dialog = FakeScene::showDialog(name);
    ctr::guide::onShowDialog(name, *dialog);
    return dialog;
}

std::shared_ptr<mvc::View> GuideMainScene::showTopDialog(const std::string& name) {
    auto dialog = FakeScene::showTopDialog(name);
    ctr::guide::onShowDialog(name, *dialog);
    return dialog;
}

std::shared_ptr<mvc::View> GuideMainScene::showBottom(const std::string& name) {
    auto dialog = FakeScene::showBottom(name);
    ctr::guide::onShowDialog(name, *dialog);
    return dialog;
}

void GuideMainScene::onCreate() {
    FakeScene::onCreate();
    addNamed(*this, "Bottom");
    event::addNodeEvent(
        event::onEnterView, [this](engine::EventCustom&, const std::string& name) { enterMainView(name); },
        this);
}

void GuideMainScene::enterMainView(const std::string& name) {
    if (main_) main_->close();
    // Cleared before the creation, so a name that cannot be created leaves mainView() null and not
    // pointing at the closed view.
    main_.reset();
    try {
        main_ = getApp().createView(name);
    } catch (const std::exception&) {
        return;  // a main view without a stand-in: the tutorial has nothing to see there
    }
    // Attached before the hook runs, so the tutorial is given a view that already stands in the
    // scene.
    addChild(main_->nodePtr());
    ctr::guide::onEnterView(name, *main_);
}

engine::Node* FakePlaceMap::getPlaceNode(const std::string& place) {
    auto found = markers_.find(place);
    return found == markers_.end() ? nullptr : found->second.get();
}

engine::Node& FakePlaceMap::addMarker(const std::string& place) {
    engine::Node& marker = addNamed(*this, "marker_" + place);
    markers_[place] = marker.shared_from_this();
    // Sent again for each marker, and only after the map holds it, so a lookup through
    // getPlaceNode during the hook finds the new place.
    ctr::guide::onEnterView(ctr::player::kPlaceMap, *this);
    return marker;
}

engine::Node& addNamed(engine::Node& parent, const std::string& name) {
    auto node = engine::Node::create();
    node->setName(name);
    node->setContentSize({100, 50});
    parent.addChild(node);
    // The reference outlives the local pointer through the parent's hold on its child.
    return *node;
}

void registerGuideFakes(mvc::ViewRegistry& registry) {
    registry.add<GuideMainScene>(front("MainScene"));
    registry.add<FakeDialog>(front(ctr::player::kHomeView));
    registry.add<FakePlaceMap>(front(ctr::player::kPlaceMap));
    registry.add<FakePlaceDesc>(front("Dialog.PlaceDescDialog"));
    registry.add<FakeGuideHand>(front("Common.Guide"));
}

}  // namespace game_support
