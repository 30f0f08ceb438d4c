#pragma once
// One room slot of the dungeon floor: hidden until a room is uncovered in it,
// then the icon of the room's kind grows in ("open"); when the room is left it
// fades out ("close"). A tap acts on the room the slot was opened for.
//
// Layout nodes: `Node_1` holding `Button` ("onClick"). Ranges "open" and "close".

#include <string>
#include <string_view>

#include "packages/mvc/ViewBase.h"

namespace views {

class DungeonItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<DungeonItem> RESOURCE_FILENAME{"Place.DungeonItem"};
    static void describe(mvc::Methods<DungeonItem> m) { m.add(WH_CALLBACK(onClick)); }

    // Shows the room the rules keep in slot idx; nothing when they keep none there (an empty room).
    void open(int idx);
    // Fades the icon out when it shows.
    void close();
    // Acts on the slot's room.
    void onClick();
    bool isOpen() const { return isOpen_; }
    int idx() const { return idx_; }
    // The icon of a room kind; empty for a kind that opens no slot.
    static std::string iconOf(std::string_view kind);

private:
    int idx_ = 0;
    bool isOpen_ = false;
};

}  // namespace views
