/*
 * Turns a timeline's JSON into a Timeline, checking each member on the way. read() hands list
 * entries to range(), track() and event(), and track() passes its keys on to tweenKey() or
 * stepKey(). They share one PropertyReader, whose path is rebuilt from base_ by at() before a
 * value is read or a fault reported. Reading goes on after a fault so that one run reports as many
 * as it can, and the result is dropped if the diagnostics count has grown.
 */
#include "engine/layout/TimelineReader.h"

#include <iterator>
#include <set>
#include <utility>

#include "engine/layout/NodeKinds.h"
#include "engine/layout/PropertyReader.h"

namespace engine::layout {
namespace {

// Upper bound for frames and the duration, about 46 hours at 60 frames per second. With 0 as the
// lower bound, last minus first always fits in an int.
constexpr int kMaxFrame = 10000000;

constexpr std::pair<const char*, Ease> kEaseNames[] = {
    {"linear", Ease::Linear},
    {"sineIn", Ease::SineIn},
    {"sineOut", Ease::SineOut},
    {"sineInOut", Ease::SineInOut},
    {"quadIn", Ease::QuadIn},
    {"quadOut", Ease::QuadOut},
    {"quadInOut", Ease::QuadInOut},
    {"cubicIn", Ease::CubicIn},
    {"cubicOut", Ease::CubicOut},
    {"cubicInOut", Ease::CubicInOut},
    {"quartIn", Ease::QuartIn},
    {"quartOut", Ease::QuartOut},
    {"quartInOut", Ease::QuartInOut},
    {"quintIn", Ease::QuintIn},
    {"quintOut", Ease::QuintOut},
    {"quintInOut", Ease::QuintInOut},
    {"expoIn", Ease::ExpoIn},
    {"expoOut", Ease::ExpoOut},
    {"expoInOut", Ease::ExpoInOut},
    {"circIn", Ease::CircIn},
    {"circOut", Ease::CircOut},
    {"circInOut", Ease::CircInOut},
    {"elasticIn", Ease::ElasticIn},
    {"elasticOut", Ease::ElasticOut},
    {"elasticInOut", Ease::ElasticInOut},
    {"backIn", Ease::BackIn},
    {"backOut", Ease::BackOut},
    {"backInOut", Ease::BackInOut},
    {"bounceIn", Ease::BounceIn},
    {"bounceOut", Ease::BounceOut},
    {"bounceInOut", Ease::BounceInOut},
};
// The sizes are compared, so an easing added to kAllEases without a name here stops the build.
static_assert(std::size(kEaseNames) == std::size(kAllEases), "every easing has a name in layout files");

// Chooses which of the three track types is built and how its keys are read.
enum class Kind { Tween, Visible, Texture };

struct PropertyName {
    const char* name;
    Kind kind;
    // Read for Kind::Tween only; the other kinds leave it value-initialized.
    TweenProperty tween;
};

// The names accepted as a track's "property". The message in track() spells out the same list, so
// a change here needs one there.
constexpr PropertyName kProperties[] = {
    {"position", Kind::Tween, TweenProperty::Position},
    {"scale", Kind::Tween, TweenProperty::Scale},
    {"rotation", Kind::Tween, TweenProperty::Rotation},
    {"skew", Kind::Tween, TweenProperty::Skew},
    {"opacity", Kind::Tween, TweenProperty::Opacity},
    {"color", Kind::Tween, TweenProperty::Color},
    {"visible", Kind::Visible, {}},
    {"texture", Kind::Texture, {}},
};

// Reads one timeline object; reports through a PropertyReader whose property is
// the member's path inside the timeline ("tracks[2].keys[0].frame").
class Reader {
public:
    // Lives for a single timeline: the names and targets seen so far, and the starting error
    // count, belong to one read.
    Reader(const std::string& file, const TimelineTargets& targets, Diagnostics& d)
        : targets_(targets), diagnostics_(d), r_(d, file, "timeline") {}

    std::shared_ptr<Timeline> read(const json::Json& v) {
        if (!v.is_object()) {
            at("").fail("must be an object");
            return nullptr;
        }
        auto timeline = Timeline::create();
        // Members may come in any order, because none of them is checked against what another one
        // stored.
        for (const auto& [key, value] : v.items()) {
            if (key == "duration") {
                if (auto d = at(key).integer(value, 0, kMaxFrame)) timeline->setDuration(*d);
            } else if (key == "speed") {
                if (auto s = at(key).nonNegative(value)) timeline->setSpeed(*s);
            } else if (key == "ranges") {
                forEach(key, value, [&](const json::Json& e) { range(e, *timeline); });
            } else if (key == "tracks") {
                forEach(key, value, [&](const json::Json& e) { track(e, *timeline); });
            } else if (key == "events") {
                forEach(key, value, [&](const json::Json& e) { event(e, *timeline); });
            } else {
                at(key).fail("unknown property (duration, speed, ranges, tracks or events)");
            }
        }
        // Any fault reported since construction discards the whole timeline, so the helpers may
        // skip a bad entry and carry on.
        return diagnostics_.count() == errorsBefore_ ? timeline : nullptr;
    }

private:
    // Points the shared reader at a member and returns it. With base_ "tracks[2]", "node" gives
    // "tracks[2].node" and "" gives "tracks[2]"; with an empty base_, "speed" stays "speed". The
    // reference is to the same object each time, so a later call changes the path an earlier
    // result reports under.
    PropertyReader& at(const std::string& member) {
        r_.setProperty(base_.empty() || member.empty() ? base_ + member : base_ + "." + member);
        return r_;
    }

    template <typename Fn>
    void forEach(const std::string& key, const json::Json& list, Fn fn) {
        if (!list.is_array()) {
            at(key).fail("must be a list");
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            // Set before the entry is read, so every fault inside it carries its index.
            base_ = key + "[" + std::to_string(i) + "]";
            if (list[i].is_object()) {
                fn(list[i]);
            } else {
                at("").fail("must be an object");
            }
            // Back to the top level, or the next member would be reported under this entry.
            base_.clear();
        }
    }

    // Reports members other than the allowed ones.
    bool onlyMembers(const json::Json& e, std::initializer_list<const char*> allowed) {
        bool ok = true;
        for (const auto& [key, value] : e.items()) {
            bool known = false;
            for (const char* a : allowed) known = known || key == a;
            if (!known) {
                at(key).fail("unknown property");
                ok = false;
            }
        }
        return ok;
    }

    // A required member, reported when missing.
    const json::Json* need(const json::Json& e, const char* key) {
        auto it = e.find(key);
        if (it == e.end()) {
            at(key).fail("is missing");
            return nullptr;
        }
        // Points into the entry itself, so it is valid only as long as that JSON is.
        return &*it;
    }

    // Empty when the member is missing or is no whole number in 0..kMaxFrame; either way the fault
    // has been reported and the caller only has to skip.
    std::optional<int> frame(const json::Json& e, const char* key) {
        const json::Json* v = need(e, key);
        return v ? at(key).integer(*v, 0, kMaxFrame) : std::nullopt;
    }

    void range(const json::Json& e, Timeline& t) {
        onlyMembers(e, {"name", "first", "last"});
        const json::Json* n = need(e, "name");
        auto name = n ? at("name").string(*n) : std::nullopt;
        auto first = frame(e, "first");
        auto last = frame(e, "last");
        // Tested after all three members were read, so one bad member does not hide faults in the
        // others.
        if (!name || !first || !last) return;
        if (name->empty()) {
            at("name").fail("must not be empty");
        } else if (!rangeNames_.insert(*name).second) {
            // Equal frames pass: a range 5 to 5 is a single frame.
            at("name").fail("another range has the name \"" + *name + "\"");
        } else if (*last < *first) {
            at("last").fail("must not come before first");
        } else {
            t.addRange({*name, *first, *last});
        }
    }

    // Finds the node an entry refers to. A track must name one; an event without "node" belongs to
    // the root. A path that is given but leads nowhere is a fault for both.
    Node::Ptr node(const json::Json& e, bool required) {
        auto it = e.find("node");
        if (it == e.end()) {
            if (required) at("node").fail("is missing");
            return required ? nullptr : targets_.resolve("");
        }
        auto path = at("node").string(*it);
        if (!path) return nullptr;
        Node::Ptr n = targets_.resolve(*path);
        if (!n) at("node").fail("no node at the path \"" + *path + "\"");
        return n;
    }

    void track(const json::Json& e, Timeline& t) {
        onlyMembers(e, {"node", "property", "keys"});
        Node::Ptr target = node(e, true);
        const json::Json* p = need(e, "property");
        const PropertyName* property = nullptr;
        // A value that is not a string equals none of the names and gets the same message as an
        // unknown one.
        if (p) {
            for (const auto& candidate : kProperties)
                if (*p == candidate.name) property = &candidate;
            if (!property)
                at("property")
                    .fail("must be one of position, scale, rotation, skew, opacity, color, visible, texture");
        }
        const json::Json* keys = need(e, "keys");
        if (keys && (!keys->is_array() || keys->empty())) {
            at("keys").fail("must be a non-empty list");
            // Treated as missing from here on, so the check below covers both cases.
            keys = nullptr;
        }
        if (!target || !property || !keys) return;
        // Two tracks of one property on one node would overwrite each other at every applied
        // frame. Nodes are told apart by address, so two paths to the same node count as one.
        if (!trackTargets_.insert({target.get(), property->name}).second) {
            at("property").fail("the node already has a track of this property");
            return;
        }
        switch (property->kind) {
            case Kind::Tween: {
                TweenTrack track{target, property->tween, {}};
                // The lambda fills the local track by reference; it is moved into the timeline
                // only once every key has been read without failure.
                if (readKeys(*keys, [&](const json::Json& k, int f) { return tweenKey(k, f, track); }))
                    t.addTrack(std::move(track));
                break;
            }
            case Kind::Visible: {
                VisibleTrack track{target, {}};
                if (readKeys(*keys, [&](const json::Json& k, int f) { return stepKey(k, f, track.keys); }))
                    t.addTrack(std::move(track));
                break;
            }
            case Kind::Texture: {
                // Not every node can show a texture: the track needs the kind's texture entry,
                // which it carries along with its target. A node without a built-in kind is named
                // in the message by its own kind().
                const KindSpec* kind = targets_.kindOf(*target);
                if (!kind || !kind->texture) {
                    const std::string name = kind ? kind->name : std::string(target->kind());
                    at("property").fail("a node of kind \"" + name + "\" shows no texture");
                    return;
                }
                TextureTrack track{target, kind->texture, {}};
                if (readKeys(*keys, [&](const json::Json& k, int f) { return stepKey(k, f, track.keys); }))
                    t.addTrack(std::move(track));
                break;
            }
        }
    }

    // Reads each key's frame (strictly increasing) and hands the key to fn.
    template <typename Fn>
    bool readKeys(const json::Json& keys, Fn fn) {
        // Kept because base_ is replaced for each key, giving paths such as "tracks[2].keys[0]",
        // and must be put back afterwards.
        const std::string trackBase = base_;
        bool ok = true;
        // Below the smallest legal frame, so a first key at frame 0 is accepted.
        int previous = -1;
        for (size_t i = 0; i < keys.size(); ++i) {
            base_ = trackBase + ".keys[" + std::to_string(i) + "]";
            const json::Json& k = keys[i];
            if (!k.is_object()) {
                at("").fail("must be an object");
                ok = false;
                continue;
            }
            auto f = frame(k, "frame");
            // Equal frames fail too. For keys at 0, 10, 10, 12 the third is reported, and 12 is
            // then compared with the 10 before it and passes.
            if (f && *f <= previous) {
                at("frame").fail("key frames must come in increasing order");
                f.reset();
            }
            if (!f) {
                ok = false;
                continue;
            }
            previous = *f;
            // fn stands first so that it still runs, and reports its own faults, after an earlier
            // key has failed.
            ok = fn(k, *f) && ok;
        }
        base_ = trackBase;
        return ok;
    }

    bool tweenKey(const json::Json& k, int f, TweenTrack& track) {
        onlyMembers(k, {"frame", "value", "ease"});
        // A key without "ease" is linear.
        TweenKey key{f, {}, Ease::Linear};
        if (auto it = k.find("ease"); it != k.end()) {
            std::optional<Ease> e;
            for (const auto& [name, curve] : kEaseNames)
                if (*it == name) e = curve;
            if (!e) {
                at("ease").fail("unknown easing (linear, sineIn, quadOut, backInOut, ...)");
                return false;
            }
            key.ease = *e;
        }
        const json::Json* v = need(k, "value");
        if (!v) return false;
        // Nothing calls at() again in this function, so the faults reported through r below all
        // carry the path of "value".
        PropertyReader& r = at("value");
        const int n = valueCount(track.property);
        if (track.property == TweenProperty::Color) {
            // Each branch fills as many components as its property uses: three for a color, one
            // for opacity or another single number, two for a vector. The rest stay 0.
            auto c = r.color3(*v);
            if (!c) return false;
            key.value = {float(c->r), float(c->g), float(c->b)};
        } else if (track.property == TweenProperty::Opacity) {
            auto o = r.number(*v);
            if (!o || *o < 0 || *o > 255) {
                // Without a number the reader has already reported the fault; only a number out of
                // range still needs a message.
                if (o) r.fail("must lie in 0..255");
                return false;
            }
            key.value[0] = *o;
        } else if (n == 1) {
            auto d = r.number(*v);
            if (!d) return false;
            key.value[0] = *d;
        } else {
            auto p = r.vec2(*v);
            if (!p) return false;
            key.value = {p->x, p->y, 0};
        }
        track.keys.push_back(key);
        return true;
    }

    template <typename T>
    bool stepKey(const json::Json& k, int f, std::vector<StepKey<T>>& keys) {
        onlyMembers(k, {"frame", "value"});
        const json::Json* v = need(k, "value");
        if (!v) return false;
        std::optional<T> value;
        // Settled at compile time, so each T gets only the reader call that suits it.
        if constexpr (std::is_same_v<T, bool>) {
            value = at("value").boolean(*v);
        } else {
            value = at("value").string(*v);
        }
        if (!value) return false;
        keys.push_back({f, std::move(*value)});
        return true;
    }

    void event(const json::Json& e, Timeline& t) {
        onlyMembers(e, {"node", "frame", "name"});
        Node::Ptr target = node(e, false);
        auto f = frame(e, "frame");
        const json::Json* n = need(e, "name");
        auto name = n ? at("name").string(*n) : std::nullopt;
        // Added only when all three parts were read. addEvent() sorts by frame, so the file may
        // list events in any order.
        if (target && f && name) t.addEvent({target, *f, *name});
    }

    const TimelineTargets& targets_;
    Diagnostics& diagnostics_;
    PropertyReader r_;
    // Initialized from diagnostics_, so it must stay declared after it. Faults reported before
    // this timeline was read do not count against it.
    size_t errorsBefore_ = diagnostics_.count();
    std::string base_;  // the list entry being read, e.g. "tracks[2]"
    std::set<std::string> rangeNames_;
    // The pointers serve only as identities for spotting repeats and are not dereferenced.
    std::set<std::pair<const Node*, std::string>> trackTargets_;
};

}  // namespace

std::shared_ptr<Timeline> readTimeline(const json::Json& value, const std::string& file,
                                       const TimelineTargets& targets, Diagnostics& diagnostics) {
    return Reader(file, targets, diagnostics).read(value);
}

}  // namespace engine::layout
