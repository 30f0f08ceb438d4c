#pragma once
// A place's marker on the world map: its picture (tinted by the part of the day), its name and
// a flashing badge while the place holds something the player has not seen. A tap offers the
// journey there, or opens the place again when the player stands on it. The dungeon entrance
// is the same marker on another layout (Place.DungeonPoint), with an animated skeleton in place
// of the picture.
//
// Layout nodes: `Panel_1` (tap area, "onPoint"), `Icon` (picture; absent on the dungeon look),
// `Spine_1` (dungeon look only), `Name`, `New` (Common.Remind). Ranges 'create' and 'idle'.
// Events: `onRefreshPlaceMap`, `onPlayerData`, `onLanguage`.

#include <string>

#include "packages/mvc/ViewBase.h"

namespace views {

class PlacePoint : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<PlacePoint> RESOURCE_FILENAME{"Place.PlacePoint"};
    static constexpr const char* kScreen = "Place.PlacePoint";
    // The layout of the dungeon entrance's look.
    static constexpr const char* kDungeonLayout = "Place.DungeonPoint";
    static void describe(mvc::Methods<PlacePoint> m) { m.add(WH_CALLBACK(onPoint)); }

    // Binds the marker to a place: its name, its picture and its badge.
    void setKey(const std::string& key);
    const std::string& key() const { return key_; }

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    // The tap: the place again when the player stands there, else its travel confirmation.
    void onPoint();
    void onRefreshPlaceMap() { refreshBadge(); }
    void onPlayerData() { tint(); }
    void onLanguage() { drawName(); }
    void drawName();
    void refreshBadge();
    // The picture takes the map colour of the part of the day.
    void tint();

    std::string key_;
};

}  // namespace views
