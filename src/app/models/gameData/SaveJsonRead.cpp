/*
 * Reads the text of a save into its typed records through a family of overloaded `read` functions,
 * picked by the type wanted. They share one `In`, which holds the cursor and the first fault, and
 * pass down a `Path` so that a fault can name its place. A record's reader gives `members` a
 * function that matches keys through `field`, and lists and maps call `read` again for their
 * entries. A fault ends the loops through `in.ok()`. decodeSave fills a copy of the save, checks
 * it, and puts it in place as the last step; saveVersion walks the same way for one field.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/models/gameData/JsonCursor.h"
#include "app/models/gameData/SaveJson.h"
#include "engine/base/Log.h"

namespace mdl {

namespace {

using Kind = JsonCursor::Kind;

// Where a value lies in the save, rendered only when it is reported.
struct Path {
    // Points at the enclosing value's Path, which lives on the stack of the calling reader, so a
    // Path must not be kept once that call has returned.
    const Path* parent = nullptr;
    // A view of the key buffer in `members`, which the next member overwrites; the name holds
    // while the current member is being read.
    std::string_view field;
    int index = 0;  // 1-based list position when set

    // The parents are rendered first and this step is added to them. The root renders as nothing,
    // so a top-level field gets no leading dot: root, "box", "things", index 2 gives "box", then
    // "box.things", then "box.things[2]".
    std::string render() const {
        std::string head = parent ? parent->render() : std::string();
        if (index > 0) return head + "[" + std::to_string(index) + "]";
        return head.empty() ? std::string(field) : head + "." + std::string(field);
    }
};

// The text being read and the first fault met in it.
struct In {
    explicit In(std::string_view text) : cursor(text) {}

    JsonCursor cursor;
    std::optional<std::string> error;

    // Keeps the first fault and drops later ones, which may only follow from it. The answer is
    // false so that a reader can fail and return in one statement.
    bool fail(const Path& path, std::string_view what) {
        if (!error) error = path.render() + ": " + std::string(what);
        return false;
    }
    // Faults come from two places: `error` for a value of the wrong kind or range, the cursor for
    // broken JSON. The loops test both before each step, so one deep fault stops the outer loops
    // too.
    bool ok() const { return !error && !cursor.error(); }
    Kind peek() { return cursor.peek(); }
};

// The records of the save (defined below; the list, map and record readers use them).
bool read(In& in, const Path& path, GameTime& out);
bool read(In& in, const Path& path, StateValue& out);
bool read(In& in, const Path& path, PlayerRecord& out);
bool read(In& in, const Path& path, ItemStack& out);
bool read(In& in, const Path& path, ItemBox& out);
bool read(In& in, const Path& path, SlotData& out);
bool read(In& in, const Path& path, ProductSlot& out);
bool read(In& in, const Path& path, BuildingState& out);
bool read(In& in, const Path& path, ResourcePool& out);
bool read(In& in, const Path& path, PlaceState& out);
bool read(In& in, const Path& path, PlaceRecord& out);
bool read(In& in, const Path& path, RobberState& out);
bool read(In& in, const Path& path, EventProgress& out);
bool read(In& in, const Path& path, EventRecord& out);
bool read(In& in, const Path& path, AchievementClaims& out);
bool read(In& in, const Path& path, DungeonProgress& out);
bool read(In& in, const Path& path, CampState& out);
bool read(In& in, const Path& path, TradeOffer& out);
bool read(In& in, const Path& path, MemoryArg& out);
bool read(In& in, const Path& path, MemoryEntry& out);
bool read(In& in, const Path& path, FightChoice& out);
bool read(In& in, const Path& path, RemindMarks& out);

// Takes a number by its value, not by its spelling: 3 and 3.0 both read as 3, while 2.5 is
// refused. `out` is written only on success.
bool readWhole(In& in, const Path& path, int64_t& out) {
    if (in.peek() != Kind::Number) return in.fail(path, "must be a whole number");
    double value = 0;
    std::optional<int64_t> whole;
    if (!in.cursor.readNumber(value, whole)) return false;
    if (whole) {
        out = *whole;
    } else if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9.0e15) {
        // Below 9.0e15 a double still holds every whole number exactly (that ends at 2^53, about
        // 9.007e15), and the cast cannot overflow int64_t.
        out = static_cast<int64_t>(value);
    } else {
        return in.fail(path, "must be a whole number");
    }
    return true;
}

bool read(In& in, const Path& path, double& out) {
    if (in.peek() != Kind::Number) return in.fail(path, "must be a number");
    std::optional<int64_t> whole;
    return in.cursor.readNumber(out, whole);
}

bool read(In& in, const Path& path, int64_t& out) {
    return readWhole(in, path, out);
}

bool read(In& in, const Path& path, int& out) {
    int64_t whole = 0;
    if (!readWhole(in, path, whole)) return false;
    // A number that fits int64_t but not int, such as 3000000000, is refused here, because the
    // cast below would turn it into a different number.
    if (whole < INT32_MIN || whole > INT32_MAX) return in.fail(path, "must be a whole number");
    out = static_cast<int>(whole);
    return true;
}

bool read(In& in, const Path& path, bool& out) {
    const Kind kind = in.peek();
    if (kind != Kind::True && kind != Kind::False) return in.fail(path, "must be true or false");
    return in.cursor.readBool(out);
}

bool read(In& in, const Path& path, std::string& out) {
    if (in.peek() != Kind::String) return in.fail(path, "must be a text");
    return in.cursor.readString(out);
}

// A value kept as it was written (old achievement progress).
bool read(In& in, const Path& path, Json& out) {
    // Whatever its kind, the value is taken as text and parsed into a tree of its own, so the
    // shape of such a field is not checked.
    auto raw = in.cursor.rawValue();
    if (!raw) return false;
    auto parsed = engine::json::parse(*raw);
    if (!parsed) return in.fail(path, "cannot be read");
    out = std::move(*parsed);
    return true;
}

// An empty map may have been written as an empty list, and an empty list as an empty map.
bool emptyOtherForm(In& in, const Path& path, Kind other, std::string_view what) {
    // `other` is the kind that was found, not the one wanted. The container is entered and asked
    // for a first entry: `[]` in place of a map has none and passes, leaving the target empty,
    // while `[3]` has one and fails with the caller's message.
    const bool entered = other == Kind::Array ? in.cursor.enterArray() : in.cursor.enterObject();
    if (!entered) return false;
    std::string key;
    const bool more = other == Kind::Array ? in.cursor.nextElement() : in.cursor.nextKey(key);
    return more ? in.fail(path, what) : in.ok();
}

// Walks the members of an object, null members counting as absent; `each` (key, path) reads a
// member it knows and answers false for one it does not, which is skipped.
template <class Each>
bool members(In& in, const Path& path, Each&& each) {
    // Callers check for an object before they come here, so that a value of another kind is
    // reported in their own words.
    if (!in.cursor.enterObject()) return false;
    std::string key;
    while (in.ok() && in.cursor.nextKey(key)) {
        // Nulls are consumed here, before `each` sees them. The target then keeps what it had: the
        // default inside a fresh record, the former value for a top-level field of the save.
        if (in.peek() == Kind::Null) {
            in.cursor.readNull();
            continue;
        }
        const Path at{&path, key};
        // The answer of `each` settles who moves the cursor. True means the value has been dealt
        // with, even if reading it failed; false means it is still unread. A function that read
        // the value and answered false would make this skip pass over whatever comes next.
        if (!each(std::string_view(key), at)) in.cursor.skip();
    }
    return in.ok();
}

template <class Each>
bool record(In& in, const Path& path, Each&& each) {
    if (in.peek() != Kind::Object) return in.fail(path, "must be a record");
    return members(in, path, each);
}

// Reads a member into a fresh value that replaces the field as a whole; answers whether `key` is it.
template <class T>
bool field(In& in, const Path& at, std::string_view key, std::string_view name, T& out) {
    if (key != name) return false;
    // Starting from a fresh T instead of `out` keeps old and new contents from mixing: a `player`
    // record naming a single state leaves the player with that state alone. When a name is
    // repeated, the last value wins.
    T decoded{};
    // On a fault `out` stays untouched, yet the answer is still true, since the key was
    // recognised. The fault itself travels in `in` and ends the walk.
    if (read(in, at, decoded)) out = std::move(decoded);
    return true;
}

bool read(In& in, const Path& path, lang::LangText& out) {
    if (in.peek() != Kind::Object) return in.fail(path, "must be a text {cn, en, tn}");
    return members(in, path, [&](std::string_view key, const Path& at) {
        return field(in, at, key, "cn", out.cn) || field(in, at, key, "en", out.en) ||
               field(in, at, key, "tn", out.tn);
    });
}

bool read(In& in, const Path& path, RequireList& out) {
    const Kind kind = in.peek();
    if (kind == Kind::Array) return emptyOtherForm(in, path, Kind::Array, "must be a map of amounts");
    if (kind != Kind::Object) return in.fail(path, "must be a map of amounts");
    return members(in, path, [&](std::string_view key, const Path& at) {
        double amount = 0;
        // Amounts are appended in the order of the text, which is the order in which `amounts`
        // wrote them.
        if (read(in, at, amount)) out.push_back({std::string(key), amount});
        return true;
    });
}

bool read(In& in, const Path& path, KeySet& out) {
    const Kind kind = in.peek();
    if (kind == Kind::Array) return emptyOtherForm(in, path, Kind::Array, "must be a map of marks");
    if (kind != Kind::Object) return in.fail(path, "must be a map of marks");
    return members(in, path, [&](std::string_view key, const Path& at) {
        bool mark = false;
        // A mark of false is the same as no key at all, since the set can only hold keys that are
        // marked.
        if (read(in, at, mark) && mark) out.emplace(key);
        return true;
    });
}

// Makes the optional present even for 0, false or an empty list, so an empty value stays distinct
// from an absent one. A null member has already been passed over by `members` and leaves the
// optional empty.
template <class T>
bool read(In& in, const Path& path, std::optional<T>& out) {
    T decoded{};
    if (!read(in, path, decoded)) return false;
    out = std::move(decoded);
    return true;
}

template <class T>
bool read(In& in, const Path& path, std::vector<T>& out) {
    const Kind kind = in.peek();
    if (kind == Kind::Object) return emptyOtherForm(in, path, Kind::Object, "must be a list");
    if (kind != Kind::Array || !in.cursor.enterArray()) return in.fail(path, "must be a list");
    // `n` counts places in the text, not entries kept. In [a, null, b] the null is left out and b
    // becomes the second entry, but a fault inside b is still reported at [3].
    for (int n = 1; in.ok() && in.cursor.nextElement(); ++n) {
        if (in.peek() == Kind::Null) {
            in.cursor.readNull();
            continue;
        }
        T decoded{};
        if (read(in, Path{&path, {}, n}, decoded)) out.push_back(std::move(decoded));
    }
    return in.ok();
}

template <class T>
bool read(In& in, const Path& path, std::map<std::string, T, std::less<>>& out) {
    const Kind kind = in.peek();
    if (kind == Kind::Array) return emptyOtherForm(in, path, Kind::Array, "must be a map");
    if (kind != Kind::Object) return in.fail(path, "must be a map");
    return members(in, path, [&](std::string_view key, const Path& at) {
        T decoded{};
        // `emplace` keeps the first entry when a key is repeated, unlike `field`, where the last
        // one wins.
        if (read(in, at, decoded)) out.emplace(key, std::move(decoded));
        return true;
    });
}

// Maps keyed by slot or floor number: a 1-based array with null gaps, or a map of numbers.
template <class T>
bool read(In& in, const Path& path, std::map<int, T>& out) {
    const Kind kind = in.peek();
    if (kind == Kind::Array) {
        in.cursor.enterArray();
        // Here `n` is the entry's key as well as its place in the text, so nulls must be counted:
        // [null, a] stores a under 2 and nothing under 1. This is the counterpart of `numbered` in
        // the writer.
        for (int n = 1; in.ok() && in.cursor.nextElement(); ++n) {
            if (in.peek() == Kind::Null) {
                in.cursor.readNull();
                continue;
            }
            T decoded{};
            if (read(in, Path{&path, {}, n}, decoded)) out.emplace(n, std::move(decoded));
        }
        return in.ok();
    }
    if (kind != Kind::Object) return in.fail(path, "must be a list of numbered entries");
    return members(in, path, [&](std::string_view key, const Path& at) {
        int n = 0;
        auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), n);
        // The whole key must be one number from 1 up. "12" passes; "12a" stops short of the end,
        // "x" and a number too large for int set the error, and "0" fails the last test.
        if (error != std::errc() || end != key.data() + key.size() || n < 1) {
            in.fail(at, "must be numbered from 1");
            // The value is left unread although the answer is true; the fault just recorded ends
            // the walk, so nothing more is read after it.
            return true;
        }
        T decoded{};
        if (read(in, at, decoded)) out.emplace(n, std::move(decoded));
        return true;
    });
}

bool read(In& in, const Path& path, GameTime& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        // The `||` chain stops at the first name that matches, so a value is read once. If no name
        // matches, the chain gives false and `members` skips the value. The other record readers
        // work the same way, some with a special case ahead of the chain.
        return field(in, at, key, "day", out.day) || field(in, at, key, "hour", out.hour) ||
               field(in, at, key, "season", out.season);
    });
}

bool read(In& in, const Path& path, StateValue& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        return field(in, at, key, "amount", out.amount) || field(in, at, key, "max", out.max);
    });
}

bool read(In& in, const Path& path, PlayerRecord& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        // The states lie directly beside this flag in the record, so the flag has to be tried
        // first: any other key is taken as the name of a state, and its value must then be a
        // record.
        if (field(in, at, key, "isReadWarning", out.isReadWarning)) return true;
        StateValue state;
        if (read(in, at, state)) out.states.insert_or_assign(std::string(key), state);
        return true;
    });
}

bool read(In& in, const Path& path, ItemStack& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        return field(in, at, key, "key", out.key) || field(in, at, key, "amount", out.amount) ||
               field(in, at, key, "seq", out.seq) || field(in, at, key, "durable", out.durable);
    });
}

// `things` of the learned-science box: key -> 1.
bool readLearned(In& in, const Path& path, KeySet& out) {
    // Any number but 0 counts as learned, and so does true; 0 and false leave the key out. Other
    // kinds are faults, so a list of stacks cannot pass for marks.
    return members(in, path, [&](std::string_view key, const Path& at) {
        const Kind kind = in.peek();
        if (kind == Kind::Number) {
            double mark = 0;
            if (read(in, at, mark) && mark != 0) out.emplace(key);
        } else if (kind == Kind::True || kind == Kind::False) {
            bool mark = false;
            if (read(in, at, mark) && mark) out.emplace(key);
        } else {
            in.fail(at, "must be a mark 1");
        }
        return true;
    });
}

bool read(In& in, const Path& path, ItemBox& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        if (key == "things") {
            // One name serves two shapes: an object holds learned marks, anything else goes to the
            // list reader for stacks. The comma operator makes the answer true whatever the read
            // gave, because the value has been dealt with. An empty object sets neither member.
            if (in.peek() == Kind::Object) return readLearned(in, at, out.learned), true;
            return read(in, at, out.things), true;
        }
        return field(in, at, key, "size", out.size) || field(in, at, key, "cd", out.cd) ||
               field(in, at, key, "isDone", out.isDone);
    });
}

bool read(In& in, const Path& path, SlotData& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        if (key == "itemGet") {
            // A text names a single item and fills `itemGet`; any other kind goes to the amounts
            // reader and fills `catches`. Because `catch` amounts may be empty, `[]` is accepted
            // there as well as `{}`.
            if (in.peek() == Kind::String) return field(in, at, key, "itemGet", out.itemGet);
            return read(in, at, out.catches), true;
        }
        return field(in, at, key, "timeNeed", out.timeNeed) || field(in, at, key, "timeMax", out.timeMax) ||
               field(in, at, key, "require", out.require) ||
               field(in, at, key, "itemAmount", out.itemAmount) || field(in, at, key, "chance", out.chance) ||
               field(in, at, key, "science", out.science) || field(in, at, key, "desc", out.desc);
    });
}

bool read(In& in, const Path& path, ProductSlot& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        return field(in, at, key, "key", out.key) || field(in, at, key, "data", out.data) ||
               field(in, at, key, "type", out.type) || field(in, at, key, "time", out.time) ||
               field(in, at, key, "seq", out.seq) || field(in, at, key, "over", out.over) ||
               field(in, at, key, "getKey", out.getKey) || field(in, at, key, "getValue", out.getValue);
    });
}

bool read(In& in, const Path& path, BuildingState& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        // `list` passes through the optional reader and then the numbered one, so `[]` gives a
        // list that is present but empty, while a missing `list` stays absent.
        return field(in, at, key, "own", out.own) || field(in, at, key, "list", out.list) ||
               field(in, at, key, "size", out.size) || field(in, at, key, "hint", out.hint) ||
               field(in, at, key, "hide", out.hide);
    });
}

bool read(In& in, const Path& path, ResourcePool& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        return field(in, at, key, "amount", out.amount) || field(in, at, key, "count", out.count);
    });
}

bool read(In& in, const Path& path, PlaceState& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        return field(in, at, key, "visited", out.visited) || field(in, at, key, "created", out.created) ||
               field(in, at, key, "mst", out.mst) || field(in, at, key, "things", out.things) ||
               field(in, at, key, "resource", out.resource);
    });
}

bool read(In& in, const Path& path, PlaceRecord& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        // Places lie directly beside these two fields, so both names must be tried before a key is
        // taken as the name of a place.
        if (field(in, at, key, "curCity", out.curCity) || field(in, at, key, "curPos", out.curPos))
            return true;
        PlaceState state;
        if (read(in, at, state)) out.places.insert_or_assign(std::string(key), std::move(state));
        return true;
    });
}

bool read(In& in, const Path& path, RobberState& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        if (key == "robber") {
            const Kind kind = in.peek();
            // The writer puts a text here when `waiting` is set and false when it is not. Reading
            // also takes true, and any text that is not empty counts as set.
            if (kind == Kind::True || kind == Kind::False) {
                read(in, at, out.waiting);
            } else if (kind == Kind::String) {
                std::string mark;
                if (read(in, at, mark)) out.waiting = !mark.empty();
            } else {
                in.fail(at, "must be false or \"_robber\"");
            }
            return true;
        }
        return field(in, at, key, "lastDate", out.lastDate) || field(in, at, key, "stoled", out.stoled) ||
               field(in, at, key, "stoledAll", out.stoledAll);
    });
}

bool read(In& in, const Path& path, EventProgress& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        return field(in, at, key, "visited", out.visited) || field(in, at, key, "order", out.order) ||
               field(in, at, key, "count", out.count) ||
               field(in, at, key, "killingRobber", out.killingRobber);
    });
}

bool read(In& in, const Path& path, EventRecord& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        return field(in, at, key, "things", out.things) || field(in, at, key, "value", out.value) ||
               field(in, at, key, "order", out.order);
    });
}

bool read(In& in, const Path& path, AchievementClaims& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        return field(in, at, key, "click", out.click) || field(in, at, key, "things", out.things) ||
               field(in, at, key, "value", out.value);
    });
}

bool read(In& in, const Path& path, DungeonProgress& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        // `stairData` goes to the reader of numbered maps, so a floor without data is a null in
        // the array and the floors after it keep their numbers.
        return field(in, at, key, "stairCount", out.stairCount) ||
               field(in, at, key, "roomCount", out.roomCount) || field(in, at, key, "deepest", out.deepest) ||
               field(in, at, key, "stairData", out.stairData);
    });
}

bool read(In& in, const Path& path, CampState& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        return field(in, at, key, "choice", out.choice) || field(in, at, key, "picked", out.picked);
    });
}

bool read(In& in, const Path& path, TradeOffer& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        return field(in, at, key, "trade", out.trade) || field(in, at, key, "max", out.max) ||
               field(in, at, key, "time", out.time);
    });
}

bool read(In& in, const Path& path, MemoryArg& out) {
    const Kind kind = in.peek();
    if (kind == Kind::String) {
        std::string text;
        if (!read(in, path, text)) return false;
        out = std::move(text);
    } else if (kind == Kind::Number) {
        double number = 0;
        if (!read(in, path, number)) return false;
        out = number;
    } else {
        // Kinds other than text and number are handed to the LangText reader, which itself checks
        // for an object, so true or a list is reported as "must be a text {cn, en, tn}".
        lang::LangText text;
        if (!read(in, path, text)) return false;
        out = std::move(text);
    }
    return true;
}

bool read(In& in, const Path& path, MemoryEntry& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        return field(in, at, key, "key", out.key) || field(in, at, key, "time", out.time) ||
               field(in, at, key, "args", out.args);
    });
}

bool read(In& in, const Path& path, FightChoice& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        return field(in, at, key, "curWeaponSeq", out.curWeaponSeq) ||
               field(in, at, key, "curWeapon", out.curWeapon);
    });
}

bool read(In& in, const Path& path, RemindMarks& out) {
    return record(in, path, [&](std::string_view key, const Path& at) {
        return field(in, at, key, "upgradePlace", out.upgradePlace) || field(in, at, key, "make", out.make) ||
               field(in, at, key, "magic", out.magic) || field(in, at, key, "alchemy", out.alchemy) ||
               field(in, at, key, "science", out.science);
    });
}

// A record of the save holding one field that the typed save keeps flat (`system.time`,
// `seq.item` ...). An inner field the record lacks keeps the value it had.
template <class T>
bool nested(In& in, const Path& at, std::string_view key, std::string_view name, std::string_view inner,
            T& out) {
    if (key != name) return false;
    T decoded = out;
    record(in, at, [&](std::string_view innerKey, const Path& innerAt) {
        return field(in, innerAt, innerKey, inner, decoded);
    });
    // The result of `record` goes unused because a fault inside it shows in `in`. The value is
    // moved only after the whole record has been read, so a fault in a later member also leaves
    // `out` as it was.
    if (in.ok()) out = std::move(decoded);
    return true;
}

// Slot and floor numbers the game never reaches. A save writes its numbered maps as arrays up to
// their highest number, so one tampered number would make every later save huge.
constexpr int kMostSlots = 100;    // a building has a handful of slots
constexpr int kMostFloors = 1000;  // ten times the final boss's floor

// Drops the numbered entries past their bounds (a slot beyond its building's size, a floor
// beyond the floors that can be reached); answers where each one was.
std::vector<std::string> dropOutOfBounds(GameSave& save) {
    std::vector<std::string> dropped;
    auto cut = [&dropped](auto& numbered, int most, const std::string& where) {
        // `upper_bound` finds the first number above `most`, and from there on all entries go. The
        // number is noted before `erase` destroys the entry, and `erase` hands back the next one.
        for (auto it = numbered.upper_bound(most); it != numbered.end(); it = numbered.erase(it))
            dropped.push_back(where + "[" + std::to_string(it->first) + "]");
    };
    for (auto& [key, building] : save.building) {
        if (!building.list) continue;
        // The building's own size is the bound, capped at kMostSlots: with size 3 slot 4 is
        // dropped, with no size slots up to 100 stay, and a size of 5000 still allows only 100.
        cut(*building.list, std::min(building.size.value_or(kMostSlots), kMostSlots),
            "building." + key + ".list");
    }
    cut(save.dungeon.stairData, kMostFloors, "dungeon.stairData");
    return dropped;
}

}  // namespace

std::optional<int64_t> saveVersion(std::string_view text) {
    In in(text);
    if (in.peek() != Kind::Object) return std::nullopt;
    int64_t version = 0;
    // Tells a version that cannot be read from one that is missing. A missing or null version
    // leaves this true and `version` at 0.
    bool whole = true;
    members(in, Path{}, [&](std::string_view key, const Path& at) {
        if (key != "version") return false;
        whole = readWhole(in, at, version);
        return true;
    });
    // The whole object is walked even after the version was found, so broken JSON further on also
    // gives nothing.
    if (!whole || in.cursor.error()) return std::nullopt;
    return version;
}

std::optional<std::string> decodeSave(std::string_view text, GameSave& save) {
    In in(text);
    const Path root;
    if (in.peek() != Kind::Object) {
        // Broken JSON is reported ahead of a wrong kind, because the kind says little once the
        // cursor has failed.
        if (in.cursor.error()) return "not JSON at " + *in.cursor.error();
        return text.empty() ? "the text is empty" : "the save must be a record";
    }
    // All reading goes into this copy. Starting from `save` lets the fields that the text does not
    // name keep their values, earlier unknown fields included.
    GameSave next = save;
    int64_t version = 0;
    // A field of a later version: kept as its text. The account portal's form is never saved, so a
    // field that holds a password is dropped, with a console line.
    auto keep = [&](std::string_view key) {
        const auto raw = in.cursor.rawValue();
        if (!raw) return true;
        // The key is tested apart from the text because `raw` holds the value alone. The search
        // covers the value at every depth, and one hit drops the whole field, not just the inner
        // member.
        if (key == "pelmora" || key == "passwd" || raw->find("\"passwd\"") != std::string_view::npos) {
            engine::log::warn("save: the field " + std::string(key) + " holds a password; dropped");
        } else {
            next.unknownFields.insert_or_assign(std::string(key), std::string(*raw));
        }
        return true;
    };
    members(in, root, [&](std::string_view key, const Path& at) {
        if (key == "version") {
            readWhole(in, at, version);
            return true;
        }
        // The names are tried in turn, and `keep` stands last because it takes any key. It answers
        // true each time, so no top-level field reaches the skip in `members`.
        return nested(in, at, key, "system", "time", next.time) ||
               field(in, at, key, "player", next.player) || field(in, at, key, "building", next.building) ||
               field(in, at, key, "box", next.box) || field(in, at, key, "robber", next.robber) ||
               field(in, at, key, "event", next.event) ||
               field(in, at, key, "achievement", next.achievement) ||
               field(in, at, key, "place", next.place) ||
               nested(in, at, key, "evaluate", "checkTimes", next.checkTimes) ||
               field(in, at, key, "dungeon", next.dungeon) || field(in, at, key, "trade", next.trade) ||
               field(in, at, key, "camp", next.camp) || nested(in, at, key, "seq", "item", next.seqItem) ||
               field(in, at, key, "memory", next.memory) || field(in, at, key, "cook", next.cook) ||
               field(in, at, key, "fight", next.fight) || field(in, at, key, "remind", next.remind) ||
               field(in, at, key, "statistics", next.statistics) || field(in, at, key, "equip", next.equip) ||
               field(in, at, key, "skill", next.skill) ||
               nested(in, at, key, "debug", "require", next.debugRequire) ||
               field(in, at, key, "playerName", next.playerName) ||
               field(in, at, key, "isDead", next.isDead) ||
               field(in, at, key, "profession", next.profession) ||
               field(in, at, key, "finishGame", next.finishGame) ||
               field(in, at, key, "playerid", next.playerid) || field(in, at, key, "guideNo", next.guideNo) ||
               field(in, at, key, "shared", next.shared) || keep(key);
    });
    // Checked only when no fault is known, since after a fault the cursor stands in the middle of
    // the text and would not be at its end anyway.
    if (in.ok() && !in.cursor.atEnd()) in.error = "text follows the save";
    if (in.cursor.error()) return "not JSON at " + *in.cursor.error();
    if (in.error) return in.error;
    // The version may stand anywhere in the object, so it is judged once everything has been read.
    // Nothing has reached `save` by then, and refusing costs no undoing.
    if (version > kSaveVersion) {
        return "made by a newer version of the game (save format " + std::to_string(version) +
               ", this one reads up to " + std::to_string(kSaveVersion) + ")";
    }
    // Runs on the merged copy, so buildings carried over from `save` are held to the same bounds
    // as those from the text.
    if (const std::vector<std::string> dropped = dropOutOfBounds(next); !dropped.empty()) {
        constexpr std::size_t kNamed = 5;
        std::string line = "save: numbers beyond their bounds dropped:";
        // Names at most five entries and counts the rest: eight dropped entries give five names
        // and "and 3 more".
        for (std::size_t n = 0; n < std::min(dropped.size(), kNamed); ++n) line += " " + dropped[n];
        if (dropped.size() > kNamed) line += " and " + std::to_string(dropped.size() - kNamed) + " more";
        engine::log::warn(line);
    }
    // The one place where `save` is changed. Every refusal returns before it, so a failed read
    // leaves the caller's save as it was.
    save = std::move(next);
    return std::nullopt;
}

}  // namespace mdl
