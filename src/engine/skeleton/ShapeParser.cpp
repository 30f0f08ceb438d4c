#include <cmath>
#include <limits>

#include "engine/skeleton/ParserParts.h"

namespace engine::skeleton {
namespace {

using json::Json;

// A size that must be given and may not be negative.
float readExtent(Fields& f, std::string_view field) {
    const float value = f.requiredNumber(field);
    if (value < 0) f.fail(field, "must not be negative");
    return value;
}

float readPositive(Fields& f, std::string_view field, float fallback) {
    const float value = f.number(field, fallback);
    if (!(value > 0)) f.fail(field, "must be above 0");
    return value;
}

void readBorder(Fields& f, Shape& shape) {
    shape.hasBorder = f.has("border");
    shape.border = f.color("border", shape.border);
    shape.borderWidth = readPositive(f, "borderWidth", 1);
}

bool isFloat(const Json& value) {
    return value.is_number() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
}

void readPoints(Fields& f, Shape& shape) {
    const Json* points = f.array("points");
    if (!f.has("points")) f.fail("points", "is missing");
    if (!points) return;
    if (points->size() < 6 || points->size() % 2 != 0) {
        f.fail("points", "must hold x, y pairs of at least 3 points");
        return;
    }
    for (size_t i = 0; i < points->size(); i += 2) {
        const Json& x = (*points)[i];
        const Json& y = (*points)[i + 1];
        if (!isFloat(x) || !isFloat(y)) {
            f.fail("points", "must hold only finite numbers");
            return;
        }
        shape.points.emplace_back(static_cast<float>(x.get<double>()), static_cast<float>(y.get<double>()));
    }
}

}  // namespace

Shape parseShape(ParseErrors& errors, const Json& value, const std::string& element) {
    Fields f(errors, value, element);
    Shape shape;
    const std::string type = f.requiredText("type");
    shape.x = f.number("x", 0);
    shape.y = f.number("y", 0);
    shape.rotation = f.number("rotation", 0);
    shape.color = f.color("color", Color4B{});
    if (type == "rectangle") {
        f.allowOnly(
            {"type", "x", "y", "rotation", "color", "width", "height", "radius", "border", "borderWidth"});
        shape.kind = ShapeKind::Rectangle;
        shape.width = readExtent(f, "width");
        shape.height = readExtent(f, "height");
        shape.radius = f.number("radius", 0);
        if (shape.radius < 0) f.fail("radius", "must not be negative");
        readBorder(f, shape);
    } else if (type == "ellipse") {
        f.allowOnly({"type", "x", "y", "rotation", "color", "width", "height", "border", "borderWidth"});
        shape.kind = ShapeKind::Ellipse;
        shape.width = readExtent(f, "width");
        shape.height = readExtent(f, "height");
        readBorder(f, shape);
    } else if (type == "line") {
        f.allowOnly({"type", "x", "y", "rotation", "color", "length", "thickness"});
        shape.kind = ShapeKind::Line;
        shape.hasLength = f.has("length");
        shape.length = f.number("length", 0);
        shape.thickness = readPositive(f, "thickness", 1);
    } else if (type == "polygon") {
        f.allowOnly({"type", "x", "y", "rotation", "color", "points", "thickness"});
        shape.kind = ShapeKind::Polygon;
        readPoints(f, shape);
        shape.thickness = readPositive(f, "thickness", 1);
    } else if (!type.empty()) {
        f.fail("type", "must be rectangle, ellipse, line or polygon, not \"" + type + "\"");
    }
    return shape;
}

}  // namespace engine::skeleton
