#include "app/controllers/dungeon/RoomDraw.h"

#include <array>

#include "app/controllers/dungeon/Exploration.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Draws.h"
#include "app/models/staticData/Constants.h"
#include "app/models/staticData/DesignKeys.h"
#include "app/models/staticData/StaticData.h"
#include "engine/base/Random.h"

namespace ctr::dungeon {

namespace {

// The kinds a search draws when it meets neither a battle nor a chest.
constexpr std::array<mdl::Weighted, 6> kOtherKinds = {{
    {kEmpty, 3},
    {kHome, 1},
    {kSeller, 1},
    {kDown, 2},
    {kUseKey, 2},
    {kTrap, 2},
}};

bool slotsHold(const Slots& slots, std::string_view kind) {
    for (const auto& slot : slots) {
        if (slot && slot->room == kind) return true;
    }
    return false;
}

bool refused(const mdl::GameSave& save, const Slots& slots, std::string_view kind) {
    const bool bossLocked = save.dungeon.stairCount == kBossFloor && !isGameFinished(save);
    if (kind == kDown && bossLocked) return true;
    if (kind == kUseKey && !bossLocked && !mdl::getItem(save, "bag", staticData::itemKey::kDungeonKey))
        return true;
    if ((kind == kDown || kind == kHome) && slotsHold(slots, kind)) return true;
    return false;
}

// Each language's text with %s1 replaced by the item's name in that language.
lang::LangText nameItem(const lang::LangText& text, const std::string& item) {
    const staticData::ItemRow* row = staticData::get().item.find(item);
    const lang::LangText name = row && row->name ? *row->name : lang::LangText{item, item, item};
    auto fill = [](std::string line, const std::string& word) {
        for (auto at = line.find("%s1"); at != std::string::npos; at = line.find("%s1", at + word.size())) {
            line.replace(at, 3, word);
        }
        return line;
    };
    return {fill(text.cn, name.cn), fill(text.en, name.en), fill(text.tn, name.tn)};
}

}  // namespace

std::string drawRoomKind(const mdl::GameSave& save, const Slots& slots) {
    std::string kind;
    if (engine::random().real() < getBattleChance(save)) {
        kind = kBattle;
    } else if (engine::random().real() < getRewardChance(save)) {
        kind = kReward;
    } else {
        // `empty` is never refused, so the draw ends.
        do {
            kind = mdl::getRandomThing(kOtherKinds).key.value_or(std::string(kEmpty));
        } while (refused(save, slots, kind));
    }
    const double degree = explorationOf(save, save.dungeon.stairCount);
    // A floor explored to the full degree is bare, but its stairs and its way home are not things
    // to use up: left to the draw, such a floor would hold the player with neither for days.
    const bool wayOnOrOut = kind == kDown || kind == kHome;
    if (engine::random().real() < degree / staticData::kMaxDiscover &&
        !(wayOnOrOut && degree >= staticData::kMaxDiscover))
        kind = kEmpty;
    return kind;
}

RoomData makeRoom(const std::string& kind) {
    RoomData room;
    room.room = kind;
    const staticData::DungeonRoomText* texts = staticData::get().value.dungeonRoom.find(kind);
    if (!texts) return room;
    room.desc = texts->desc;
    room.action = texts->action;
    if (kind == kTrap && texts->get) {
        room.item = mdl::getRandomThing(*texts->get).key;
        if (room.item && room.desc) room.desc = nameItem(*room.desc, *room.item);
    }
    return room;
}

}  // namespace ctr::dungeon
