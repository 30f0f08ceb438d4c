#pragma once
// The dungeon one room at a time, on the dungeon floor's layout; no screen opens
// it. It shows the counters, the last room's text, the floor's exploration, the
// dungeon's loot box with Get, an action button for the last room (titled with
// the room's action), Search and, on the first floor with a rope, the jump. The
// rules offer no sneaking and no stairs without a stairs room, so the layout's
// Sneak and stairs buttons stay hidden.
//
// Layout nodes (Place.Dungeon): `Text_1`, `Text_2`, `Text_3`, `txtStair`,
// `txtRoom`, `txtDeepest`, `txtDesc`, `proStair` with `proStair_di`, `ItemGet`
// (Common.ItemGetList), `btnGet` ("onGet"), `btnAction` ("onAction"),
// `btnSearch` ("onSearch"), `btnJump` ("onJump"), `btnSneak`, `btnDownStair`,
// `btnList` and `Panel_5` (hidden here). Events: `onDungeonData`,
// `onDungeonItem`, `onItemChange`, `onLanguage`.

#include <optional>

#include "app/controllers/dungeon/Room.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class Dungeon_old : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<Dungeon_old> RESOURCE_FILENAME{"Place.Dungeon"};
    static void describe(mvc::Methods<Dungeon_old> m) {
        m.add(WH_CALLBACK(onGet), WH_CALLBACK(onAction), WH_CALLBACK(onSearch), WH_CALLBACK(onJump));
    }

    // Moves the dungeon's loot into the bag; a toast when some does not fit.
    void onGet();
    // Acts on the last room while it waits in its slot.
    void onAction();
    void onSearch();
    void onJump();

protected:
    void onCreate() override;
    void onEnterView() override { refresh(); }

private:
    void onDungeonData() { refresh(); }
    void onDungeonItem(const ctr::dungeon::RoomData& room);
    void onItemChange() { refresh(); }
    void onLanguage() { refresh(); }
    void refresh();
    // The last room, while the rules still keep it in its slot.
    const ctr::dungeon::RoomData* waitingRoom() const;

    std::optional<ctr::dungeon::RoomData> room_;
};

}  // namespace views
