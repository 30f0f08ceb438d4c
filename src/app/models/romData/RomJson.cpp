/*
 * Turns the settings record into a JSON object and back. toJson() writes fixed parts such as the
 * settings and rewards every time and optional parts only when they are set, so an absent value
 * stays absent after a round trip. applyJson() sends each top-level field through a Reader, which
 * builds a fresh record from the entries it accepts and notes the others in `problems`. Bad input
 * never stops the reading; the caller gets the notes and decides what to do with them.
 */
#include "app/models/romData/RomJson.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "app/util/LangText.h"

namespace mdr {

namespace {

using engine::json::number;

// "where.key", or the key alone at the top level.
std::string join(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

// Reads the known fields of a settings object, collecting what it had to skip.
class Reader {
public:
    // Gathers the notes of one whole applyJson() call, in the order the fields are read.
    std::vector<std::string> problems;

    void skip(const std::string& where, std::string_view why) {
        problems.push_back(where + ": " + std::string(why));
    }

    // The value of a field that is present and not null, or null.
    static const Json* field(const Json& object, std::string_view key) {
        // A null value is treated like a missing field, so it gives no note and the target keeps
        // what it had. The pointer leads into `object` and is valid only as long as that is.
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return nullptr;
        return &*it;
    }

    // `out` is written only on success, so whatever the caller put there beforehand is the
    // default.
    bool readBool(const Json& object, std::string_view key, const std::string& where, bool& out) {
        const Json* v = field(object, key);
        if (!v) return false;
        if (!v->is_boolean()) {
            skip(join(where, key), "must be true or false");
            return false;
        }
        out = v->get<bool>();
        return true;
    }
    bool readBool(const Json& object, std::string_view key, const std::string& where,
                  std::optional<bool>& out) {
        bool value = false;
        if (readBool(object, key, where, value)) out = value;
        // Tells whether `out` holds a value now, which may be one it held before the call.
        return out.has_value();
    }

    // Finite numbers only: a save must not carry NaN or infinities into the rules.
    bool readNumber(const Json* v, const std::string& where, double& out) {
        if (!v) return false;
        // The kind is tested first because get<double>() throws on a text or a record.
        if (!v->is_number() || !std::isfinite(v->get<double>())) {
            skip(where, "must be a number");
            return false;
        }
        out = v->get<double>();
        return true;
    }
    bool readNumber(const Json& object, std::string_view key, const std::string& where,
                    std::optional<double>& out) {
        double value = 0;
        if (readNumber(field(object, key), join(where, key), value)) out = value;
        return out.has_value();
    }

    bool readString(const Json& object, std::string_view key, const std::string& where,
                    std::optional<std::string>& out) {
        const Json* v = field(object, key);
        if (!v) return false;
        if (!v->is_string()) {
            skip(join(where, key), "must be a text");
            return false;
        }
        out = v->get<std::string>();
        return true;
    }

    // An object-valued field, or null (noted when it has another kind).
    const Json* object(const Json* v, const std::string& where) {
        if (!v) return nullptr;
        if (!v->is_object()) {
            skip(where, "must be a record");
            return nullptr;
        }
        return v;
    }

    // Starts from the defaults, not from the settings in place: a text with only `sound` gives the
    // language "cn" even if "en" was set before.
    Settings settings(const Json& in) {
        Settings out;
        readBool(in, "sound", "settings", out.sound);
        std::optional<std::string> code;
        if (readString(in, "lang", "settings", code)) {
            // The code must match an entry of the language list exactly, including upper and lower
            // case.
            const bool known = std::find(std::begin(lang::kLanguages), std::end(lang::kLanguages), *code) !=
                               std::end(lang::kLanguages);
            // An unknown code would blank every text of the game.
            if (known)
                out.lang = *code;
            else
                skip("settings.lang", "\"" + *code + "\" is no language code");
        }
        return out;
    }

    // An absent map and an empty one stay different: `things` given as {} yields an empty map,
    // while a missing `things` leaves the optional unset, which marks progress that was never
    // stored here.
    AchievementProgress achievement(const Json& in) {
        AchievementProgress out;
        if (const Json* things = object(field(in, "things"), "achievement.things")) {
            out.things.emplace();
            for (const auto& [key, mark] : things->items()) {
                // Marks are told apart by their JSON kind alone. They do not pass through field(),
                // so a null mark is noted as a problem here instead of being ignored.
                if (mark.is_boolean())
                    out.things->emplace(key, mark.get<bool>());
                else if (mark.is_string())
                    out.things->emplace(key, mark.get<std::string>());
                else
                    skip("achievement.things." + key, "must be true, false or a text");
            }
        }
        if (const Json* value = object(field(in, "value"), "achievement.value")) {
            out.value.emplace();
            for (const auto& [key, count] : value->items()) {
                double n = 0;
                // One bad counter is left out with a note and the others are still taken.
                if (readNumber(&count, "achievement.value." + key, n)) out.value->emplace(key, n);
            }
        }
        return out;
    }

    // An entry that is no record is dropped, but a record with a bad field is kept with that
    // field's default. For example, a `count` of "x" with a `time` of 5 gives count 1, time 5 and
    // one note.
    std::map<std::string, RewardEntry, std::less<>> reward(const Json& in) {
        std::map<std::string, RewardEntry, std::less<>> out;
        for (const auto& [key, entry] : in.items()) {
            const std::string where = "reward." + key;
            if (!object(&entry, where)) continue;
            RewardEntry read;
            readNumber(field(entry, "count"), where + ".count", read.count);
            readNumber(field(entry, "time"), where + ".time", read.time);
            out.emplace(key, read);
        }
        return out;
    }

    PortalRecord portal(const Json& in) {
        PortalRecord out;
        readBool(in, "isInstalled", "pelmora", out.isInstalled);
        readString(in, "userId", "pelmora", out.userId);
        readBool(in, "isNewAccount", "pelmora", out.isNewAccount);
        if (const Json* type = field(in, "loginType")) {
            // Only a number stored as an integer is taken; 1.5 is noted and the type stays unset.
            if (type->is_number_integer())
                out.loginType = type->get<int>();
            else
                skip("pelmora.loginType", "must be a whole number");
        }
        readString(in, "email", "pelmora", out.email);
        return out;
    }

    std::set<std::string, std::less<>> statistics(const Json& in) {
        std::set<std::string, std::less<>> out;
        for (const auto& [key, sent] : in.items()) {
            // Being in the set means the id was sent, so a stored false does not add it and is
            // noted like any other wrong value.
            if (sent.is_boolean() && sent.get<bool>())
                out.insert(key);
            else
                skip("statistics." + key, "must be true");
        }
        return out;
    }
};

}  // namespace

Json toJson(const RomData& data) {
    Json out = Json::object();
    out["settings"] = {{"sound", data.settings.sound}, {"lang", data.settings.lang}};

    Json achievement = Json::object();
    // The map is written only if it exists. Writing an empty one instead would look like stored
    // progress on the next load, and the older progress would no longer be taken over.
    if (data.achievement.things) {
        Json things = Json::object();
        for (const auto& [key, mark] : *data.achievement.things) {
            // The visitor stores a bool as a JSON boolean and a text as a JSON string, which is
            // what Reader::achievement() relies on. The init capture names the structured binding
            // anew, as some compilers refuse to capture one directly.
            std::visit([&things, &key = key](const auto& v) { things[key] = v; }, mark);
        }
        achievement["things"] = std::move(things);
    }
    if (data.achievement.value) {
        Json value = Json::object();
        for (const auto& [key, count] : *data.achievement.value) value[key] = number(count);
        achievement["value"] = std::move(value);
    }
    out["achievement"] = std::move(achievement);

    Json reward = Json::object();
    for (const auto& [key, entry] : data.reward) {
        reward[key] = {{"count", number(entry.count)}, {"time", number(entry.time)}};
    }
    out["reward"] = std::move(reward);

    Json evaluate = Json::object();
    if (data.evaluate.isEvaluate) evaluate["isEvaluate"] = *data.evaluate.isEvaluate;
    out["evaluate"] = std::move(evaluate);

    if (data.isClickMoreGame) out["isClickMoreGame"] = *data.isClickMoreGame;
    if (data.isClickMoreGameTime) out["isClickMoreGameTime"] = number(*data.isClickMoreGameTime);
    // A record that is present but has no fields set is written as {}, and reading that gives a
    // present, empty record again.
    if (data.pelmora) {
        const PortalRecord& p = *data.pelmora;
        Json portal = Json::object();
        if (p.isInstalled) portal["isInstalled"] = *p.isInstalled;
        if (p.userId) portal["userId"] = *p.userId;
        if (p.isNewAccount) portal["isNewAccount"] = *p.isNewAccount;
        if (p.loginType) portal["loginType"] = *p.loginType;
        if (p.email) portal["email"] = *p.email;
        out["pelmora"] = std::move(portal);
    }
    if (data.quarnexbi) {
        Json bi = Json::object();
        // The key is `register`, a reserved word in C++, so the member has a different name; the
        // reader must use the same key.
        if (data.quarnexbi->registered) bi["register"] = *data.quarnexbi->registered;
        out["quarnexbi"] = std::move(bi);
    }
    if (data.statistics) {
        Json sent = Json::object();
        for (const auto& id : *data.statistics) sent[id] = true;
        out["statistics"] = std::move(sent);
    }
    return out;
}

std::vector<std::string> applyJson(const Json& in, RomData& data) {
    Reader r;
    // Anything but an object gives a single note and leaves `data` untouched.
    if (!in.is_object()) {
        r.skip("settings save", "must be a record");
        return r.problems;
    }
    if (const Json* v = r.object(Reader::field(in, "settings"), "settings")) data.settings = r.settings(*v);
    if (const Json* v = r.object(Reader::field(in, "achievement"), "achievement")) {
        data.achievement = r.achievement(*v);
    }
    if (const Json* v = r.object(Reader::field(in, "reward"), "reward")) data.reward = r.reward(*v);
    if (const Json* v = r.object(Reader::field(in, "evaluate"), "evaluate")) {
        // The record is cleared first because readBool() leaves its target alone on failure;
        // otherwise an old answer would survive a text whose `evaluate` has none.
        data.evaluate = Evaluate{};
        r.readBool(*v, "isEvaluate", "evaluate", data.evaluate.isEvaluate);
    }
    // These two are read straight into `data` without clearing, so a missing or bad value keeps
    // the one in place. The empty `where` makes a note carry the bare key.
    r.readBool(in, "isClickMoreGame", "", data.isClickMoreGame);
    r.readNumber(in, "isClickMoreGameTime", "", data.isClickMoreGameTime);
    if (const Json* v = r.object(Reader::field(in, "pelmora"), "pelmora")) data.pelmora = r.portal(*v);
    if (const Json* v = r.object(Reader::field(in, "quarnexbi"), "quarnexbi")) {
        data.quarnexbi = BiRecord{};
        r.readBool(*v, "register", "quarnexbi", data.quarnexbi->registered);
    }
    if (const Json* v = r.object(Reader::field(in, "statistics"), "statistics"))
        data.statistics = r.statistics(*v);
    return r.problems;
}

}  // namespace mdr
