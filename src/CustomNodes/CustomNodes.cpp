/*
 * Builds layout nodes from JSON props and enters their factories in a registry by kind name. Each
 * factory first wraps its props in a Props reader, which reports unknown keys at once and then
 * gives an optional per key, so that an absent key leaves a default in place. A bad value clears
 * the reader's ok flag as well as being reported, and reading goes on to check the remaining keys.
 * Factories test the flag at the end and return null after any fault, so a half-configured node is
 * not handed out.
 */
#include "CustomNodes/CustomNodes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "CustomNodes/RichText.h"
#include "CustomNodes/SpineEx.h"
#include "CustomNodes/TableView.h"

namespace customNodes {
namespace {

using engine::json::Json;
using engine::layout::CustomNodeContext;

// Typed reads of a custom node's "props"; every fault (an unknown key, a
// value of the wrong shape) is reported through the context, which fails the
// layout.
class Props {
public:
    // Both arguments are held by reference, so a reader must not outlive the factory call it was
    // made in. The known list is used only here: a new key must be added to it as well as read, or
    // layouts using the key fail.
    Props(const Json& props, const CustomNodeContext& context, std::initializer_list<std::string_view> known)
        : props_(props), context_(context) {
        for (const auto& [key, value] : props.items())
            if (std::find(known.begin(), known.end(), key) == known.end()) fail(key, "unknown property");
    }

    // Turns false at the first fault and is never set back, so one test after all reads covers
    // them all.
    bool ok() const { return ok_; }
    // The key is only a label for the report and may be a path such as "outline.color".
    void fail(const std::string& key, const std::string& message) {
        ok_ = false;
        context_.fail(key, message);
    }
    // Null means the key is absent. A key holding a JSON null is present, and so fails the type
    // checks of the readers below.
    const Json* find(const char* key) const {
        auto it = props_.find(key);
        return it == props_.end() ? nullptr : &*it;
    }

    // An empty result means an absent key, which is no fault, or a bad value, already reported.
    // Callers need not tell the two apart, because ok() remembers the fault. With nonNegative, 0
    // still passes.
    std::optional<float> number(const char* key, bool nonNegative = false) {
        const Json* v = find(key);
        if (!v) return std::nullopt;
        if (v->is_number() && std::isfinite(v->get<double>()) && !(nonNegative && v->get<double>() < 0))
            return static_cast<float>(v->get<double>());
        fail(key, nonNegative ? "must be a number, not negative" : "must be a number");
        return std::nullopt;
    }
    std::optional<int> integer(const char* key) {
        const Json* v = find(key);
        if (!v) return std::nullopt;
        // The range is tested on 64 bits before narrowing, so 3000000000 is refused instead of
        // wrapping to a negative int.
        if (v->is_number_integer() && v->get<int64_t>() >= INT32_MIN && v->get<int64_t>() <= INT32_MAX)
            return static_cast<int>(v->get<int64_t>());
        fail(key, "must be a whole number");
        return std::nullopt;
    }
    std::optional<bool> boolean(const char* key) {
        const Json* v = find(key);
        if (!v) return std::nullopt;
        if (v->is_boolean()) return v->get<bool>();
        fail(key, "must be true or false");
        return std::nullopt;
    }
    std::optional<std::string> string(const char* key) {
        const Json* v = find(key);
        if (!v) return std::nullopt;
        if (v->is_string()) return v->get<std::string>();
        fail(key, "must be a string");
        return std::nullopt;
    }
    // [r, g, b], or [r, g, b, a] when alpha is allowed (255 when left out).
    std::optional<engine::Color4B> color(const std::string& key, const Json& v, bool alpha) {
        const bool shape = v.is_array() && (v.size() == 3 || (alpha && v.size() == 4));
        uint8_t c[4] = {0, 0, 0, 255};
        // A wrong shape skips the loop and is reported once after it; a bad component returns at
        // once, so one colour gives at most one fault.
        for (size_t i = 0; shape && i < v.size(); ++i) {
            if (!v[i].is_number_integer() || v[i].get<int64_t>() < 0 || v[i].get<int64_t>() > 255) {
                fail(key, "components must be whole numbers 0..255");
                return std::nullopt;
            }
            c[i] = static_cast<uint8_t>(v[i].get<int64_t>());
        }
        if (shape) return engine::Color4B{c[0], c[1], c[2], c[3]};
        fail(key, alpha ? "must be [r, g, b] or [r, g, b, a]" : "must be [r, g, b]");
        return std::nullopt;
    }

private:
    const Json& props_;
    const CustomNodeContext& context_;
    bool ok_ = true;
};

// The steps a layout takes with a rich-text node, in this order: size mode,
// font, size, placeholder text, outline, colour, custom width, row alignment.
engine::Node::Ptr makeRichText(const Json& props, const CustomNodeContext& context) {
    Props p(props, context,
            {"autoSize", "fontName", "fontSize", "text", "outline", "color", "customWidth", "hAlign"});
    auto node = RichText::create();
    // The mode goes first because a text with new lines switches the node to a fixed size while it
    // is built; setting auto size afterwards would undo that.
    if (auto on = p.boolean("autoSize")) node->ignoreContentAdaptWithSize(*on);
    // Font and size come before the text, when they are only recorded. The outline, colour and
    // custom width below each rebuild a text already set.
    if (auto font = p.string("fontName")) node->setFontName(*font);
    if (auto size = p.number("fontSize", true)) node->setFontSize(*size);
    // Read with find because two types are valid. The check belongs here, since setStringValue
    // silently keeps the stored text for any other type.
    if (const Json* text = p.find("text")) {
        if (text->is_string() || text->is_object()) {
            node->setStringValue(*text);
        } else {
            p.fail("text", "must be a string or {\"cn\", \"en\", \"tn\"}");
        }
    }
    if (const Json* outline = p.find("outline")) {
        auto member = [outline](const char* key) -> const Json* {
            if (!outline->is_object()) return nullptr;
            auto it = outline->find(key);
            return it == outline->end() ? nullptr : &*it;
        };
        const Json* color = member("color");
        const Json* width = member("width");
        // Both members found and a size of exactly 2 rules out extra keys. An outline that is not
        // an object ends here too, as member gives null for it. The colour's components are
        // checked afterwards and reported under their own path.
        if (!color || !width || outline->size() != 2 || !width->is_number() || width->get<double>() < 0) {
            p.fail("outline", "must be {\"color\": [r, g, b, a], \"width\": n}");
        } else if (auto c = p.color("outline.color", *color, true)) {
            node->enableOutline(*c, width->get<float>());
        }
    }
    if (const Json* color = p.find("color")) {
        if (auto c = p.color("color", *color, false)) node->setColor({c->r, c->g, c->b});
    }
    if (auto width = p.number("customWidth", true)) node->setCustomWidth(*width);
    if (auto align = p.string("hAlign")) {
        using HAlign = engine::TextStyle::HAlign;
        // The alignment goes straight to the platform label, as RichText keeps no field for it.
        if (*align == "left" || *align == "center" || *align == "right") {
            node->label().setHorizontalAlignment(*align == "left"     ? HAlign::Left
                                                 : *align == "center" ? HAlign::Center
                                                                      : HAlign::Right);
        } else {
            p.fail("hAlign", "must be \"left\", \"center\" or \"right\"");
        }
    }
    return p.ok() ? node : nullptr;
}

// The steps a layout takes with a table view: its kind, then the gaps, the
// margins and the alignment.
engine::Node::Ptr makeTableView(const Json& props, const CustomNodeContext& context) {
    Props p(props, context,
            {"tableType", "itemsMarginX", "itemsMarginY", "leftMargin", "topMargin", "rightMargin",
             "bottomMargin", "horizontal"});
    // A missing or faulty tableType both give 0. After a fault the table is built only so that the
    // other keys get checked, and is dropped at the return.
    engine::Node::Ptr node = createTableView(p.integer("tableType").value_or(0));
    auto& table = dynamic_cast<TableView&>(*node);
    // Gaps and margins may be negative, unlike the sizes of a rich text.
    if (auto v = p.number("itemsMarginX")) table.setItemsMarginX(*v);
    if (auto v = p.number("itemsMarginY")) table.setItemsMarginY(*v);
    if (auto v = p.number("leftMargin")) table.setLeftMargin(*v);
    if (auto v = p.number("topMargin")) table.setTopMargin(*v);
    if (auto v = p.number("rightMargin")) table.setRightMargin(*v);
    if (auto v = p.number("bottomMargin")) table.setBottomMargin(*v);
    if (auto mode = p.string("horizontal")) {
        if (*mode == "left") {
            table.setHorizontal(TableView::Horizontal::Left);
        } else if (*mode == "right") {
            table.setHorizontal(TableView::Horizontal::Right);
        } else if (*mode == "center") {
            table.setHorizontal(TableView::Horizontal::Center);
        } else {
            p.fail("horizontal", "must be one of left, right, center");
        }
    }
    return p.ok() ? node : nullptr;
}

// A skeleton player from its data file, then its first animation (looped on
// track 1 unless the layout says otherwise).
engine::Node::Ptr makeSpineEx(const Json& props, const CustomNodeContext& context) {
    Props p(props, context, {"skeleton", "atlas", "animation", "loop", "track"});
    auto file = p.string("skeleton");
    if (!file) p.fail("skeleton", "is required");
    auto atlas = p.string("atlas");
    auto animation = p.string("animation");
    bool loop = p.boolean("loop").value_or(true);
    int track = p.integer("track").value_or(1);
    // Tested before the node is made, unlike in the other factories: without a skeleton, file is
    // empty and must not be dereferenced.
    if (!p.ok()) return nullptr;
    auto node = createSpineEx(*file, atlas.value_or(""));
    // Whether the animation exists is known only once the skeleton is loaded, hence a second test
    // of ok() below. Without an animation key nothing is started and that is no fault.
    if (animation && !node->setAnimation(track, *animation, loop))
        p.fail("animation", "the skeleton has no animation \"" + *animation + "\"");
    return p.ok() ? node : nullptr;
}

}  // namespace

// Entries under other names are left as they are.
void registerAll(Registry& registry) {
    registry["RichText"] = makeRichText;
    registry["TableView"] = makeTableView;
    registry["SpineEx"] = makeSpineEx;
}

}  // namespace customNodes
