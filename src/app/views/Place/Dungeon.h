#pragma once
// The dungeon floor as the main view: the floor, the deepest floor reached, one
// description line, six room slots and the row of actions (Search while a slot
// is free, the rope jump on the first floor with a rope in the bag). The rules
// report rooms and floors by events; taps go back to them. The view hides while
// a fight covers it, and the dungeon's sound loops while it shows.
//
// Layout nodes: `BG`, `Panel_1`, `Image_1`, `Text_1`, `Text_3`, `txtDeepest`,
// `txtStair`, `Text_2`, `txtRoom` (hidden), `Image_2`, `txtDesc`, `btnSearch`
// ("onSearch") and `btnJump` ("onJump"), both hidden, `btnList`
// (Common.ListButton), `Panel_5` with `Item1` .. `Item6` (Place.DungeonItem),
// `ItemGet` (the one-room form's loot strip, hidden).
// Events: `onDungeonData`, `onDungeonItem`, `onItemChange`, `onSound`,
// `onFullDialog`, `onLanguage`.

#include <optional>

#include "app/controllers/dungeon/Room.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class DungeonItem;

class Dungeon : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<Dungeon> RESOURCE_FILENAME{"Place.Dungeon"};
    static void describe(mvc::Methods<Dungeon> m) { m.add(WH_CALLBACK(onSearch), WH_CALLBACK(onJump)); }

    // Search: one more room, for its hours.
    void onSearch();
    // The rope jump's floor chooser.
    void onJump();
    // The floor title and the floor, room and deepest counters of a view on this layout.
    static void showCounters(const mvc::View& view);
    // The slot node of a slot number (1..6); null for any other.
    DungeonItem* slot(int idx) const;

protected:
    void onCreate() override;
    void onEnterView() override;
    void onExitView() override;

private:
    void onDungeonData();
    void onDungeonItem(const ctr::dungeon::RoomData& room);
    void onItemChange() { refreshButtons(); }
    void onSound() { soundCheck(); }
    void onFullDialog(bool covered);
    void onLanguage();

    void counters();
    void labels();
    // The description line: the kept room's, empty after a slot was left, the opening text before any.
    void description();
    // Queues Search and the rope jump as they apply and rebuilds the row.
    void refreshButtons();
    // The dungeon's sound loops while the view shows.
    void soundCheck();

    std::optional<ctr::dungeon::RoomData> data_;
};

}  // namespace views
