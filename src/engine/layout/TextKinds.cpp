// Kinds that show text: the label ("Text") and the rich-text element label.

#include <set>

#include "engine/layout/KindTables.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichTextLabel.h"

namespace engine::layout {
namespace {

using ui::Label;
using ui::RichTextLabel;

// Reads the members of an object value as sub-properties ("outline.width"),
// reporting members outside the allowed set.
template <typename Fn>
void members(const Json& v, PropertyReader& r, const std::set<std::string>& allowed, Fn fn) {
    // Kept as a copy so that nested calls can extend the name and put it back: "elements[0]"
    // becomes "elements[0].outline", then "elements[0].outline.width".
    const std::string outer = r.property();
    if (!v.is_object()) {
        r.fail("must be an object");
        return;
    }
    for (const auto& [key, value] : v.items()) {
        r.setProperty(outer + "." + key);
        // fn is not called for an unknown member, so a flag the caller keeps in fn does not
        // change; only the recorded fault shows it.
        if (!allowed.count(key)) {
            r.fail("unknown property");
            continue;
        }
        // The property already names this member, so faults raised inside fn point at it.
        fn(key, value);
    }
    // Without this, later faults of the outer value would carry the last member's name.
    r.setProperty(outer);
}

// {"color": [r, g, b, a], "width": w}
bool outline(const Json& v, PropertyReader& r, Color4B& color, float& width) {
    // color and width come in with the caller's defaults, and a member left out keeps them; {} is
    // valid and changes neither. After a bad member the rest are still read, so their faults are
    // reported too.
    bool ok = true;
    members(v, r, {"color", "width"}, [&](const std::string& key, const Json& value) {
        if (key == "color") {
            auto c = r.color4(value);
            ok = ok && c;
            if (c) color = *c;
        } else {
            // Only "width" can arrive here, since members passes on just the two allowed keys.
            auto w = r.nonNegative(value);
            ok = ok && w;
            if (w) width = *w;
        }
    });
    // members returns nothing, so the shape is tested again: a value that is not an object has set
    // no flag but must still count as failed.
    return ok && v.is_object();
}

std::optional<TextStyle::HAlign> hAlign(const Json& v, PropertyReader& r) {
    using H = TextStyle::HAlign;
    // Shared by both kinds in this file, so they accept the same three names.
    return r.choice<H>(v, {{"left", H::Left}, {"center", H::Center}, {"right", H::Right}});
}

KindSpec textKind() {
    using V = TextStyle::VAlign;
    PropertyGroup own = {
        prop<Label>("text",
                    [](Label& l, const Json& v, PropertyReader& r) {
                        if (auto s = r.string(v)) l.setString(*s);
                    }),
        prop<Label>("font",
                    [](Label& l, const Json& v, PropertyReader& r) {
                        if (auto s = r.string(v)) l.setFontName(*s);
                    }),
        prop<Label>("fontSize",
                    [](Label& l, const Json& v, PropertyReader& r) {
                        // Zero is accepted; only negative sizes are refused.
                        if (auto s = r.nonNegative(v)) l.setFontSize(*s);
                    }),
        prop<Label>("outline",
                    [](Label& l, const Json& v, PropertyReader& r) {
                        // Starting from the label's own colour lets {"width": 2} change the width
                        // alone. Without a width, the outline is enabled with 0.
                        Color4B color = l.outlineColor();
                        float width = 0;
                        if (outline(v, r, color, width)) l.enableOutline(color, width);
                    }),
        prop<Label>("hAlign",
                    [](Label& l, const Json& v, PropertyReader& r) {
                        if (auto a = hAlign(v, r)) l.setTextHorizontalAlignment(*a);
                    }),
        prop<Label>(
            "vAlign",
            [](Label& l, const Json& v, PropertyReader& r) {
                if (auto a = r.choice<V>(v, {{"top", V::Top}, {"center", V::Center}, {"bottom", V::Bottom}}))
                    l.setTextVerticalAlignment(*a);
            }),
        prop<Label>("autoSize",
                    [](Label& l, const Json& v, PropertyReader& r) {
                        // The value is passed on as it is, not inverted, despite how the setter's
                        // name reads.
                        if (auto b = r.boolean(v)) l.ignoreContentAdaptWithSize(*b);
                    }),
        prop<Label>("textAreaSize",
                    [](Label& l, const Json& v, PropertyReader& r) {
                        if (auto s = r.size(v)) l.setTextAreaSize(*s);
                    }),
    };
    // own is local, but joined copies it. No texture setter is given, so a texture track on a
    // "Text" node is a fault.
    return makeKind(
        "Text", [] { return Label::create(); }, joined({&nodeProperties(), &widgetProperties(), &own}));
}

// One entry of "elements": a text run, an image or a line break.
std::optional<ui::RichElement> richElement(const Json& v, PropertyReader& r) {
    if (!v.is_object()) {
        r.fail("must be an object");
        return std::nullopt;
    }
    bool ok = true;
    // The first of newLine, image and text that is present decides the kind of element. Keys of
    // another kind are then unknown: with both "image" and "text", the fault names "text".
    if (v.contains("newLine")) {
        members(v, r, {"newLine"}, [&](const std::string&, const Json& value) {
            // The key alone is not enough: {"newLine": false} is a fault, not a way to leave the
            // break out.
            ok = ok && value == Json(true);
            if (!ok) r.fail("must be true");
        });
        if (ok) return ui::RichNewLineElement{};
        return std::nullopt;
    }
    if (v.contains("image")) {
        // Members the entry leaves out keep the defaults of the element type.
        ui::RichImageElement e;
        members(v, r, {"image", "size", "color", "opacity"}, [&](const std::string& key, const Json& value) {
            if (key == "image") {
                auto s = r.string(value);
                ok = ok && s;
                if (s) e.texture = *s;
            } else if (key == "size") {
                // An image's size is [width, height], whereas a text run's is a single number.
                auto s = r.size(value);
                ok = ok && s;
                if (s) e.size = *s;
            } else if (key == "color") {
                auto c = r.color3(value);
                ok = ok && c;
                if (c) e.color = *c;
            } else {
                // Only "opacity" is left here; a key added to the allowed set needs a branch of
                // its own above.
                auto o = r.byte(value);
                ok = ok && o;
                if (o) e.opacity = *o;
            }
        });
        if (ok) return e;
        return std::nullopt;
    }
    ui::RichTextElement e;
    if (!v.contains("text")) {
        // Reported outside members, so the fault names the entry itself, such as "elements[2]".
        r.fail("needs \"text\", \"image\" or \"newLine\"");
        return std::nullopt;
    }
    members(v, r, {"text", "color", "opacity", "font", "size", "outline"},
            [&](const std::string& key, const Json& value) {
                if (key == "text" || key == "font") {
                    auto s = r.string(value);
                    ok = ok && s;
                    // Picks the field to assign to, so both keys share one read.
                    if (s) (key == "text" ? e.text : e.font) = *s;
                } else if (key == "color") {
                    auto c = r.color3(value);
                    ok = ok && c;
                    if (c) e.color = *c;
                } else if (key == "opacity") {
                    auto o = r.byte(value);
                    ok = ok && o;
                    if (o) e.opacity = *o;
                } else if (key == "size") {
                    auto s = r.nonNegative(value);
                    ok = ok && s;
                    if (s) e.size = *s;
                } else {
                    // outline comes first on purpose: with ok on the left, an earlier fault would
                    // skip the call and hide the faults inside the outline. It writes straight
                    // into the element, so members left out keep its defaults.
                    ok = outline(value, r, e.outlineColor, e.outlineWidth) && ok;
                }
            });
    if (ok) return e;
    return std::nullopt;
}

KindSpec richTextLabelKind() {
    using Row = ui::RichRowAlign;
    PropertyGroup own = {
        prop<RichTextLabel>("hAlign",
                            [](RichTextLabel& l, const Json& v, PropertyReader& r) {
                                if (auto a = hAlign(v, r)) l.setHorizontalAlignment(*a);
                            }),
        prop<RichTextLabel>(
            "rowAlign",
            [](RichTextLabel& l, const Json& v, PropertyReader& r) {
                // Sets how items line up within a row, through the label's vertical alignment
                // setter.
                if (auto a = r.choice<Row>(
                        v, {{"bottom", Row::Bottom}, {"center", Row::Center}, {"top", Row::Top}}))
                    l.setVerticalAlignment(*a);
            }),
        prop<RichTextLabel>("autoSize",
                            [](RichTextLabel& l, const Json& v, PropertyReader& r) {
                                if (auto b = r.boolean(v)) l.ignoreContentAdaptWithSize(*b);
                            }),
        prop<RichTextLabel>("elements",
                            [](RichTextLabel& l, const Json& v, PropertyReader& r) {
                                if (!v.is_array()) {
                                    r.fail("must be a list of elements");
                                    return;
                                }
                                // Copied because the loop and the nested member reads change the
                                // current name.
                                const std::string outer = r.property();
                                for (size_t i = 0; i < v.size(); ++i) {
                                    r.setProperty(outer + "[" + std::to_string(i) + "]");
                                    // A bad element is left out and the loop goes on, so one load
                                    // reports the faults of every entry. Good ones are appended in
                                    // list order, so applying the property again would add them a
                                    // second time.
                                    if (auto e = richElement(v[i], r)) l.pushBackElement(std::move(*e));
                                }
                                r.setProperty(outer);
                            }),
    };
    return makeKind(
        "RichTextLabel", [] { return RichTextLabel::create(); },
        joined({&nodeProperties(), &widgetProperties(), &own}));
}

}  // namespace

// makeRegistry calls this once and builds the key indexes; a new text kind must be listed here to
// be found by name.
std::vector<KindSpec> textKinds() {
    return {textKind(), richTextLabelKind()};
}

}  // namespace engine::layout
