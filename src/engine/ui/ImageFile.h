#pragma once
// The pixel size of a picture file, read from its header without decoding it,
// so that widgets can size themselves and slice pictures without a window.

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine::ui {

// Width and height of a PNG file (by full path); nothing for other or broken files.
std::optional<Size> pngSize(const std::string& fullPath);

}  // namespace engine::ui
