#pragma once
// Constants of the design registry that no data file holds.

#include <array>
#include <string_view>

#include "app/models/staticData/Amounts.h"
#include "app/models/staticData/DesignKeys.h"

namespace staticData {

// A timed facility at home: what it gives, its hours, its cool-down and its cost.
struct FacilityInfo {
    RequireList itemGet;
    double timeNeed = 0;
    double cd = 0;
    RequireList require;
};

// The toilet: morale and dung, 1 hour, again after 48 hours.
inline const FacilityInfo& shitInfo() {
    static const FacilityInfo info{{{"san", 2}, {itemKey::kShit, 4}}, 1, 48, {}};
    return info;
}

// The shower: morale for 4 water, 1 hour, again after 24 hours.
inline const FacilityInfo& showerInfo() {
    static const FacilityInfo info{{{"san", 30}}, 1, 24, {{itemKey::kWater, 4}}};
    return info;
}

// Season offset of day 1 (autumn).
inline constexpr int kStartSeason = 2;
// The season keys in cycle order.
inline constexpr std::array<std::string_view, 4> kSeasonInfo = {"spring", "summer", "autumn", "winter"};
// Days per season.
inline constexpr int kSeasonCircle = 30;
// The equipment slots in display order.
inline constexpr std::array<std::string_view, 5> kEquipType = {"head", "neck", "body", "hand", "foot"};
// Exploration degree of a fully explored dungeon floor.
inline constexpr int kMaxDiscover = 45;

}  // namespace staticData
