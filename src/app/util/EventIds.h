#pragma once
// Every broadcast event of the game, named once with the payload it carries.
// Dispatches and listeners take these ids, so a listener always receives the
// payload type its id names; a mismatch does not compile. The texts are the
// events' own names (layouts and saves may carry them) and are written nowhere else.
// Payload types owned by a higher floor are only declared here; whoever
// dispatches or listens includes their definition.

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "app/util/LangText.h"
#include "engine/events/EventId.h"

namespace engine {
class Node;
}
namespace ctr::dungeon {
struct RoomData;
}
namespace views {
struct ItemDetailRecord;
}

namespace event {

template <class Payload = void>
using Id = engine::EventId<Payload>;

// A taker's answer to a bag cell: whether it takes the item, and optionally the box
// it goes to ("bigBox" takes every item, also those marked keep).
using GiveAnswer = std::function<void(bool canGive, std::optional<std::string> targetBox)>;
// A line for the message log: as it stands, or in the three languages.
using Line = std::variant<std::string, lang::LangText>;

// Changes of the game's state, dispatched by the rules and models after each change.
inline constexpr Id<> onItemChange{"onItemChange"};      // boxes
inline constexpr Id<> onBuildData{"onBuildData"};        // buildings and lists
inline constexpr Id<> onPlayerData{"onPlayerData"};      // states and the clock
inline constexpr Id<> onRemindChange{"onRemindChange"};  // badges
inline constexpr Id<> onEquipChange{"onEquipChange"};
inline constexpr Id<> Buildlist{"Buildlist"};  // the equipment's lists
inline constexpr Id<> onQuestComplete{"onQuestComplete"};
inline constexpr Id<> onDungeonData{"onDungeonData"};
inline constexpr Id<ctr::dungeon::RoomData> onDungeonItem{
    "onDungeonItem"};  // a room uncovered or a slot freed

// Settings.
inline constexpr Id<> onLanguage{"onLanguage"};
inline constexpr Id<> onSound{"onSound"};  // music switched on or off

// The main scene and its strips.
inline constexpr Id<std::string> onEnterView{"onEnterView"};  // the main view's screen name
inline constexpr Id<bool> onEnableGoBack{"onEnableGoBack"};
inline constexpr Id<Line> onConsoleShow{"onConsoleShow"};
inline constexpr Id<> clearMessage{"clearMessage"};
inline constexpr Id<> onKeyBack{"onKeyBack"};
inline constexpr Id<bool> onFullDialog{"onFullDialog"};           // a dialog covers the whole main view
inline constexpr Id<std::string> onPushMessage{"onPushMessage"};  // a marquee text
inline constexpr Id<> onPushMessageOver{"onPushMessageOver"};

// The bag and the give-item handshake: a cell asks the front-most taker, which
// answers and stops the event; an allowed give then names the bag position (from 1).
inline constexpr Id<GiveAnswer> onCheckGive{"onCheckGive"};
inline constexpr Id<int> onGiveItem{"onGiveItem"};
inline constexpr Id<views::ItemDetailRecord> onItemSelect{"onItemSelect"};
inline constexpr Id<> onItemDelete{"onItemDelete"};
inline constexpr Id<std::string> onBagStatusChange{"onBagStatusChange"};  // the bag's status, "" for none
inline constexpr Id<> onBagHide{"onBagHide"};

// Travel and the world map.
inline constexpr Id<std::string> onGoto{"onGoto"};  // the place a journey's next hop reaches
inline constexpr Id<> onRefreshPlaceMap{"onRefreshPlaceMap"};

// Fights.
inline constexpr Id<bool> onFightProcess{"onFightProcess"};     // a turn is playing
inline constexpr Id<std::string> onHeroAction{"onHeroAction"};  // the animation to play
inline constexpr Id<std::string> onMstAction{"onMstAction"};
inline constexpr Id<Line> onFightMessage{"onFightMessage"};

// Achievements.
inline constexpr Id<> ShowReward{"ShowReward"};
// Asks the points bar for itself; the answer receives the bar's node.
inline constexpr Id<std::function<void(engine::Node*)>> onGetSuccessLoadingBar{"onGetSuccessLoadingBar"};

// The resource update.
inline constexpr Id<std::string> onUpdatorInfo{"onUpdatorInfo"};
inline constexpr Id<> onUpdatorEvent{"onUpdatorEvent"};
inline constexpr Id<double> onUpdatePrecent{"onUpdatePrecent"};  // from 0 to 100

// Outside services and the account portal.
inline constexpr Id<> onADReady{"onADReady"};
inline constexpr Id<> onDeathShareSuccess{"onDeathShareSuccess"};
inline constexpr Id<> onRefreshMoreGame{"onRefreshMoreGame"};
inline constexpr Id<> onLogin{"onLogin"};
inline constexpr Id<> onLoginSuccess{"onLoginSuccess"};
inline constexpr Id<> onRegister{"onRegister"};
inline constexpr Id<> onRegisterSuccess{"onRegisterSuccess"};
inline constexpr Id<> onEmail{"onEmail"};
inline constexpr Id<> onStoreChange{"onStoreChange"};  // the store was opened again

}  // namespace event
