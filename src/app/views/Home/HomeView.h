#pragma once
// The home screen, the main view while the player is at home: the homestead
// picture with one tile per building, the footprint with the go-out button
// over it, and the rewarded-video button. Its own action is going out to the
// world map; everything else starts from a tile. The home music loops while it
// is shown.
//
// Layout nodes: `View` (root, 1080 x 1300), `Build` (the building layer, anchored
// at its bottom centre; the tiles join it), `homeback_1`, `FileNode_1` (embedded
// `Home.foot`), `btnGo` ("onGo"), `btnAD` (embedded `Home.AD`). Events: `onSound`.

#include <string>

#include "packages/mvc/ViewBase.h"

namespace views {

class HomeView : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<HomeView> RESOURCE_FILENAME{"Home.HomeView"};
    static void describe(mvc::Methods<HomeView> m) {
        m.add(WH_CALLBACK(onGo), WH_CALLBACK(onEquipShow), WH_CALLBACK(onMemory), WH_CALLBACK(onDebug));
    }

    // The line printed on leaving home: the hint header followed at once by one of the hints
    // chosen by the draw (0 <= draw < 1), in the current language; empty without hints.
    static std::string tipLine(double draw);

protected:
    void onCreate() override;
    void onEnterView() override;
    void onExitView() override;

private:
    // Goes out: the world map replaces this screen, the first departure's achievement, a hint.
    void onGo();
    // Handlers no node of the layout calls: the equipment screen (lower layer), the journal (top
    // layer) and the developer panel as the main view.
    void onEquipShow();
    void onMemory();
    void onDebug();
    // Starts the home music again (the sound setting changed).
    void onSound() { playMusic(); }
    // Plays 'main' looping without end (nothing is heard while sound is off).
    void playMusic();
    // Scales the building layer to the height of the main area, standing on its bottom edge.
    void fitToArea();
    // One tile per BUILDING row with a tile layout, in display order.
    void buildTiles();

    bool tilesBuilt_ = false;
};

}  // namespace views
