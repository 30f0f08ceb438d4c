/*
 * Shows a slot's room by looking it up in the dungeon controller, so the room must be stored there
 * before open is called. The slot number is remembered on opening and handed back to the
 * controller on a tap. The open flag gates both taps and the closing animation.
 */
#include "app/views/Place/DungeonItem.h"

#include <utility>

#include "app/controllers/dungeon/DungeonApi.h"
#include "engine/ui/Button.h"

namespace views {

std::string DungeonItem::iconOf(std::string_view kind) {
    static const std::pair<std::string_view, const char*> kIcons[] = {
        {ctr::dungeon::kBattle, "images/dungeon/moster.png"},
        {ctr::dungeon::kReward, "images/dungeon/box.png"},
        {ctr::dungeon::kUseKey, "images/dungeon/box.png"},
        {ctr::dungeon::kSeller, "images/dungeon/trade.png"},
        {ctr::dungeon::kDown, "images/dungeon/next.png"},
        {ctr::dungeon::kHome, "images/dungeon/gohome.png"},
        {ctr::dungeon::kTrap, "images/dungeon/trap.png"},
    };
    for (const auto& [key, icon] : kIcons)
        if (key == kind) return icon;
    return {};
}

void DungeonItem::open(int idx) {
    auto* rules = ctr::dungeon::controller();
    if (!rules || idx < 1 || idx > ctr::dungeon::kSlotCount) return;
    // Slots count from 1 and the array from 0, so slot 1 reads element 0.
    const auto& room = rules->rooms()[static_cast<size_t>(idx - 1)];
    if (!room) return;
    const std::string icon = iconOf(room->room);
    // A kind without an icon leaves here, before idx_ and isOpen_ change, so the slot stays as it
    // was.
    if (icon.empty()) return;
    idx_ = idx;
    if (auto* button = ui<engine::ui::Button>("Button")) button->loadTextureNormal(icon);
    play("open");
    isOpen_ = true;
}

void DungeonItem::close() {
    if (!isOpen_) return;
    play("close");
    isOpen_ = false;
}

void DungeonItem::onClick() {
    if (!isOpen_) return;  // fading out: the room is gone
    if (auto* rules = ctr::dungeon::controller(); rules && idx_ > 0) rules->doAction(idx_);
}

}  // namespace views
