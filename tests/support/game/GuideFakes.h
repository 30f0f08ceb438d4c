#pragma once
// Stand-ins for the screens the tutorial points on: a main scene that tells the
// tutorial what it shows (as the game's does) and hosts the hand in its node
// "Bottom", home and the world map as main views, the travel dialog with its
// place key, and the hand itself. Their controls are plain named nodes that a
// test adds where the layout would have them.

#include <map>
#include <memory>
#include <string>

#include "app/controllers/guide/GuideScreens.h"
#include "support/game/FakeDialogs.h"
#include "support/game/FakeScene.h"

namespace game_support {

// The main scene: shows each main view in its main area and tells the tutorial of
// it and of every dialog shown in the lower, top and bag panel layers.
class GuideMainScene : public FakeMainScene {
public:
    std::shared_ptr<mvc::View> showDialog(const std::string& name) override;
    std::shared_ptr<mvc::View> showTopDialog(const std::string& name) override;
    std::shared_ptr<mvc::View> showBottom(const std::string& name) override;
    // The main view shown now; null before any.
    mvc::View* mainView() const { return main_.get(); }

protected:
    void onCreate() override;

private:
    void enterMainView(const std::string& name);

    std::shared_ptr<mvc::View> main_;
};

// The world map: markers of the places the test created.
class FakePlaceMap : public FakeDialog, public ctr::guide::PlaceMarkers {
public:
    engine::Node* getPlaceNode(const std::string& place) override;
    // Adds the marker of a place and tells the tutorial, as the map does once its markers exist.
    engine::Node& addMarker(const std::string& place);

private:
    std::map<std::string, std::shared_ptr<engine::Node>> markers_;
};

// The travel dialog of a place.
class FakePlaceDesc : public FakeDialog, public ctr::guide::KeyedDialog {
public:
    std::string guideKey() const override { return place; }
    std::string place;  // the place it describes
};

// The hand on its real layout, so that it leaves with its close animation.
class FakeGuideHand : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<FakeGuideHand> RESOURCE_FILENAME{"Common.Guide"};
};

// Adds a named node under a parent (a control of a stand-in screen) and answers it.
engine::Node& addNamed(engine::Node& parent, const std::string& name);

// Registers the stand-ins in front of the plain fakes (GameDriver's addScreens).
void registerGuideFakes(mvc::ViewRegistry& registry);

}  // namespace game_support
