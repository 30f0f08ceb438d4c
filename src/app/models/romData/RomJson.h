#pragma once
// The JSON form of the settings save: records become objects keyed by their
// field names, sets maps key -> true. Reading takes only the fields it knows,
// each of the kind it expects, so nothing else a stored text carries comes
// back into the game (and so is never written again).

#include <string>
#include <vector>

#include "app/models/romData/RomData.h"
#include "engine/storage/Json.h"

namespace mdr {

using engine::json::Json;

// The settings save as one JSON object; absent optional fields are left out.
Json toJson(const RomData& data);

// Applies a decoded settings object onto `data`: each top-level field it names replaces that
// field as a whole (fields it does not name keep their values). A top-level field of the wrong
// kind is skipped and keeps its value; inside a field, an entry of the wrong kind is left out
// (its default stays). Each skip is answered as "where: why".
std::vector<std::string> applyJson(const Json& object, RomData& data);

}  // namespace mdr
