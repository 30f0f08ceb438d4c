#include "app/models/gameData/SaveStore.h"

#include <set>

#include "app/models/gameData/NewGame.h"
#include "app/models/gameData/SaveJson.h"
#include "app/models/staticData/StaticData.h"
#include "engine/base/Log.h"

namespace mdl {

namespace {

struct StoreSeam {
    std::shared_ptr<engine::KeyValueStore> store;
    bool opened = false;
    std::set<std::string> unreadable;  // keys whose stored text could not be read
};

StoreSeam& seam() {
    static StoreSeam instance;
    return instance;
}

LoadResult refuse(const std::string& key, const std::string& why) {
    seam().unreadable.insert(key);
    engine::log::error("save: " + key + " cannot be read, kept as it is: " + why);
    return LoadResult{false, "the saved game cannot be read: " + why};
}

}  // namespace

std::string saveKey(std::optional<int> slot) {
    return slot ? "SAVE_DATA" + std::to_string(*slot) : std::string("SAVE_DATA");
}

engine::KeyValueStore* store() {
    StoreSeam& s = seam();
    if (!s.store && !s.opened) {
        s.opened = true;
        s.store = engine::KeyValueStore::open(engine::userDataDirectory() + "storage.db");
    }
    return s.store.get();
}

void installStore(std::shared_ptr<engine::KeyValueStore> replacement) {
    StoreSeam& s = seam();
    s.store = std::move(replacement);
    s.opened = s.store != nullptr;
    s.unreadable.clear();
}

bool save(const GameSave& game, std::optional<int> slot) {
    const std::string key = saveKey(slot);
    engine::KeyValueStore* kv = store();
    if (!kv) return false;
    if (seam().unreadable.contains(key)) {
        engine::log::warn("save: " + key + " holds a save that could not be read; not overwritten");
        return false;
    }
    return kv->set(key, encodeSave(game));
}

LoadResult load(GameSave& game, std::optional<int> slot) {
    const std::string key = saveKey(slot);
    engine::KeyValueStore* kv = store();
    if (!kv) return LoadResult{false, "the storage cannot be opened"};
    const std::string text = kv->get(key);
    if (text.empty()) return LoadResult{false, "there is no saved game"};
    const staticData::Registry& data = staticData::get();
    GameSave fresh = data.init.states.empty() ? GameSave{} : newGameState(data);
    fresh.playerid = game.playerid;
    if (auto fault = decodeSave(text, fresh)) return refuse(key, *fault);
    game = std::move(fresh);
    seam().unreadable.erase(key);
    return LoadResult{true, {}};
}

bool isHasSaveData(std::optional<int> slot) {
    engine::KeyValueStore* kv = store();
    return kv && !kv->get(saveKey(slot)).empty();
}

bool clearSaveData() {
    engine::KeyValueStore* kv = store();
    if (!kv || !kv->set(saveKey(), "")) return false;
    seam().unreadable.erase(saveKey());
    return true;
}

void allowOverwrite() {
    seam().unreadable.clear();
}

}  // namespace mdl
