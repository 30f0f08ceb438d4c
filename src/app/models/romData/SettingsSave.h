#pragma once
// The settings save `mdr`: one RomData reached through a replaceable seam,
// stored as JSON text under "ROM_DATA" in the store the game save uses
// (mdl::store(), which tests replace). It is never reset by a game starting
// or ending. Its writers change data() and call save() themselves; the sound
// and language switches here do that, and announce the change.

#include <memory>
#include <string>

#include "app/models/romData/RomData.h"
#include "config.h"

namespace mdr {

// The storage key of the settings save.
inline constexpr const char* kStorageKey = "ROM_DATA";
// Where a stored text that cannot be read is copied before the defaults replace it, so that a
// later save does not destroy the only copy.
inline constexpr const char* kUnreadableKey = "ROM_DATA_UNREADABLE";

// The settings in place (the defaults until something else is installed or loaded).
RomData& data();
// Puts settings in place; null puts fresh defaults.
void install(std::shared_ptr<RomData> replacement);
// Whether the player may choose the language; without, loading forces "cn". The build's
// switch unless set otherwise (tests set it).
bool isMultiLanguage();
void setMultiLanguage(bool on);

// Start-up step: fresh settings, and the language of the game bound to them (lang::current
// reads `settings.lang`; lang::prev and lang::next switch through setLanguage).
void setup(bool multiLanguage = config::IS_MULTI_LANGUAGE);

// The settings of a new device: sound on, language "cn", no rewards, no rating answer, empty
// achievement maps; the audio follows the sound switch. Nothing is written.
void init();
// Reads the stored text: each field it holds replaces the one in place. A text that cannot be
// decoded is kept under kUnreadableKey and the defaults of init() apply, so texts still show in
// a language. Then a build without language choice forces "cn", and the audio follows the
// sound switch. False when no stored settings could be read.
bool load();
// Whether settings are stored (a non-empty text under "ROM_DATA").
bool isHasSaveData();
// Writes every field as one JSON text, in one atomic write. False, with a console line, when
// it did not reach the store (the stored text is then the previous one).
bool save();

// The settings dialog's sound box: stores the switch, switches the audio, saves, then
// dispatches `onSound` so screens restart or stop their music.
void setSound(bool enable);
// Switches the interface language ("cn", "en" or "tn"): stores it, dispatches `onLanguage` so
// every open screen sets its texts again, then saves. Any other code is refused with a console line.
void setLanguage(const std::string& code);

}  // namespace mdr
