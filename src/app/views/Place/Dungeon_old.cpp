/*
 * Redraws everything through one refresh, which runs on entry and on each event the view listens
 * to. It combines the save's progress with room_, a copy of the last room worth showing, and
 * checks that copy against the controller before offering an action. The buttons pass their
 * requests to the controller, the loot transfer or the dialog host, and the view itself keeps no
 * other state.
 */
#include "app/views/Place/Dungeon_old.h"

#include <algorithm>

#include "app/controllers/dungeon/DungeonApi.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/DungeonScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/staticData/Constants.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Common/ItemGetList.h"
#include "app/views/Home/UiText.h"
#include "app/views/Place/Dungeon.h"
#include "engine/ui/LoadingBar.h"

namespace views {

namespace {

const char* const kLootBox = "dungeon_register";

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

void Dungeon_old::onCreate() {
    addEvent(::event::onDungeonData, &Dungeon_old::onDungeonData);
    addEvent(::event::onDungeonItem, &Dungeon_old::onDungeonItem);
    addEvent(event::onItemChange, &Dungeon_old::onItemChange);
    addEvent(event::onLanguage, &Dungeon_old::onLanguage);
    // The layout is shared with the Dungeon view, so the parts that differ are switched here,
    // once. btnAction and btnJump are left to refresh, because their visibility depends on the
    // current state.
    for (const char* name : {"Panel_5", "btnList", "btnSneak", "btnDownStair"}) show(ui(name), false);
    for (const char* name : {"btnSearch", "proStair", "proStair_di", "ItemGet", "btnGet"})
        show(ui(name), true);
    if (auto* strip = ui<ItemGetList>("ItemGet")) strip->setBox(kLootBox);
}

// Returns the controller's own room, not the copy in room_, so the pointer is meant for use at
// once and not for keeping. The whole room is compared, not just its slot: if another room has
// since taken slot 2, the old one in room_ no longer matches and the result is null.
const ctr::dungeon::RoomData* Dungeon_old::waitingRoom() const {
    auto* rules = ctr::dungeon::controller();
    if (!rules || !room_ || room_->idx < 1 || room_->idx > ctr::dungeon::kSlotCount) return nullptr;
    const auto& kept = rules->rooms()[static_cast<size_t>(room_->idx - 1)];
    return kept && *kept == *room_ ? &*kept : nullptr;
}

void Dungeon_old::refresh() {
    const mdl::GameSave& save = mdl::current();
    const mdl::DungeonProgress& progress = save.dungeon;
    Dungeon::showCounters(*this);
    lang::setText(ui("Text_2"), uiText("room"));
    lang::setText(ui("Text_3"), uiText("record"));
    lang::setText(ui("btnSearch"), uiText("search"));
    lang::setText(ui("btnJump"), uiText("jump"));
    lang::setText(ui("btnGet"), uiText("get"));
    // A floor with no entry counts as unexplored. The bar shows the share of kMaxDiscover, so half
    // of it gives 50, and anything above it is capped at 100.
    const auto explored = progress.stairData.find(progress.stairCount);
    const double degree = explored == progress.stairData.end() ? 0 : explored->second;
    if (auto* bar = ui<engine::ui::LoadingBar>("proStair"))
        bar->setPercent(static_cast<float>(std::min(100.0, degree / staticData::kMaxDiscover * 100)));
    // Three cases: a room with a text shows it, no room yet shows the opening text if there is
    // one, and a room without a text clears the line.
    if (room_ && room_->desc) {
        lang::setText(ui("txtDesc"), *room_->desc);
    } else if (!room_ && staticData::get().value.dungeonInit) {
        lang::setText(ui("txtDesc"), *staticData::get().value.dungeonInit);
    } else {
        lang::setText(ui("txtDesc"), std::string());
    }
    const ctr::dungeon::RoomData* waiting = waitingRoom();
    show(ui("btnAction"), waiting && waiting->action);
    if (waiting && waiting->action) lang::setText(ui("btnAction"), *waiting->action);
    show(ui("btnJump"), mdl::getItem(save, "bag", "dungeonRope") && progress.stairCount == 1);
}

// With slot 2 shown, a room for slot 4 without a desc is ignored, while one for slot 2 replaces
// the copy and clears the text.
void Dungeon_old::onDungeonItem(const ctr::dungeon::RoomData& room) {
    // A slot that another room left does not replace the room shown.
    if (room.desc || (room_ && room_->idx == room.idx)) room_ = room;
    refresh();
}

void Dungeon_old::onGet() {
    // A true result means that not everything fitted, which is what brings up the message.
    if (ctr::player::DungeonRegister()) ctr::notice::pushMessageKey("bagfull");
}

void Dungeon_old::onAction() {
    const ctr::dungeon::RoomData* waiting = waitingRoom();
    if (auto* rules = ctr::dungeon::controller(); rules && waiting) rules->doAction(waiting->idx);
}

void Dungeon_old::onSearch() {
    if (auto* rules = ctr::dungeon::controller()) rules->doChoice("search");
}

void Dungeon_old::onJump() {
    if (auto* host = ctr::screens::host()) host->showTopDialog(ctr::screens::kJumpDungeonDialog);
}

}  // namespace views
