#include "app/controllers/player/ItemPacks.h"

#include <utility>
#include <vector>

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/memory/Memory.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Items.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/async.h"
#include "app/util/event.h"

namespace ctr::player {

namespace {

constexpr double kItemGap = 0.25;  // seconds between two item kinds of a pack

using Entry = staticData::Amount;

void give(mdl::GameSave& save, const Entry& entry) {
    mdl::addItemGet(save, "bag", {entry});
    notice::pushMessage(rewardLine(entry.key, entry.amount));
    event::dispatch(event::onItemChange);
}

// The kinds after the first, each after a pause. Cut off with its scene, the items given
// stay and the rest are lost with the pack; no save was requested for the partial state.
async::Flow handOut(std::vector<Entry> rest) {
    for (const Entry& entry : rest) {
        co_await async::delay(kItemGap);
        give(mdl::current(), entry);
    }
    init::checkSave();
}

}  // namespace

bool openPack(mdl::GameSave& save, int pos, const std::string& key, const mdl::RequireList& contents) {
    if (contents.empty()) return false;
    if (!mdl::checkAddItemList(save, "bag", contents)) {
        notice::pushMessageKey("bagfull");
        return false;
    }
    std::vector<Entry> entries = contents;
    give(save, entries.front());
    mdl::useItemByPos(save, "bag", pos);
    const staticData::ItemRow* row = staticData::get().item.find(key);
    memory::record(save, "use", {row && row->name ? *row->name : lang::LangText{key, key, key}});
    entries.erase(entries.begin());
    async::create([rest = std::move(entries)]() mutable { return handOut(std::move(rest)); });
    return true;
}

}  // namespace ctr::player
