#pragma once
// What opens the item details popup: where the item lies and, for a milestone
// gift, what claiming it grants. The bag cell sends it as the payload of
// `onItemSelect`; the discard confirmation reads it back.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace views {

// Pseudo boxes of cells that show items outside the save's boxes.
inline constexpr const char* kVirtualCook = "virtualCook";  // display-only cells
inline constexpr const char* kVirtualAch = "virtualAch";    // milestone gifts
inline constexpr const char* kEquipBox = "equipBox";        // worn items

struct ItemDetailRecord {
    std::string box;  // a box of the save, or one of the pseudo boxes above
    std::string key;  // the ITEM row shown
    int pos = 0;      // bag position (from 1) in the bag; unset elsewhere
    // The sequence number of the stack shown, so actions can tell it is still there.
    std::optional<int64_t> seq;
    // Milestone gifts only: the gift row, the amount granted, the points needed and reached, the
    // claim mark.
    std::string gift;
    double count = 0;
    double percent = 0;
    double percentnow = 0;
    std::string sign;

    // A record of an item at a place (no gift fields).
    static ItemDetailRecord at(std::string box, std::string key, int pos, std::optional<int64_t> seq = {}) {
        ItemDetailRecord record;
        record.box = std::move(box);
        record.key = std::move(key);
        record.pos = pos;
        record.seq = seq;
        return record;
    }
};

}  // namespace views
