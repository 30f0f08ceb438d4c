#pragma once
// The parser's pieces, shared between its source files.

#include "engine/skeleton/FieldReader.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/Json.h"

namespace engine::skeleton {

// Reads the "animations" object into data; bones and slots must already be read.
void parseAnimations(ParseErrors& errors, const json::Json* animations, SkeletonData& data);

// Reads one attachment's shape.
Shape parseShape(ParseErrors& errors, const json::Json& value, const std::string& element);

// Whether some skin gives the slot an attachment of this name.
bool anySkinHas(const SkeletonData& data, int slot, const std::string& attachment);

// `kind "name"`, the way messages name an element.
std::string quoted(std::string_view kind, std::string_view name);

}  // namespace engine::skeleton
