#pragma once
// The parsed, immutable form of a skeleton file: bones, slots, skins of simple
// shapes and animations. One instance is shared by every node built from the
// same file, so nothing here changes once parsing is done.

#include <map>
#include <string>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/base/Geometry.h"

namespace engine::skeleton {

// A bone's setup pose relative to its parent; rotation in degrees, clockwise
// like a node's. parent is an index into SkeletonData::bones, -1 for a root.
struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float length = 0;  // where a line attachment with no length of its own ends
};

// A place to draw one attachment, fixed to a bone. Slots draw in list order.
struct SlotData {
    std::string name;
    int bone = 0;
    Color4B color;
    std::string attachment;  // setup attachment name; empty draws nothing
};

// The drawings an attachment can be.
enum class ShapeKind { Rectangle, Ellipse, Line, Polygon };

// One drawable attachment, in the bone's space moved by x/y and turned by rotation.
// Rectangles and ellipses are centred there; a line runs along +x for its length;
// a polygon is the closed outline through its points.
struct Shape {
    ShapeKind kind = ShapeKind::Rectangle;
    float x = 0, y = 0, rotation = 0;
    float width = 0, height = 0;  // rectangle and ellipse
    float radius = 0;             // rounded rectangle corners
    float length = 0;             // line; the bone's length when not given
    bool hasLength = false;
    float thickness = 1;       // line and polygon outline width
    std::vector<Vec2> points;  // polygon
    Color4B color;             // fill, or stroke for lines and polygons
    bool hasBorder = false;    // rectangle and ellipse outline
    Color4B border{0, 0, 0, 255};
    float borderWidth = 1;
};

// Attachments by slot index, then by attachment name.
struct Skin {
    std::string name;
    std::vector<std::map<std::string, Shape>> slots;
};

// How a key's value moves towards the next key's.
struct Curve {
    enum class Kind { Linear, Stepped, Eased } kind = Kind::Linear;
    Ease ease = Ease::Linear;
};

// Keys of the timelines; times are seconds from the animation's start, ascending.
struct FloatKey {
    float time = 0;
    float value = 0;
    Curve curve;
};
struct Vec2Key {
    float time = 0;
    Vec2 value;
    Curve curve;
};
struct ColorKey {
    float time = 0;
    Color4B color;
    Curve curve;
};
// Switches the slot to the named attachment (empty: none) until the next key.
struct AttachmentKey {
    float time = 0;
    std::string name;
};

// A bone's keys: rotation added to the setup rotation, translation added to the
// setup position, scale multiplying the setup scale.
struct BoneTimelines {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<Vec2Key> translate;
    std::vector<Vec2Key> scale;
};

// A slot's keys: colour replacing the setup colour, attachment switches.
struct SlotTimelines {
    int slot = 0;
    std::vector<ColorKey> color;
    std::vector<AttachmentKey> attachment;
};

// A named moment of an animation with optional values for whoever listens.
struct EventKey {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// One named animation: what it keys over its duration.
struct AnimationData {
    std::string name;
    float duration = 0;  // seconds, above 0
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    std::vector<EventKey> events;  // ascending by time
};

// Everything one skeleton file holds, with lookups by name.
struct SkeletonData {
    std::string file;                   // the name it was loaded by, for messages
    std::vector<BoneData> bones;        // parents before children
    std::vector<SlotData> slots;        // in draw order
    std::map<std::string, Skin> skins;  // always holds kDefaultSkin
    std::map<std::string, AnimationData> animations;

    // Index of the named bone or slot, -1 when there is none.
    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    // The named skin or animation, null when there is none.
    const Skin* findSkin(const std::string& name) const;
    const AnimationData* findAnimation(const std::string& name) const;
};

// Attachments every skin falls back on.
inline constexpr const char* kDefaultSkin = "default";

}  // namespace engine::skeleton
