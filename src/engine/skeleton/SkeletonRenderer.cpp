/*
 * Turns a pose into canvas calls. For each slot drawSkeleton resolves the attachment name to a
 * shape, combines the transforms and colours, and hands the result to drawShape, which picks the
 * canvas calls by shape kind. Nothing is kept between calls, and the pose's bone transforms must
 * be up to date beforehand.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include <cmath>
#include <numbers>

#include "engine/render/Canvas.h"

namespace engine::skeleton {
namespace {

// Segments of an ellipse's outline; the canvas has no ellipse stroke of its own.
constexpr int kEllipseSegments = 32;

uint8_t mul8(uint8_t a, uint8_t b) {
    // Adding 127 rounds to the nearest value, and 255 acts as 1: 200 times 255 stays 200, while
    // 128 times 128 gives 16511 / 255 = 64. The product is computed as int, so it does not
    // overflow.
    return static_cast<uint8_t>((a * b + 127) / 255);
}

// The tint leaves alpha alone and opacity leaves the colours alone. Shape alpha 128, slot alpha
// 255 and opacity 128 give 128, then 64.
Color4B paint(Color4B shape, Color4B slot, Color3B tint, uint8_t opacity) {
    return {mul8(mul8(shape.r, slot.r), tint.r), mul8(mul8(shape.g, slot.g), tint.g),
            mul8(mul8(shape.b, slot.b), tint.b), mul8(mul8(shape.a, slot.a), opacity)};
}

void strokeEllipse(Canvas& canvas, const Affine& m, float width, float height, Color4B c, float lineWidth) {
    const float step = 2 * std::numbers::pi_v<float> / kEllipseSegments;
    Vec2 previous{width / 2, 0};
    // Runs up to and including the last segment, whose end is the full turn, so the outline closes
    // at its starting point. With 32 segments a step is 11.25 degrees, and i = 8 reaches the point
    // (0, height / 2), up to rounding.
    for (int i = 1; i <= kEllipseSegments; ++i) {
        const Vec2 next{width / 2 * std::cos(step * i), height / 2 * std::sin(step * i)};
        canvas.drawLine(m, previous, next, c, lineWidth);
        previous = next;
    }
}

void drawShape(Canvas& canvas, const Shape& shape, const Affine& m, float boneLength, Color4B fill,
               Color4B border) {
    // Centred on the attachment's origin: width 10 and height 4 give a box starting at (-5, -2).
    const Rect box{-shape.width / 2, -shape.height / 2, shape.width, shape.height};
    switch (shape.kind) {
        case ShapeKind::Rectangle:
            if (fill.a > 0) {
                if (shape.radius > 0) {
                    canvas.fillRoundedRect(m, box, shape.radius, fill);
                } else {
                    canvas.fillRect(m, box, fill);
                }
            }
            // Drawn after the fill so that the border lies on top. It has its own alpha, so a
            // shape with an invisible fill can still show a border.
            if (shape.hasBorder && border.a > 0) {
                if (shape.radius > 0) {
                    canvas.strokeRoundedRect(m, box, shape.radius, border, shape.borderWidth);
                } else {
                    canvas.strokeRect(m, box, border, shape.borderWidth);
                }
            }
            break;
        case ShapeKind::Ellipse:
            if (fill.a > 0) canvas.fillEllipse(m, box, fill);
            if (shape.hasBorder && border.a > 0) {
                strokeEllipse(canvas, m, shape.width, shape.height, border, shape.borderWidth);
            }
            break;
        case ShapeKind::Line:
            if (fill.a > 0) {
                // Starts at the origin and runs along the x axis, not centred like the box.
                // Without a length of its own the line spans the bone.
                canvas.drawLine(m, {0, 0}, {shape.hasLength ? shape.length : boneLength, 0}, fill,
                                shape.thickness);
            }
            break;
        case ShapeKind::Polygon:
            if (fill.a == 0) break;
            for (size_t i = 0; i < shape.points.size(); ++i) {
                // The modulo joins the last point to the first: of 4 points, i = 3 connects to (3
                // + 1) % 4 = 0. With no points the loop body, and so the modulo, never runs.
                canvas.drawLine(m, shape.points[i], shape.points[(i + 1) % shape.points.size()], fill,
                                shape.thickness);
            }
            break;
    }
}

}  // namespace

// The pointer refers into the skin's own map, so it is valid only as long as that skin is. The
// slot must be a valid index in both skins.
const Shape* attachmentShape(const SkeletonData& data, const Skin& skin, int slot, const std::string& name) {
    for (const Skin* s : {&skin, data.findSkin(kDefaultSkin)}) {
        if (!s) continue;
        const auto& byName = s->slots[slot];
        if (auto it = byName.find(name); it != byName.end()) return &it->second;
    }
    return nullptr;
}

void drawSkeleton(Canvas& canvas, const SkeletonData& data, const Pose& pose, const Skin& skin,
                  const Affine& skeletonToWorld, uint8_t opacity, Color3B tint) {
    for (size_t i = 0; i < data.slots.size(); ++i) {
        const SlotPose& slot = pose.slot(static_cast<int>(i));
        if (!slot.attachment) continue;
        const Shape* shape = attachmentShape(data, skin, static_cast<int>(i), *slot.attachment);
        // A name that neither skin defines for this slot draws nothing and is not an error, as
        // when an attachment exists only in another skin.
        if (!shape) continue;
        const int bone = data.slots[i].bone;
        // Applied from right to left: the shape's offset and rotation on the bone, the bone's
        // place in the skeleton, then the way to the world.
        const Affine m = skeletonToWorld * pose.boneToSkeleton(bone) *
                         localTransform(shape->x, shape->y, shape->rotation, 1, 1);
        drawShape(canvas, *shape, m, data.bones[bone].length, paint(shape->color, slot.color, tint, opacity),
                  paint(shape->border, slot.color, tint, opacity));
    }
}

}  // namespace engine::skeleton
