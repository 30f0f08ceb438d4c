#pragma once
// Writing the game save to the device's key-value storage and reading it
// back. The save lives under "SAVE_DATA"; the developer panel's numbered
// slots under "SAVE_DATA" followed by the slot number. A write is one
// transaction of the store, so a crash leaves the old save or the new one.
// A stored save that cannot be read is never overwritten behind the player's
// back: it stays until a new game is started, and is then kept aside.
//
// The store lives in the user's data folder, which one copy of the game holds
// at a time (an OS lock on a file there). When the folder, the lock or the
// store cannot be had, storeProblem() says why and nothing is written.

#include <memory>
#include <optional>
#include <string>

#include "app/models/gameData/GameSave.h"
#include "engine/storage/KeyValueStore.h"

namespace mdl {

// The storage key of a slot: "SAVE_DATA", or "SAVE_DATA" and the slot number.
std::string saveKey(std::optional<int> slot = std::nullopt);
// The key a stored text that could not be read is copied to before a new game replaces it.
std::string keptAsideKey(const std::string& key);

// The store file's name in the data folder.
inline constexpr const char* kStoreFile = "storage.db";
// How large the store may grow: saves are well under a megabyte, so only a runaway writer
// meets the cap, before it fills the player's disk.
inline constexpr int64_t kStoreMaxBytes = 256LL * 1024 * 1024;

// Why saves cannot be kept, in the terms the player is told.
struct StoreProblem {
    enum class Kind {
        None,
        NoFolder,        // no data folder could be made: `path` is where it was looked for
        AlreadyRunning,  // another copy of the game holds the data folder `path`
        Damaged,         // the store file `path` is cut, overwritten or not ours
        Locked,          // another program holds the store's write lock
        ReadOnly,        // the store file or its folder refuses writes
        Full,            // no room left for the store
        Unavailable,     // the store cannot be opened for another reason
    };
    Kind kind = Kind::None;
    std::string path;  // the folder or file the player is told of

    explicit operator bool() const { return kind != Kind::None; }
};

// The device store the saves live in, opened on first use in the data folder (null when it
// cannot be had; storeProblem() says why).
engine::KeyValueStore* store();
// Puts a store in place (tests use ":memory:"); null opens the device's on the next use.
void installStore(std::shared_ptr<engine::KeyValueStore> replacement);
// The folder the store is opened in: the user's data folder unless set (tests set a temporary
// folder); nothing restores the user's. The store opens there on the next use.
void useDataFolder(std::optional<std::string> folder);
// Why the store could not be had when it was last opened; None while it is open.
const StoreProblem& storeProblem();
// Drops the store and the folder's lock and opens them again (the cover's Retry). Whether the
// store is open now.
bool reopenStore();

// Writes the save's JSON text under the slot's key. False when nothing was written: no store, the
// store refused, or the key holds a save that could not be read and no new game was started since.
bool save(const GameSave& game, std::optional<int> slot = std::nullopt);
// Why the last save() wrote nothing; None after one that wrote.
const StoreProblem& saveProblem();

// What loading gave.
struct LoadResult {
    enum class Fault {
        None,
        NoStore,     // the store could not be had (storeProblem says why)
        Absent,      // no game is stored
        Unreadable,  // the stored text cannot be decoded
        Newer,       // a newer version of the game wrote it
    };
    bool ok = false;
    Fault fault = Fault::None;
    std::string error;  // for the player's message and the console, when not ok

    explicit operator bool() const { return ok; }
};

// Reads the slot's save into `game`: a fresh game state with every stored field applied (the
// caller then runs initupdate). On failure `game` is unchanged; a stored text that cannot be read
// is kept and protected from being overwritten.
LoadResult load(GameSave& game, std::optional<int> slot = std::nullopt);
// The last load of the game save that failed, for the screen that says why; ok when none did.
const LoadResult& lastLoadFailure();

// Whether the slot holds a non-empty text (a key never written reads as empty).
bool isHasSaveData(std::optional<int> slot = std::nullopt);
// Stores the empty text under "SAVE_DATA" (the numbered slots are kept): no game to continue.
bool clearSaveData();

// A new game was started: saves may overwrite stored texts that could not be read. Each such
// text is first copied under its keptAsideKey, so a new game never destroys the only copy.
void allowOverwrite();

}  // namespace mdl
