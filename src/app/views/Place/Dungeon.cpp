/*
 * Draws the dungeon floor from two sources: the counters come from the dungeon progress in the
 * save, the description line from data_, the room the last onDungeonItem event brought. That event
 * opens or closes the matching slot, then redraws the line and the action row, while onDungeonData
 * redraws just the counters and the row. Search and the jump go out to the dungeon controller and
 * the dialog host and change nothing here themselves; the view is redrawn when events arrive.
 */
#include "app/views/Place/Dungeon.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/controllers/dungeon/DungeonApi.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/DungeonScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/staticData/TextFormat.h"
#include "app/util/EventIds.h"
#include "app/util/audio.h"
#include "app/util/lang.h"
#include "app/views/Common/ItemGetList.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Dialog/DialogSteps.h"
#include "app/views/Home/UiText.h"
#include "app/views/Place/DungeonItem.h"

namespace views {

namespace {

const char* const kSound = "dungeon";

// Counts the occupied slots. Without a controller the count is 0, so the row still offers Search,
// and a tap on it then does nothing.
int roomsHeld() {
    auto* rules = ctr::dungeon::controller();
    if (!rules) return 0;
    const auto& rooms = rules->rooms();
    return static_cast<int>(
        std::count_if(rooms.begin(), rooms.end(), [](const auto& r) { return r.has_value(); }));
}

}  // namespace

void Dungeon::onCreate() {
    addEvent(::event::onDungeonData, &Dungeon::onDungeonData);
    addEvent(::event::onDungeonItem, &Dungeon::onDungeonItem);
    addEvent(event::onItemChange, &Dungeon::onItemChange);
    addEvent(event::onSound, &Dungeon::onSound);
    addEvent(event::onFullDialog, &Dungeon::onFullDialog);
    addEvent(event::onLanguage, &Dungeon::onLanguage);
    ctr::player::DungeonRegister();
    // The loot strip of the one-room form stays hidden here; pointed at the dungeon's own box, its
    // leaving never empties the register box under a dialog that shows it.
    if (auto* strip = ui<ItemGetList>("ItemGet")) strip->setBox("dungeon_register");
}

void Dungeon::onEnterView() {
    counters();
    labels();
    description();
    refreshButtons();
    soundCheck();
}

void Dungeon::onExitView() {
    audio::stopInfo(kSound);
}

// The range check comes before the node name is built, so 3 looks up Item3 while 0 or a number
// past the last slot gives null without a lookup.
DungeonItem* Dungeon::slot(int idx) const {
    if (idx < 1 || idx > ctr::dungeon::kSlotCount) return nullptr;
    return ui<DungeonItem>("Item" + std::to_string(idx));
}

void Dungeon::counters() {
    showCounters(*this);
}

// Static, so that Dungeon_old can draw the same counters on its own nodes. The local ui stands in
// for the member function, which has no object to work on here.
void Dungeon::showCounters(const mvc::View& view) {
    auto ui = [&view](const char* name) { return view.ui(name); };
    const mdl::DungeonProgress& progress = mdl::current().dungeon;
    const std::vector<staticData::FormatArg> floor{static_cast<double>(progress.stairCount)};
    lang::setText(ui("Text_1"), staticData::formatText(uiText("floor"), floor));
    lang::setText(ui("txtStair"), mdl::numberText(progress.stairCount));
    lang::setText(ui("txtRoom"), mdl::numberText(progress.roomCount));
    lang::setText(ui("txtDeepest"), mdl::numberText(progress.deepest));
}

void Dungeon::labels() {
    lang::setText(ui("Text_2"), uiText("room"));
    lang::setText(ui("Text_3"), uiText("record"));
    lang::setText(ui("btnSearch"), uiText("search"));
    lang::setText(ui("btnJump"), uiText("jump"));
}

void Dungeon::description() {
    if (!data_) {
        const auto& opening = staticData::get().value.dungeonInit;
        lang::setText(ui("txtDesc"), opening ? lang::Text(*opening) : lang::Text(std::string()));
        return;
    }
    lang::setText(ui("txtDesc"), data_->desc ? lang::Text(*data_->desc) : lang::Text(std::string()));
}

void Dungeon::refreshButtons() {
    auto* row = ui<ListButton>("btnList");
    if (!row) return;
    // The callbacks capture nothing and cast the host they are given to Dungeon, so refresh below
    // must be passed this view. With kSlotCount rooms held Search is left out; one room fewer
    // brings it back.
    if (roomsHeld() < ctr::dungeon::kSlotCount)
        row->addButton(uiText("search"), [](mvc::View& host) { static_cast<Dungeon&>(host).onSearch(); });
    const mdl::GameSave& save = mdl::current();
    if (ctr::dungeon::canJump(save))
        row->addButton(uiText("jump"), [](mvc::View& host) { static_cast<Dungeon&>(host).onJump(); });
    row->refresh(*this);
}

void Dungeon::onSearch() {
    if (auto* rules = ctr::dungeon::controller()) rules->doChoice("search");
}

void Dungeon::onJump() {
    if (auto* host = ctr::screens::host()) host->showTopDialog(ctr::screens::kJumpDungeonDialog);
}

void Dungeon::onDungeonData() {
    counters();
    refreshButtons();
}

// The room is kept even when it has no desc: description() then blanks the line instead of going
// back to the opening text. For example, idx 3 with a desc opens Item3, and a later idx 3 without
// one closes it.
void Dungeon::onDungeonItem(const ctr::dungeon::RoomData& room) {
    data_ = room;
    if (room.desc) {
        if (DungeonItem* item = slot(room.idx)) item->open(room.idx);
    } else if (DungeonItem* item = slot(room.idx)) {
        item->close();
    }
    description();
    refreshButtons();
}

void Dungeon::onFullDialog(bool covered) {
    // Visibility changes first because soundCheck reads it to choose between looping and stopping
    // the sound.
    setVisible(!covered);
    soundCheck();
}

void Dungeon::onLanguage() {
    labels();
    counters();
    description();
    refreshButtons();
}

void Dungeon::soundCheck() {
    if (isVisible()) {
        playLooped(kSound);
    } else {
        audio::stopInfo(kSound);
    }
}

}  // namespace views
