/*
 * Reads the animations of a skeleton document into AnimationData, resolving bone and slot names
 * against the skeleton data, which must already hold them. parseAnimations reads the duration
 * first, because AnimationReader checks key times against it, then hands over the bones, slots and
 * events. Errors collect in the shared ParseErrors, which the loops test in order to stop early.
 * An animation is stored only when nothing has failed.
 */
#include "engine/skeleton/Curve.h"
#include "engine/skeleton/ParserParts.h"

namespace engine::skeleton {
namespace {

using json::Json;

// Reading one animation: its duration bounds every key, keys come in time order.
class AnimationReader {
public:
    // The reader holds references to errors, data and anim, so they must outlive it, and
    // anim.duration must be set before any key is read.
    AnimationReader(ParseErrors& errors, const SkeletonData& data, AnimationData& anim, std::string element)
        : errors_(errors), data_(data), anim_(anim), element_(std::move(element)) {}

    void bones(const Json& bones) {
        for (const auto& [name, value] : bones.items()) {
            const int bone = data_.findBone(name);
            // An unknown name ends the reading of all bones, not just of this entry.
            if (bone < 0) return errors_.fail(element_, name, "names no bone");
            const std::string element = element_ + " " + quoted("bone", name);
            Fields f(errors_, value, element);
            f.allowOnly({"rotate", "translate", "scale"});
            BoneTimelines timelines;
            timelines.bone = bone;
            // The three lists are read into the local timelines, which join the animation only
            // after the failure check below, so a half-read bone is never added.
            eachKey(f, "rotate", element, [&](Fields& k, float time, Curve curve) {
                k.allowOnly({"time", "angle", "curve"});
                timelines.rotate.push_back({time, k.number("angle", 0), curve});
            });
            eachKey(f, "translate", element, [&](Fields& k, float time, Curve curve) {
                k.allowOnly({"time", "x", "y", "curve"});
                timelines.translate.push_back({time, {k.number("x", 0), k.number("y", 0)}, curve});
            });
            eachKey(f, "scale", element, [&](Fields& k, float time, Curve curve) {
                k.allowOnly({"time", "x", "y", "curve"});
                // An omitted component is 1 here but 0 for rotate and translate: a key with only x
                // = 2 is stored as (2, 1).
                timelines.scale.push_back({time, {k.number("x", 1), k.number("y", 1)}, curve});
            });
            if (errors_.failed()) return;
            anim_.bones.push_back(std::move(timelines));
        }
    }

    void slots(const Json& slots) {
        for (const auto& [name, value] : slots.items()) {
            const int slot = data_.findSlot(name);
            if (slot < 0) return errors_.fail(element_, name, "names no slot");
            const std::string element = element_ + " " + quoted("slot", name);
            Fields f(errors_, value, element);
            f.allowOnly({"color", "attachment"});
            SlotTimelines timelines;
            timelines.slot = slot;
            eachKey(f, "color", element, [&](Fields& k, float time, Curve curve) {
                k.allowOnly({"time", "color", "curve"});
                // Colour has no default for the author of a key to rely on. The key is still
                // pushed after the failure, but the slot is then dropped as a whole.
                if (!k.has("color")) k.fail("color", "is missing");
                timelines.color.push_back({time, k.color("color", Color4B{}), curve});
            });
            // Attachment keys carry no curve: the field is not among the allowed ones, and the
            // value eachKey passes is ignored.
            eachKey(f, "attachment", element, [&](Fields& k, float time, Curve) {
                k.allowOnly({"time", "name"});
                timelines.attachment.push_back({time, attachmentName(k, slot)});
            });
            if (errors_.failed()) return;
            anim_.slots.push_back(std::move(timelines));
        }
    }

    void events(const Json& events) {
        // Events form one list in time order, which playback relies on: AnimationState stops
        // searching at the first event later than its range.
        float previous = 0;
        for (size_t i = 0; i < events.size() && !errors_.failed(); ++i) {
            Fields f(errors_, events[i], element_ + " event " + std::to_string(i));
            f.allowOnly({"time", "name", "int", "float", "string"});
            EventKey event;
            event.time = time(f, previous);
            event.name = f.requiredText("name");
            event.intValue = f.integer("int", 0);
            event.floatValue = f.number("float", 0);
            event.stringValue = f.text("string");
            previous = event.time;
            anim_.events.push_back(std::move(event));
        }
    }

private:
    // Calls read for every key of the named list with the key's checked time and curve.
    template <typename Read>
    void eachKey(Fields& owner, std::string_view list, const std::string& element, Read read) {
        const Json* keys = owner.array(list);
        // A list that is not there leaves its timeline empty.
        if (!keys) return;
        // Order is checked within one list; each list starts again from 0, so rotate and scale
        // keys need not be in step.
        float previous = 0;
        for (size_t i = 0; i < keys->size() && !errors_.failed(); ++i) {
            Fields k(errors_, (*keys)[i], element + " " + std::string(list) + " key " + std::to_string(i));
            const float t = time(k, previous);
            // A key whose time or curve failed still reaches read; the loop condition then stops
            // before the next key.
            read(k, t, curve(k));
            previous = t;
        }
    }

    float time(Fields& f, float previous) {
        const float t = f.requiredNumber("time");
        // Both ends are allowed and equal times pass: with duration 1, the times 0, 0.5, 0.5, 1
        // are accepted, while 0.5 followed by 0.4 is refused.
        if (t < 0 || t > anim_.duration) {
            f.fail("time", "must lie between 0 and the duration " + std::to_string(anim_.duration));
        } else if (t < previous) {
            f.fail("time", "must not come before the previous key's");
        }
        return t;
    }

    Curve curve(Fields& f) {
        const std::string name = f.text("curve", "linear");
        std::optional<Curve> curve = curveByName(name);
        if (!curve)
            f.fail("curve",
                   "must be linear, stepped or an easing name such as quadOut, not \"" + name + "\"");
        // A missing curve field means linear. After an unknown name the default curve only fills
        // the return value, as the error already dooms the animation.
        return curve.value_or(Curve{});
    }

    // null switches the slot's attachment off; a name must be one some skin gives the slot.
    std::string attachmentName(Fields& f, int slot) {
        if (!f.has("name")) f.fail("name", "is missing (null switches the attachment off)");
        if (f.isNull("name")) return {};
        std::string name = f.text("name");
        // An empty name skips the skin check and gives the same result as null.
        if (!name.empty() && !anySkinHas(data_, slot, name)) {
            f.fail("name", "names an attachment no skin gives this slot: \"" + name + "\"");
        }
        return name;
    }

    ParseErrors& errors_;
    const SkeletonData& data_;
    AnimationData& anim_;
    std::string element_;
};

}  // namespace

void parseAnimations(ParseErrors& errors, const Json* animations, SkeletonData& data) {
    // A document without animations is valid.
    if (!animations) return;
    for (const auto& [name, value] : animations->items()) {
        if (name.empty()) return errors.fail("animations", "\"\"", "an animation needs a name");
        const std::string element = quoted("animation", name);
        Fields f(errors, value, element);
        f.allowOnly({"duration", "bones", "slots", "events"});
        AnimationData anim;
        anim.name = name;
        anim.duration = f.requiredNumber("duration");
        // The duration must be positive because looping playback divides by it and subtracts it
        // until the phase falls below it, which would never end for 0. The negated test also
        // refuses NaN. Testing failed() first avoids a second error for a duration that could not
        // be read.
        if (!errors.failed() && !(anim.duration > 0)) f.fail("duration", "must be above 0 seconds");
        const Json* bones = f.object("bones");
        const Json* slots = f.object("slots");
        const Json* events = f.array("events");
        // The reader fills the local anim, not data. When one animation fails, those stored before
        // it stay in data, so callers must go by errors rather than by what they find there.
        AnimationReader reader(errors, data, anim, element);
        if (bones && !errors.failed()) reader.bones(*bones);
        if (slots && !errors.failed()) reader.slots(*slots);
        if (events && !errors.failed()) reader.events(*events);
        if (errors.failed()) return;
        data.animations[name] = std::move(anim);
    }
}

}  // namespace engine::skeleton
