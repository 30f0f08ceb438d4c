#pragma once
// The life of a game through the player controller (`ctr::player`): the start
// of a run, a new game with its name and profession, continuing the stored game,
// the final score and the ending, leaving to the cover, revival, the message log,
// and the hooks into analytics, sharing and rewarded adverts.

#include <optional>
#include <string>

namespace ctr::player {

// The start of a run (the cover and loading scenes call it when created): the
// settings save, a fresh run-time state, the interface texts and the ranking id.
void init();
// Starts a new game (or applies the new-game preset and continues it) and opens
// the name entry in the main scene. Over a store that could not be had it opens the saves'
// trouble screen instead.
void newGame();
// With a name: stores it and opens the profession choice; without: opens the name entry.
void inputName(const std::optional<std::string>& name = std::nullopt);
// With a key: stores the profession, applies it, starts the notice poll, requests a
// save and opens the opening story; without: opens the profession choice.
void selectProfession(const std::optional<std::string>& key = std::nullopt);
// Continues the stored game at home in the main scene; a dead hero meets the death
// screen at once, a nameless save the name entry. A store that could not be had or a stored game
// that cannot be read opens the saves' trouble screen instead, the stored text kept.
void continueGame();
// Posts the final score once per game and then shows the ending story; a failed
// post asks whether to retry. The reply only counts for the game that asked.
void tofinish();
// Keeps the ranking id the server gave, in the game and under the storage key "PlayerID".
void rememberRankingId(const std::string& id);
// The ranking screen's id: kept as rememberRankingId does, but only while no id is known yet.
void offerRankingId(const std::string& id);
// Ends the game: the stored save is cleared and the cover shown.
void finishGame();
// Leaves to the cover with the stored save kept, written first when at home.
void exitToCover();
// Revives the hero: at home unless standing, with full or half states (half
// empties the bag); closes every dialog and saves wherever he stands.
void resurrect(bool isStanding, bool isFullStatus);
// Closes every dialog of the current scene.
void closeAllDialog();
// Which game of this run is being played: it changes whenever a game is begun, loaded
// or left, so work that outlives its game can tell that it is no longer that game's.
unsigned gameGeneration();
// Writes one rich-text line to the message log.
void print(const std::string& text);

// Reports the player name to analytics (registration and login alike).
void statisticsAccount(const std::string& name, bool isRegister = false);
// Starts the analytics funnel again at its first step.
void statisticsReset();
// Passes an analytics event id: ordered through the funnel, or at once when special.
void statisticsEvent(const std::string& eventId, bool isSpecial = false);

// Shares through the first share service that is there (phones only).
void share();
// Lets the share service prepare its picture (Android only).
void shareCheck();
// A share went out: the death screen offers the full revival.
void shareSuccess();
// Grants the share revival once per game: marks the save and answers true; false when this
// game had it already, so a share reported twice revives once.
bool claimShareRevival();
// Whether this device has a service that pays for the full revival (a share or an advert):
// phones do; the desktop has neither and offers no free stand-in for them.
bool canPayFullRevival();
// Whether this device plays rewarded adverts: a phone with the advert bridge registered.
bool canShowAds();
// Asks the advert service to fetch a video when none is ready.
void adsCheck();
// Plays the ready video.
void adsShow();
// A video was fully watched: one advert reward into the reward box, a save, the
// reward record and a green toast.
void adsSuccess();
// One more count towards the store-rating prompt (iOS).
void checkEvaluate();
// The in-game debug switch: the configuration's unless set otherwise (tests set it).
bool isDebugMode();
// Where the switch starts: on in the configuration's debug build, or when the environment holds
// WH_DEBUG=1, so that a developer reaches the developer panel without a rebuild.
bool debugModeAtStart();
void setDebugMode(bool on);
// The multi-language switch of the configuration.
bool isMultiLanguage();
// The resource update finished; nothing more is needed.
void updateComplete();

// Whether the preset text is acceptable for a new game: empty (no preset) or a JSON
// object. Anything else is refused with a console line and the game starts fresh.
bool isUsablePreset(const std::string& presetText);

}  // namespace ctr::player
