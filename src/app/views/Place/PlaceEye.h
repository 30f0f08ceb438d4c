#pragma once
// An eye of the night on the world map: fades in and out once, then goes.
//
// Layout nodes: `eyes_1`. Range 'show' with the frame event "onEnd".

#include "packages/mvc/ViewBase.h"

namespace views {

class PlaceEye : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<PlaceEye> RESOURCE_FILENAME{"Place.PlaceEye"};
    static constexpr const char* kScreen = "Place.PlaceEye";
    static void describe(mvc::Methods<PlaceEye> m) { m.add(WH_FRAME(onEnd)); }

private:
    // The view base closes the eye right after this frame event.
    void onEnd(engine::Node*, int) {}
};

}  // namespace views
