#pragma once
// The pictures check: every item, building, monster, place, profession and
// gauge, and every tab of the UI caption lists, has an entry in the icon map, every entry names an icon the
// installed set holds and a row the data has. Kept apart from validate(): it needs the installed set, which a
// machine may lack.

#include "app/models/staticData/Finding.h"
#include "app/models/staticData/Registry.h"
#include "app/models/staticData/UiTable.h"
#include "engine/ui/IconMap.h"
#include "engine/ui/IconSet.h"

namespace staticData {

// The map file as findings name it.
inline constexpr const char* kIconMapFile = "res/icons/ICON_MAP.json";

// Every fault of the icon map against the data and the set, in a fixed order. Without a
// set it checks nothing and says so in one console line. The tabs are keyed "<list>.<n>"
// (n from 1) by the UI caption lists that draw them.
Findings checkIcons(const Registry& data, const UiTable& ui, const engine::ui::IconMap& map,
                    const engine::ui::IconSet* set);

}  // namespace staticData
