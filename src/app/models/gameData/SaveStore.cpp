/*
 * Keeps one process-wide state behind every function here: the open store, the folder lock, the
 * last problems and the set of keys whose text failed to decode. Calls that need the store go
 * through store(), which opens it once and remembers a failure until reopenStore() or
 * installStore() clears it. A load that cannot decode its text marks the key, and save() then
 * refuses that key. The mark goes away through a later good load, allowOverwrite(), installStore()
 * or, for the unnumbered key, clearSaveData().
 */
#include "app/models/gameData/SaveStore.h"

#include <set>

#include "app/models/gameData/NewGame.h"
#include "app/models/gameData/SaveJson.h"
#include "app/models/staticData/StaticData.h"
#include "engine/base/Log.h"
#include "engine/storage/FolderLock.h"

namespace mdl {

namespace {

using Kind = StoreProblem::Kind;

struct StoreSeam {
    std::shared_ptr<engine::KeyValueStore> store;
    std::unique_ptr<engine::FolderLock> lock;  // held while the store of the data folder is open
    // Set before the first attempt to open, so it also stands after a failure and keeps store()
    // from trying again on each call.
    bool opened = false;
    std::optional<std::string> folder;  // set by tests; else the user's data folder
    StoreProblem problem;               // why the last open failed
    StoreProblem saveProblem;           // why the last save wrote nothing
    LoadResult lastLoadFailure{true, LoadResult::Fault::None, {}};  // the last failed load of the game save
    std::set<std::string> unreadable;  // keys whose stored text could not be read
};

StoreSeam& seam() {
    static StoreSeam instance;
    return instance;
}

// Unavailable leaves the switch by break and shares the final return, so a fault value with no
// case of its own also ends as Kind::Unavailable.
Kind kindOf(engine::StoreFault fault) {
    switch (fault) {
        case engine::StoreFault::None:
            return Kind::None;
        case engine::StoreFault::Damaged:
            return Kind::Damaged;
        case engine::StoreFault::Locked:
            return Kind::Locked;
        case engine::StoreFault::ReadOnly:
            return Kind::ReadOnly;
        case engine::StoreFault::Full:
            return Kind::Full;
        case engine::StoreFault::Unavailable:
            break;
    }
    return Kind::Unavailable;
}

// The data folder, its lock, then the store in it; the problem when one cannot be had.
void openInDataFolder(StoreSeam& s) {
    s.problem = {};
    engine::DataFolder folder = s.folder ? engine::DataFolder{*s.folder, true} : engine::userDataFolder();
    // The file name is appended directly to the path later, so the slash has to be there: "/tmp/t"
    // becomes "/tmp/t/" and the file "/tmp/t/storage.db".
    if (!folder.path.empty() && folder.path.back() != '/') folder.path += '/';
    if (!folder.usable) {
        s.problem = {Kind::NoFolder, folder.path};
        return;
    }
    engine::FolderLock::Outcome outcome{};
    // The lock is taken before the store is opened, so a second copy of the game stops here
    // without touching the store file.
    s.lock = engine::FolderLock::take(folder.path, outcome);
    if (outcome == engine::FolderLock::Outcome::HeldElsewhere) {
        engine::log::error("save: another copy of the game holds " + folder.path);
        s.problem = {Kind::AlreadyRunning, folder.path};
        return;
    }
    // Without a lock file (a read-only folder) the store's own open tells what is wrong.
    const std::string file = folder.path + kStoreFile;
    engine::StoreFault fault = engine::StoreFault::None;
    s.store = engine::KeyValueStore::open(file, &fault, kStoreMaxBytes);
    if (!s.store) {
        // With no store open there is nothing to guard, so the folder is not kept locked after a
        // failed open.
        s.lock.reset();
        s.problem = {kindOf(fault), file};
    }
}

// The problem behind a failed write: the store's own fault, or why there is no store.
StoreProblem writeProblem(const engine::KeyValueStore* kv) {
    // Reads the store's last fault, so it must be called right after the failed write, before
    // another store call can change that fault.
    if (!kv) return storeProblem();
    return {kindOf(kv->lastFault()), kv->path()};
}

// Marks the key as unreadable, which is what makes save() turn it down from now on, and builds the
// failed result for load().
LoadResult refuse(const std::string& key, LoadResult::Fault fault, const std::string& why) {
    seam().unreadable.insert(key);
    engine::log::error("save: " + key + " cannot be read, kept as it is: " + why);
    return LoadResult{false, fault, "the saved game cannot be read: " + why};
}

}  // namespace

// No slot and slot 0 are different saves: "SAVE_DATA" and "SAVE_DATA0".
std::string saveKey(std::optional<int> slot) {
    return slot ? "SAVE_DATA" + std::to_string(*slot) : std::string("SAVE_DATA");
}

std::string keptAsideKey(const std::string& key) {
    return key + "_UNREADABLE";
}

engine::KeyValueStore* store() {
    StoreSeam& s = seam();
    if (!s.store && !s.opened) {
        s.opened = true;
        openInDataFolder(s);
    }
    return s.store.get();
}

// Forgets everything learned about the previous store, including the unreadable marks. With null,
// `opened` becomes false, so the next store() call opens the data folder. The folder set by
// useDataFolder() is left as it is.
void installStore(std::shared_ptr<engine::KeyValueStore> replacement) {
    StoreSeam& s = seam();
    s.lock.reset();
    s.store = std::move(replacement);
    s.opened = s.store != nullptr;
    s.problem = {};
    s.saveProblem = {};
    s.lastLoadFailure = LoadResult{true, LoadResult::Fault::None, {}};
    s.unreadable.clear();
}

void useDataFolder(std::optional<std::string> folder) {
    installStore(nullptr);
    seam().folder = std::move(folder);
}

const StoreProblem& storeProblem() {
    // Makes sure an open has been tried; before that the problem would read as None without
    // meaning anything.
    store();
    return seam().problem;
}

bool reopenStore() {
    StoreSeam& s = seam();
    s.store.reset();
    // The old lock must go before the open: openInDataFolder() calls take() before its assignment
    // would release a lock still held here.
    s.lock.reset();
    s.opened = false;
    return store() != nullptr;
}

bool save(const GameSave& game, std::optional<int> slot) {
    const std::string key = saveKey(slot);
    engine::KeyValueStore* kv = store();
    StoreProblem& problem = seam().saveProblem;
    // Checked before anything is encoded or written. The refusal is reported as Damaged with the
    // store's path, though the store itself is open.
    if (kv && seam().unreadable.contains(key)) {
        engine::log::warn("save: " + key + " holds a save that could not be read; not overwritten");
        problem = {Kind::Damaged, kv->path()};
        return false;
    }
    const bool written = kv && kv->set(key, encodeSave(game));
    problem = written ? StoreProblem{} : writeProblem(kv);
    return written;
}

const StoreProblem& saveProblem() {
    return seam().saveProblem;
}

LoadResult load(GameSave& game, std::optional<int> slot) {
    const std::string key = saveKey(slot);
    engine::KeyValueStore* kv = store();
    auto failed = [&](LoadResult result) {
        // Only the unnumbered game save is remembered for lastLoadFailure(); a failed numbered
        // slot just returns its result.
        if (!slot) seam().lastLoadFailure = result;
        return result;
    };
    if (!kv) return failed(LoadResult{false, LoadResult::Fault::NoStore, "the storage cannot be opened"});
    const std::string text = kv->get(key);
    // An empty text can mean a failed read or no save, so the fault is checked first; otherwise a
    // read error would be reported as Absent.
    if (kv->lastFault() != engine::StoreFault::None) {
        return failed(LoadResult{false, LoadResult::Fault::NoStore, "the storage cannot be read"});
    }
    if (text.empty()) return failed(LoadResult{false, LoadResult::Fault::Absent, "there is no saved game"});
    const staticData::Registry& data = staticData::get();
    // Decoding goes into a separate state that starts from new-game values, so fields the text
    // lacks keep those, and a failure halfway leaves `game` untouched. Without initial states in
    // the static data it starts from a plain GameSave.
    GameSave fresh = data.init.states.empty() ? GameSave{} : newGameState(data);
    fresh.playerid = game.playerid;
    if (auto fault = decodeSave(text, fresh)) {
        // The version is looked at only once decoding has failed, to choose the reason: above
        // kSaveVersion gives Newer, while a text with no version counts as 0 and gives Unreadable.
        const bool newer = saveVersion(text).value_or(0) > kSaveVersion;
        return failed(refuse(key, newer ? LoadResult::Fault::Newer : LoadResult::Fault::Unreadable, *fault));
    }
    game = std::move(fresh);
    seam().unreadable.erase(key);
    return LoadResult{true, LoadResult::Fault::None, {}};
}

const LoadResult& lastLoadFailure() {
    return seam().lastLoadFailure;
}

// Tells only that some text is there; it is not decoded, so load() may still fail on it.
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

// Uses the store already in place and does not open one. A key loses its mark only after its text
// was read without fault and the copy was written, as from "SAVE_DATA2" to
// "SAVE_DATA2_UNREADABLE"; otherwise it stays protected and save() goes on refusing it.
void allowOverwrite() {
    StoreSeam& s = seam();
    engine::KeyValueStore* kv = s.store.get();
    for (auto it = s.unreadable.begin(); it != s.unreadable.end();) {
        const std::string text = kv ? kv->get(*it) : std::string();
        if (kv && kv->lastFault() == engine::StoreFault::None && kv->set(keptAsideKey(*it), text)) {
            engine::log::warn("save: the unreadable " + *it + " is kept under " + keptAsideKey(*it));
            // The key is erased last because the log line above still reads it; erase() gives the
            // next element, so the loop does not advance by itself.
            it = s.unreadable.erase(it);
        } else {
            engine::log::error("save: the unreadable " + *it + " could not be kept aside; not overwritten");
            ++it;
        }
    }
    s.lastLoadFailure = LoadResult{true, LoadResult::Fault::None, {}};
}

}  // namespace mdl
