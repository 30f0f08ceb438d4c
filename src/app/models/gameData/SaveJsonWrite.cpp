/*
 * Builds the text of a save in one pass over its records. `Writer` appends to a single string and
 * works out the commas, while the functions after it each write one kind of record, and encodeSave
 * calls them in turn. A call such as `player(w.key("player"), ...)` writes the name while its
 * argument is evaluated, and the function then writes the value. Each begin call needs its
 * matching end, and each key exactly one value. The shapes chosen here are those the `read`
 * functions accept, so the two sides must change together.
 */
#include <charconv>
#include <cmath>
#include <vector>

#include "app/models/gameData/SaveJson.h"
#include "engine/base/Utf8.h"

namespace mdl {

namespace {

// Writes JSON text straight from the save's records. A document tree would cost an allocation
// per value to build and another to take apart, several times the writing itself.
class Writer {
public:
    // Grows as the calls come in and is complete JSON only once every bracket has been closed.
    std::string text;

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // The next member of an object.
    Writer& key(std::string_view name) {
        // Writes the comma before the name if one is due, then sets the flag that stops the value
        // from writing another. Returning the writer lets the value follow in the same statement.
        separate();
        string(name);
        text += ':';
        afterKey_ = true;
        return *this;
    }

    void value(std::string_view s) {
        separate();
        string(s);
    }
    // Without this overload a string literal would choose `value(bool)`, because a pointer
    // converts to bool by a built-in conversion and to string_view only by a class one; "_robber"
    // would come out as true.
    void value(const char* s) { value(std::string_view(s)); }
    void value(const std::string& s) { value(std::string_view(s)); }
    void value(bool b) {
        separate();
        text += b ? "true" : "false";
    }
    // Every int is exact as a double and takes the whole-number branch there, so 5 is written as
    // 5.
    void value(int n) { value(static_cast<double>(n)); }
    void value(int64_t n) {
        separate();
        // The longest int64_t takes 20 characters, sign included. `to_chars` adds no terminating
        // zero, so the length comes from the returned pointer.
        char buffer[24];
        const char* end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
        text.append(buffer, static_cast<std::size_t>(end - buffer));
    }
    // Whole numbers without a fraction; others in the shortest form that reads back the same.
    void value(double n) {
        separate();
        if (!std::isfinite(n)) {
            // JSON has no form for infinity or NaN. On reading, a null member counts as absent.
            text += "null";
            return;
        }
        char buffer[32];
        // 3.0 is written as 3 and 2.5 as 2.5. The limit keeps the cast within int64_t; whole
        // numbers from 9.0e15 up take the second branch and may get an exponent. readWhole uses
        // the same limit.
        char* end = std::trunc(n) == n && std::fabs(n) < 9.0e15
                        ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(n)).ptr
                        : std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
        text.append(buffer, static_cast<std::size_t>(end - buffer));
    }
    void null() {
        separate();
        text += "null";
    }
    // A value given as its JSON text, written as it stands.
    void verbatim(std::string_view json) {
        separate();
        // Nothing is checked or escaped, so the caller must pass exactly one complete JSON value.
        text += json;
    }
    // A value kept as it was read.
    void raw(const Json& json) {
        separate();
        text += engine::json::dump(json);
    }

    // An optional member, left out when absent.
    template <class T>
    void optional(std::string_view name, const std::optional<T>& v) {
        // An absent value leaves out the name as well, instead of writing null, and the reader
        // then leaves its optional empty.
        if (v) key(name).value(*v);
    }

private:
    void open(char bracket) {
        // The comma belongs to the enclosing container, so it has to be settled before the new
        // level is pushed.
        separate();
        text += bracket;
        first_.push_back(true);
    }
    void close(char bracket) {
        text += bracket;
        first_.pop_back();
    }
    void separate() {
        // A value right after its key takes no comma, as the key has already dealt with it. For
        // {"a":1,"b":2}: key a finds the level new and writes none, 1 clears the flag, key b
        // writes the comma, 2 clears the flag again.
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        // The outermost value has no container around it and so needs no comma.
        if (first_.empty()) return;
        if (!first_.back()) text += ',';
        first_.back() = false;
    }

    // A string with JSON escapes; bytes that are not UTF-8 become U+FFFD.
    void string(std::string_view s) {
        text += '"';
        for (std::size_t i = 0; i < s.size();) {
            if (static_cast<unsigned char>(s[i]) < 0x80) {
                escape(s[i++]);
                continue;
            }
            // Takes the whole run of bytes from 0x80 up at once, so that a character of several
            // bytes is not cut apart before it is checked. ASCII bytes never occur inside such a
            // character, which makes them fit places to split.
            std::size_t end = i;
            while (end < s.size() && static_cast<unsigned char>(s[end]) >= 0x80) ++end;
            engine::utf8::appendReplacingInvalid(text, s.substr(i, end - i));
            i = end;
        }
        text += '"';
    }

    void escape(char c) {
        switch (c) {
            case '"':
                text += "\\\"";
                return;
            case '\\':
                text += "\\\\";
                return;
            case '\n':
                text += "\\n";
                return;
            case '\r':
                text += "\\r";
                return;
            case '\t':
                text += "\\t";
                return;
            case '\b':
                text += "\\b";
                return;
            case '\f':
                text += "\\f";
                return;
            default:
                break;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            static const char* hex = "0123456789abcdef";
            text += "\\u00";
            text += hex[(c >> 4) & 0xF];
            text += hex[c & 0xF];
            return;
        }
        text += c;
    }

    // One entry per open bracket, innermost last: true until something has been written inside it.
    std::vector<bool> first_;
    bool afterKey_ = false;
};

void amounts(Writer& w, const RequireList& list) {
    w.beginObject();
    for (const auto& entry : list) w.key(entry.key).value(entry.amount);
    w.endObject();
}

void keySet(Writer& w, const KeySet& keys) {
    w.beginObject();
    // Only the keys carry meaning; the reader drops a key whose value is false.
    for (const std::string& key : keys) w.key(key).value(true);
    w.endObject();
}

void text(Writer& w, const lang::LangText& value) {
    w.beginObject();
    w.key("cn").value(value.cn);
    w.key("en").value(value.en);
    w.key("tn").value(value.tn);
    w.endObject();
}

void clock(Writer& w, const GameTime& time) {
    w.beginObject();
    w.key("day").value(time.day);
    w.key("hour").value(time.hour);
    w.key("season").value(time.season);
    w.endObject();
}

void player(Writer& w, const PlayerRecord& record) {
    w.beginObject();
    // States go straight into the record beside `isReadWarning`, and the reader tells them apart
    // by that one name.
    for (const auto& [key, state] : record.states) {
        w.key(key).beginObject();
        w.key("amount").value(state.amount);
        w.optional("max", state.max);
        w.endObject();
    }
    w.key("isReadWarning").value(record.isReadWarning);
    w.endObject();
}

void box(Writer& w, const std::string& key, const ItemBox& value) {
    w.beginObject();
    w.key("size").value(value.size);
    w.key("things");
    // Learned marks become an object and stacks an array under the same name; the reader goes by
    // that shape. The test on the key makes an empty "scienceTable" an object too. A box with
    // learned marks does not have its stacks written.
    if (!value.learned.empty() || key == "scienceTable") {
        w.beginObject();
        for (const std::string& science : value.learned) w.key(science).value(1);
        w.endObject();
    } else {
        w.beginArray();
        for (const ItemStack& stack : value.things) {
            w.beginObject();
            w.key("key").value(stack.key);
            w.key("amount").value(stack.amount);
            w.optional("seq", stack.seq);
            w.optional("durable", stack.durable);
            w.endObject();
        }
        w.endArray();
    }
    w.optional("cd", value.cd);
    if (value.isDone) w.key("isDone").value(true);
    w.endObject();
}

void slotData(Writer& w, const SlotData& data) {
    w.beginObject();
    w.optional("timeNeed", data.timeNeed);
    w.optional("timeMax", data.timeMax);
    if (!data.require.empty()) amounts(w.key("require"), data.require);
    // Both members share one name in the text, so just one can be written: the single item if set,
    // else the amounts. The reader sorts them by kind, text or map.
    if (data.itemGet) {
        w.key("itemGet").value(*data.itemGet);
    } else if (!data.catches.empty()) {
        amounts(w.key("itemGet"), data.catches);
    }
    w.optional("itemAmount", data.itemAmount);
    w.optional("chance", data.chance);
    w.optional("science", data.science);
    if (data.desc) text(w.key("desc"), *data.desc);
    w.endObject();
}

void slot(Writer& w, const ProductSlot& value) {
    w.beginObject();
    w.key("key").value(value.key);
    slotData(w.key("data"), value.data);
    w.key("type").value(value.type);
    w.optional("time", value.time);
    w.optional("seq", value.seq);
    w.key("over").value(value.over);
    w.optional("getKey", value.getKey);
    w.optional("getValue", value.getValue);
    w.endObject();
}

// A map keyed by slot or floor number: an array whose position n (from 1) holds entry n, with
// null for every missing entry below the highest.
template <class T, class Each>
void numbered(Writer& w, const std::map<int, T>& entries, Each each) {
    w.beginArray();
    int next = 1;
    for (const auto& [n, entry] : entries) {
        // Position 1 is the first in the array, so a number below 1 has no place and is passed
        // over.
        if (n < 1) continue;
        // Relies on the map going through its keys in rising order. Entries 2 and 5 give [null,
        // e2, null, null, e5]. The length follows the highest number, not the count of entries.
        for (; next < n; ++next) w.null();
        each(entry);
        next = n + 1;
    }
    w.endArray();
}

void building(Writer& w, const BuildingState& value) {
    w.beginObject();
    w.optional("own", value.own);
    // A list that is present but empty is written as [], an absent one not at all, and the reader
    // keeps the two apart.
    if (value.list) numbered(w.key("list"), *value.list, [&](const ProductSlot& s) { slot(w, s); });
    w.optional("size", value.size);
    w.optional("hint", value.hint);
    w.optional("hide", value.hide);
    w.endObject();
}

void pools(Writer& w, const Pools& value) {
    w.beginObject();
    for (const auto& [key, pool] : value) {
        w.key(key).beginObject();
        w.key("amount").value(pool.amount);
        w.key("count").value(pool.count);
        w.endObject();
    }
    w.endObject();
}

void place(Writer& w, const PlaceRecord& record) {
    w.beginObject();
    // Places share the record with `curCity` and `curPos`, which the reader recognises by name
    // before it takes a key as a place.
    for (const auto& [key, state] : record.places) {
        w.key(key).beginObject();
        w.key("visited").value(state.visited);
        w.optional("created", state.created);
        if (state.mst) pools(w.key("mst"), *state.mst);
        if (state.things) amounts(w.key("things"), *state.things);
        if (state.resource) pools(w.key("resource"), *state.resource);
        w.endObject();
    }
    w.key("curCity").value(record.curCity);
    w.key("curPos").value(record.curPos);
    w.endObject();
}

void event(Writer& w, const EventRecord& record) {
    w.beginObject();
    keySet(w.key("things"), record.things);
    w.key("value").beginObject();
    for (const auto& [key, progress] : record.value) {
        w.key(key).beginObject();
        w.key("visited").value(progress.visited);
        w.optional("order", progress.order);
        w.optional("count", progress.count);
        w.optional("killingRobber", progress.killingRobber);
        w.endObject();
    }
    w.endObject();
    w.optional("order", record.order);
    w.endObject();
}

void achievement(Writer& w, const AchievementClaims& claims) {
    w.beginObject();
    keySet(w.key("click"), claims.click);
    // These two are kept as parsed JSON and written back from that tree, whatever shape they have.
    if (claims.things) w.key("things").raw(*claims.things);
    if (claims.value) w.key("value").raw(*claims.value);
    w.endObject();
}

void dungeon(Writer& w, const DungeonProgress& value) {
    w.beginObject();
    w.key("stairCount").value(value.stairCount);
    w.key("roomCount").value(value.roomCount);
    w.key("deepest").value(value.deepest);
    numbered(w.key("stairData"), value.stairData, [&](double degree) { w.value(degree); });
    w.endObject();
}

void memory(Writer& w, const std::vector<MemoryEntry>& entries) {
    w.beginArray();
    for (const MemoryEntry& entry : entries) {
        w.beginObject();
        w.key("key").value(entry.key);
        clock(w.key("time"), entry.time);
        w.key("args").beginArray();
        for (const MemoryArg& arg : entry.args) {
            // Each alternative becomes a different JSON kind, object, string or number, and the
            // reader picks the alternative by that kind alone.
            if (const auto* langText = std::get_if<lang::LangText>(&arg)) {
                text(w, *langText);
            } else if (const auto* plain = std::get_if<std::string>(&arg)) {
                w.value(*plain);
            } else {
                w.value(std::get<double>(arg));
            }
        }
        w.endArray();
        w.endObject();
    }
    w.endArray();
}

void remind(Writer& w, const RemindMarks& marks) {
    w.beginObject();
    w.optional("upgradePlace", marks.upgradePlace);
    keySet(w.key("make"), marks.make);
    keySet(w.key("magic"), marks.magic);
    keySet(w.key("alchemy"), marks.alchemy);
    keySet(w.key("science"), marks.science);
    w.endObject();
}

template <class Map>
void plainMap(Writer& w, const Map& map) {
    w.beginObject();
    for (const auto& [key, value] : map) w.key(key).value(value);
    w.endObject();
}

}  // namespace

std::string encodeSave(const GameSave& save) {
    Writer w;
    // Sets room aside once, so that the text is not moved again and again as it grows; a longer
    // save still fits, at the cost of growing.
    w.text.reserve(64 * 1024);
    w.beginObject();
    w.key("version").value(kSaveVersion);
    w.key("system").beginObject();
    clock(w.key("time"), save.time);
    w.endObject();
    player(w.key("player"), save.player);
    w.key("building").beginObject();
    for (const auto& [key, value] : save.building) building(w.key(key), value);
    w.endObject();
    w.key("box").beginObject();
    for (const auto& [key, value] : save.box) box(w.key(key), key, value);
    w.endObject();
    w.key("robber").beginObject();
    w.key("lastDate").value(save.robber.lastDate);
    amounts(w.key("stoled"), save.robber.stoled);
    amounts(w.key("stoledAll"), save.robber.stoledAll);
    // The flag is written as the text "_robber" or as false, the two forms named in the reader's
    // message for this field.
    if (save.robber.waiting) {
        w.key("robber").value("_robber");
    } else {
        w.key("robber").value(false);
    }
    w.endObject();
    event(w.key("event"), save.event);
    achievement(w.key("achievement"), save.achievement);
    place(w.key("place"), save.place);
    w.key("evaluate").beginObject();
    w.key("checkTimes").value(save.checkTimes);
    w.endObject();
    dungeon(w.key("dungeon"), save.dungeon);
    w.key("trade").beginArray();
    for (const TradeOffer& offer : save.trade) {
        w.beginObject();
        w.key("trade").value(offer.trade);
        w.key("max").value(offer.max);
        w.optional("time", offer.time);
        w.endObject();
    }
    w.endArray();
    w.key("camp").beginObject();
    w.key("picked").value(save.camp.picked);
    w.optional("choice", save.camp.choice);
    w.endObject();
    // The object is written even when there is no `item`; reading such an empty record leaves the
    // value already held.
    w.key("seq").beginObject();
    w.optional("item", save.seqItem);
    w.endObject();
    memory(w.key("memory"), save.memory);
    plainMap(w.key("cook"), save.cook);
    w.key("fight").beginObject();
    w.optional("curWeaponSeq", save.fight.curWeaponSeq);
    w.optional("curWeapon", save.fight.curWeapon);
    w.endObject();
    remind(w.key("remind"), save.remind);
    w.key("statistics").beginArray();
    for (const std::string& id : save.statistics) w.value(id);
    w.endArray();
    plainMap(w.key("equip"), save.equip);
    plainMap(w.key("skill"), save.skill);
    w.key("debug").beginObject();
    keySet(w.key("require"), save.debugRequire);
    w.endObject();
    w.optional("playerName", save.playerName);
    w.key("isDead").value(save.isDead);
    w.optional("profession", save.profession);
    w.optional("finishGame", save.finishGame);
    w.optional("playerid", save.playerid);
    w.optional("guideNo", save.guideNo);
    w.optional("shared", save.shared);
    // Fields that decodeSave did not know go back as the text it kept, so loading and saving does
    // not lose them. They come after the known fields, within the same object.
    for (const auto& [key, json] : save.unknownFields) w.key(key).verbatim(json);
    w.endObject();
    // `text` is a member of a local, which a plain return would copy; the move hands over the
    // buffer.
    return std::move(w.text);
}

}  // namespace mdl
