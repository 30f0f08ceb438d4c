#pragma once
// The player's marker on the world map: an arrow over the place where he stands and embers rising,
// moving hop by hop while a journey runs.
//
// Layout nodes: `P1` (particle emitter, holding the ring `Ring`).

#include "engine/base/Geometry.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class PlaceMe : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<PlaceMe> RESOURCE_FILENAME{"Place.PlaceMe"};
    static constexpr const char* kScreen = "Place.PlaceMe";
    // Seconds of one hop's move.
    static constexpr float kHopSeconds = 0.5f;

    // Puts the marker at a point of the map at once.
    void setPoint(engine::Vec2 point);
    // Moves the marker to a point of the map at constant speed.
    void moveTo(engine::Vec2 point);
    // Where the marker stands now (map coordinates).
    engine::Vec2 point() const;

protected:
    void onEnterView() override;
};

}  // namespace views
