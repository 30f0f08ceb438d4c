#pragma once
// Draws a posed skeleton's attachments as canvas shapes.

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
class Canvas;
}

namespace engine::skeleton {

// Draws every slot's attachment in slot order, each on its bone's transform;
// attachments are looked up in skin first, then in the default skin. Colours
// multiply shape, slot and tint; alphas multiply shape, slot and opacity.
void drawSkeleton(Canvas& canvas, const SkeletonData& data, const Pose& pose, const Skin& skin,
                  const Affine& skeletonToWorld, uint8_t opacity, Color3B tint);

// The attachment a slot shows under the skin (default skin as fallback), null when none.
const Shape* attachmentShape(const SkeletonData& data, const Skin& skin, int slot, const std::string& name);

}  // namespace engine::skeleton
