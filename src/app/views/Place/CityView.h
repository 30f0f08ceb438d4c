#pragma once
// The place screen, opened when a journey ends at a place: one row per thing the place offers
// now (see CityRows), rebuilt whole whenever the game state changes, and the place's own sound
// from entry to exit. Closing it returns to the world map, which then looks for what is new.
//
// Layout nodes: `BG` (touch-taking backdrop), `Panel_1` (body), plate `FileNode_2` with
// `Text_13` and `btnClose` ("onClose"), `PlaceIcon` (the place's picture beside the title), `List` (ListView
// of Place.SingleItem rows). Events: `onBuildData`, `onLanguage`.

#include <optional>

#include "app/util/audio.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class CityView : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<CityView> RESOURCE_FILENAME{"Place.CityView"};
    static constexpr const char* kScreen = "Place.CityView";
    static void describe(mvc::Methods<CityView> m) { m.add(WH_CALLBACK(onClose)); }

protected:
    void onCreate() override;
    void onEnterView() override;
    void onExitView() override;

private:
    // The close button: tells the world map, then the view base closes the screen at once.
    void onClose();
    void onBuildData() { buildRows(); }
    void onLanguage() { drawTitle(); }
    // Empties the list and fills it anew; completes the achievements the place's state earns.
    void buildRows();
    void drawTitle();

    // The place's sound as started on entry, stopped on exit.
    std::optional<audio::SoundRef> sound_;
};

}  // namespace views
