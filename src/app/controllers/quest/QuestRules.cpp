/*
 * Applies an EVENT row's want and get to the current save. The checks only read the save, while
 * complete and joinCamp change it and then dispatch, so that listeners reading the save find the
 * new items and marks. complete does not test the want itself, so a caller that must not overdraw
 * asks check first. talkJoin hands joinCamp to the clock as a callback, which puts all of a camp's
 * changes after the wait.
 */
#include "app/controllers/quest/QuestRules.h"

#include "app/controllers/memory/Memory.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Time.h"
#include "app/models/achievement/Claims.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "engine/base/Log.h"

namespace ctr::quest {

namespace {

// The hours a camp takes to join.
constexpr double kJoinHours = 4;

// Null for an unknown key, after a console line, so each caller tests the result before touching
// the save. checkQuest bypasses this helper and stays silent.
const staticData::EventRow* rowOf(const std::string& key) {
    const staticData::EventRow* row = staticData::get().event.find(key);
    if (!row) engine::log::error("quest: no EVENT row " + key);
    return row;
}

// The person's name for the diary; the key itself when the row has none.
mdl::MemoryArg nameArg(const staticData::EventRow& row, const std::string& key) {
    if (row.name) return *row.name;
    return key;
}

void dispatchChanges() {
    ::event::dispatch(::event::onItemChange);
    ::event::dispatch(::event::onBuildData);
    ::event::dispatch(::event::onPlayerData);
}

// The camp is joined once the hours have passed.
void joinCamp(const std::string& key) {
    const staticData::EventRow* row = rowOf(key);
    if (!row) return;
    mdl::GameSave& save = mdl::current();
    // Read when the wait ends, not when talkJoin was called: the camp chosen is the place the
    // player is in at that moment.
    const std::string place = save.place.curCity;
    save.event.things.insert(key);
    save.camp.choice = place;
    if (!row->get.empty()) {
        mdl::addItemGet(save, "bag", row->get);
        memory::record(save, "talkGet", {nameArg(*row, key), mdl::getReceiveStr(row->get, 1, " ")});
    }
    // At "ice" this sets blood to 1, at any other place absorb. It assigns rather than adds, so
    // joining again leaves 1.
    save.skill[place == "ice" ? "blood" : "absorb"] = 1;
    // The totem has something new to show again.
    save.remind.upgradePlace.reset();
    // Completes just the listed achievements whose row names this event; a key without a row is
    // skipped.
    for (const std::string& ach : achievement::listed(save)) {
        const staticData::AchievementRow* achRow = staticData::get().achievement.find(ach);
        if (achRow && achRow->event == key) achievement::complete(save, ach);
    }
    ::event::dispatch(::event::onQuestComplete);
    dispatchChanges();
    const staticData::PlaceRow* placeRow = staticData::get().place.find(place);
    memory::record(save, "join",
                   {placeRow && placeRow->name ? mdl::MemoryArg(*placeRow->name) : mdl::MemoryArg(place)});
}

}  // namespace

void eventVisited(const std::string& key) {
    mdl::GameSave& save = mdl::current();
    auto found = save.event.value.find(key);
    // Must be worked out before openEvent records the visit; afterwards every visit would look
    // like a repeat and onBuildData would not be sent.
    const bool first = found == save.event.value.end() || !found->second.visited;
    mdl::openEvent(save, key);
    if (first) ::event::dispatch(::event::onBuildData);
    ::event::dispatch(::event::onPlayerData);
}

bool check(const std::string& key) {
    const staticData::EventRow* row = rowOf(key);
    if (!row) return false;
    const mdl::GameSave& save = mdl::current();
    // The want is tested before the room, so a player who lacks the goods gets no bagfull toast.
    if (!row->want.empty() && mdl::checkRequire(save, row->want) == 0) return false;
    if (!row->get.empty() && !mdl::checkAddItemList(save, "bag", row->get)) {
        notice::pushMessageKey("bagfull");
        return false;
    }
    return true;
}

bool checkQuest(const std::string& key) {
    const staticData::EventRow* row = staticData::get().event.find(key);
    return row && (row->want.empty() || mdl::checkRequire(mdl::current(), row->want) > 0);
}

bool complete(const std::string& key) {
    const staticData::EventRow* row = rowOf(key);
    if (!row) return false;
    mdl::GameSave& save = mdl::current();
    const mdl::MemoryArg name = nameArg(*row, key);
    if (!row->want.empty()) {
        // Paid before the reward is placed, so room freed by the payment counts in the fit test
        // below.
        mdl::useRequire(save, row->want);
        memory::record(save, "talkGive", {name, mdl::getReceiveStr(row->want, 1, " ")});
    } else {
        memory::record(save, "talk", {name});
    }
    if (!row->get.empty()) {
        // A reward won in a fight is not asked for room first: when the bag is full it joins the
        // fight's loot, whose dialog follows, so nothing lies beyond the bag's last cell.
        const bool fits = mdl::checkAddItemList(save, "bag", row->get);
        // The whole list goes to one box: if it does not fit the bag entirely, all of it goes to
        // "register" and nothing is split.
        mdl::addItemGet(save, fits ? "bag" : "register", row->get);
        memory::record(save, "talkGet", {name, mdl::getReceiveStr(row->get, 1, " ")});
    }
    mdl::completeEvent(save, key);
    dispatchChanges();
    if (row->learn) memory::record(save, "talkLearn", {name, *row->learn});
    return true;
}

void talkJoin(const std::string& key) {
    // The key is captured by value because the callback outlives this call and its reference
    // parameter.
    player::addTime(kJoinHours, "join", [key] { joinCamp(key); });
}

}  // namespace ctr::quest
