#pragma once
// Turns the text of a skeleton file (docs/skeleton-format.md) into skeleton
// data, or into one message naming the file, the element and the field at fault.

#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

// The parsed skeleton; null on any fault, with error (when given) saying where.
// file is the name used in messages and kept in the data.
std::shared_ptr<const SkeletonData> parseSkeleton(std::string_view text, const std::string& file,
                                                  std::string* error = nullptr);

}  // namespace engine::skeleton
