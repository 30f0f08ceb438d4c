#pragma once
// The JSON form of the game save: records become objects keyed by their
// field names, dense lists arrays, sets maps key -> true, and the maps keyed
// by slot or floor number 1-based arrays with null gaps, so every entry keeps
// its number through a save and a load. Both directions work on the text
// directly, without a document tree: a save is written after most actions.

#include <optional>
#include <string>
#include <string_view>

#include "app/models/gameData/GameSave.h"
#include "engine/storage/Json.h"

namespace mdl {

using engine::json::Json;

// The save as the text of one JSON object; absent optional fields are left out, and bytes of
// texts that are not UTF-8 are replaced (U+FFFD) so the text always reads back.
std::string encodeSave(const GameSave& save);

// Reads a save's text onto `save`: each field the text names replaces that field as a whole;
// unknown fields are skipped and null counts as absent. When the text is no JSON or a named
// field cannot be read, nothing is applied and the answer says where and why
// ("box.bag.things[2].amount: must be a number", "not JSON at byte 31: ..."). Slots beyond
// their building's size and floors far beyond the deepest reachable are dropped, with one
// console line naming them.
std::optional<std::string> decodeSave(std::string_view text, GameSave& save);

}  // namespace mdl
