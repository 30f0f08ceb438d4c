#pragma once
// One drawn look from the theme: the shape that stands in for a texture that
// has no picture file. Shapes stretch with the node, so frames and plates
// behave like nine-slice pictures without any art.

#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Canvas.h"

namespace engine::ui {

struct ThemeLook {
    enum class Shape { Rect, Ellipse };

    Shape shape = Shape::Rect;
    Color4B fill{0, 0, 0, 0};
    // Vertical gradient, top colour then bottom colour; replaces fill when set.
    std::optional<Color4B> gradientTop, gradientBottom;
    Color4B border{0, 0, 0, 0};
    float borderWidth = 0;
    // A second, thin line inside the border of a rectangle, inset by this many units (0: none).
    Color4B innerBorder{0, 0, 0, 0};
    float innerInset = 0;
    float radius = 0;
    // A glyph or short caption drawn centred; size 0 fits it to the shape's height.
    // "{name}" stands for the texture's base name without trailing digits.
    std::string text;
    Color4B textColor{255, 255, 255, 255};
    float textSize = 0;
    // Size a node takes when it adopts the texture's own size.
    Size size{100, 100};
    // Corners, borders and text keep their design size however the node is sized;
    // otherwise they grow and shrink with it, as a stretched picture would.
    bool nineSlice = false;
};

// How a look is drawn this time: tint (node colour and opacity), dimming and mirroring.
struct LookStyle {
    Color4B tint{255, 255, 255, 255};
    bool dimmed = false;
    bool flipX = false, flipY = false;
    BlendMode blend = BlendMode::Normal;
    // The caller asked for nine-slice stretching (a cap-inset picture).
    bool nineSlice = false;
};

// Draws the look over dst in the node space of m.
void drawLook(Canvas& canvas, const Affine& m, const ThemeLook& look, const Rect& dst,
              const LookStyle& style);

// The colour as drawn with a tint and, when dimmed, greyed and darkened.
Color4B shade(Color4B c, const LookStyle& style);

// The transform that mirrors dst in place on the chosen axes, applied after m.
Affine mirrored(const Affine& m, const Rect& dst, bool flipX, bool flipY);

}  // namespace engine::ui
