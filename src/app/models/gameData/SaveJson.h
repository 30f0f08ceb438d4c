#pragma once
// The JSON form of the game save: records become objects keyed by their
// field names, dense lists arrays, sets maps key -> true, and the maps keyed
// by slot or floor number 1-based arrays with null gaps, so every entry keeps
// its number through a save and a load. Both directions work on the text
// directly, without a document tree: a save is written after most actions.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/models/gameData/GameSave.h"
#include "engine/storage/Json.h"

namespace mdl {

using engine::json::Json;

// The format version each save carries in its "version" field. A save without one predates
// versions and reads as this one; a save of a higher version is refused, never half-read.
inline constexpr int64_t kSaveVersion = 1;

// The save as the text of one JSON object, its version first; absent optional fields are left out, and bytes
// of texts that are not UTF-8 are replaced (U+FFFD) so the text always reads back.
std::string encodeSave(const GameSave& save);

// Reads a save's text onto `save`: each field the text names replaces that field as a whole;
// unknown fields inside records are skipped, unknown top-level fields are kept in
// `unknownFields`, and null counts as absent. A save of a version above kSaveVersion is refused. When the
// text is no JSON or a named field cannot be read, nothing is applied and the answer says where and why
// ("box.bag.things[2].amount: must be a number", "not JSON at byte 31: ..."). Slots beyond
// their building's size and floors far beyond the deepest reachable are dropped, with one
// console line naming them.
std::optional<std::string> decodeSave(std::string_view text, GameSave& save);

// The "version" field of a save's text: 0 when it has none, nothing when the text is no record or
// the field is no whole number.
std::optional<int64_t> saveVersion(std::string_view text);

}  // namespace mdl
