#pragma once
// The world map, a main view: a picture to drag in both directions with a marker per place found
// so far (no line joins two markers: the travel links are not drawn), the player's marker, the
// evening and night tints and, after dark, eyes glowing here and there. Places that have become
// reachable are revealed one by one while the map is locked; the view stays on the last one. The
// first visit in a game shows the one-time warning.
//
// Layout nodes: `Panel`, `ScrollView`, `Scale` (the map's frame in map coordinates), `Map`,
// `Evening`, `Night`, `Bottom` (an empty layer), `Ground` (markers, in the order of the place
// table's sort list), `Top` (the player's marker; takes every tap while locked), `NightLay` (eyes);
// `Bottom`, `Ground` and `Top` call "onTestPosition".
// Ranges 'tonight', 'today', 'toevening', 'day', 'night', 'evening'.
// Events: `onGoto`, `onPlayerData`, `onRefreshPlaceMap`, `onSound`, `onFullDialog`.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/controllers/guide/GuideScreens.h"
#include "engine/base/Geometry.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class PlacePoint;
class PlaceMe;

class PlaceMap : public mvc::ViewBase, public ctr::guide::PlaceMarkers {
public:
    static constexpr mvc::Resource<PlaceMap> RESOURCE_FILENAME{"Place.PlaceMap"};
    static constexpr const char* kScreen = "Place.PlaceMap";
    // Seconds between two eyes at evening and at night.
    static constexpr double kEveningEyes = 0.4;
    static constexpr double kNightEyes = 0.2;
    static void describe(mvc::Methods<PlaceMap> m) { m.add(WH_CALLBACK(onTestPosition)); }

    // The scroll fractions (0 = left and top edges) that centre a map point in a viewport of the
    // visible size, clamped to the edges.
    static engine::Vec2 scrollFraction(engine::Vec2 point, engine::Size visible);

    // Rebuilds the markers, the roads and the player's marker from the save, then reveals.
    void refresh();
    // Reveals, one by one, the open places the map has not shown yet.
    void onRefreshPlaceMap();
    // Locks the map (no drag, no marker tap) or unlocks it.
    void setLock(bool locked);
    bool isLocked() const { return locked_; }
    // Centres a place, at once or in a 1 s eased scroll.
    void scrollto(const std::string& key, bool now);
    // One hop of a journey: the player's marker moves there and the map follows.
    void gotoPlace(const std::string& key);
    // The marker of a place, once it stands on the map.
    engine::Node* getPlaceNode(const std::string& key) override;
    // The day part shown: -1 before the first update, 0 day, 1 evening, 2 night.
    int dayPart() const { return time_; }
    // Seconds between two eyes; -1 while none come.
    double eyeInterval() const { return eye_; }
    // A reveal's steps: the marker fades in on the ground, then, a second later, it is stored
    // where the tutorial finds it.
    void revealMarker(const std::string& key);
    void storeMarker(const std::string& key);

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    void onTestPosition(engine::Node* sender, std::optional<int> kind, const std::string* userData);
    void onGoto(const std::string& place) { gotoPlace(place); }
    void onPlayerData() { updateDayPart(); }
    void onSound();
    void onFullDialog(bool full);
    // After the main area gave the map its size: markers, then the steady day part.
    void onEnterLayout();
    // Plays the day part's transition or steady state, and sets how often eyes come.
    void updateDayPart();
    // One eye now and then after dark.
    void spawnEyes(float seconds);
    // A marker of the place on the ground layer, stored once it has appeared.
    std::shared_ptr<PlacePoint> makeMarker(const std::string& key);
    // The place the player stands on (home when the save names no place).
    std::string city() const;

    std::map<std::string, std::shared_ptr<PlacePoint>> placeNode_;
    // Markers appearing in a reveal, not yet stored.
    std::map<std::string, std::shared_ptr<PlacePoint>> pending_;
    std::shared_ptr<PlaceMe> me_;
    int time_ = -1;
    double eye_ = -1;
    double spawnTimer_ = 0;
    bool locked_ = false;
    bool laidOut_ = false;
};

}  // namespace views
