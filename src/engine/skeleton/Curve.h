#pragma once
// Key curves by name: "linear", "stepped" or an easing curve named in lower
// camel case ("quadOut", "bounceInOut", ...), and the progress they give.

#include <optional>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

// The curve a key names; nothing for an unknown name.
std::optional<Curve> curveByName(std::string_view name);

// Fraction of the way to the next key at fraction p of the time between the keys;
// a stepped curve stays at 0 until the next key is reached.
float curveProgress(const Curve& curve, float p);

}  // namespace engine::skeleton
