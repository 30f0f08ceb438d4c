#pragma once
// The save controller (`ctr::init`): the transitions of the running game
// (fresh, loaded, left, ended) and when a save request really writes: 0.1 s
// after the request, only while a game runs; the general request only while the
// player is alive, at home and no robber waits.

#include "app/models/staticData/FileSource.h"

namespace ctr::init {

// Where the design tables and the new-game preset are read from: the search
// roots unless set otherwise (tests set a folder).
const staticData::FileSource& files();
// Puts a file source in place; one without a reader restores the search roots.
void installFiles(staticData::FileSource source);

// Loads the design tables, creates a fresh game, resets the run-time state, requests a save (it writes only
// when a game was already running), then marks the game started. False, with
// nothing started, when the design tables cannot be read.
bool newGame();
// Loads the design tables and the stored game, completes what it lacks, resets the
// run-time state, requests a save, then marks the game started. False when the
// stored game could not be read: nothing is started and the stored text is kept.
bool loadGame();
// Writes the game save now. The first save that fails after one that worked is told in a toast
// that says why and that the next save point tries again; the first that works again says so.
void saveGame();
// Whether the last save failed.
bool isSaveFailing();
// Opens the store again (the cover's Retry) and dispatches `onStoreChange`; whether it opened.
bool retryStore();
// The UI key of the quit question: "exit_desc" while nothing would be lost, "exit_away_desc" away
// from home (the last save was made at home), "exit_nosave_desc" while saves fail.
const char* quitQuestion();
// The game ended: fresh state, the stored save cleared, no game running.
void reset();
// Back to the cover: fresh state, the stored save kept, no game running.
void exit();
// Requests a save when the player is alive, at home and no robber waits.
void checkSave();
// Leaving the running game (for the cover, or closing the window): writes the save now under
// checkSave's conditions, so nothing done at home since the last save is lost; away from home
// the last save stands. Nothing without a running game.
void saveBeforeLeaving();
// Requests a save wherever the player is: one write 0.1 s later on the current
// scene, while a game still runs. Requests are not merged.
void autoSave();

// Whether a game runs.
bool isGameStarted();
// The developer bookkeeping switch: requirement texts note the keys they show.
bool isDebug();
// Sets the developer bookkeeping switch.
void setDebug(bool on);

}  // namespace ctr::init
