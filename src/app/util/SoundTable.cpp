/*
 * Builds a sound table from JSON text and answers lookups in it. parse() fills a local table entry
 * by entry and hands it over only when the whole text has passed, so the first bad entry gives
 * nothing but a reason. The lookups read what parse() stored and change nothing. Among click
 * values an empty string is a real value meaning silence, while an empty optional means that no
 * value was given.
 */
#include "app/util/SoundTable.h"

#include "engine/storage/Json.h"

namespace audio {

namespace {

using engine::json::Json;

// A click value: a file name, or 0 for silence ("").
bool readValue(const Json& value, const std::string& where, std::string& out, std::string* error) {
    if (value.is_string()) {
        out = value.get<std::string>();
        // An empty file name falls through to the error below, so an empty `out` on success can
        // only come from the number 0.
        if (!out.empty()) return true;
    } else if (value.is_number() && value.get<double>() == 0) {
        out.clear();
        return true;
    }
    if (error) *error = where + ": must be a file name or 0";
    return false;
}

}  // namespace

std::optional<SoundTable> SoundTable::parse(std::string_view json, std::string* error) {
    std::string parseError;
    std::optional<Json> doc = engine::json::parse(json, &parseError);
    if (!doc) {
        if (error) *error = parseError;
        return std::nullopt;
    }
    auto fail = [&](std::string reason) -> std::optional<SoundTable> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (!doc->is_object()) return fail("the table must be an object");
    SoundTable table;

    const Json* list = engine::json::getObject(*doc, "SoundList");
    if (!list) return fail("SoundList: must be an object of sound names");
    for (const auto& [name, file] : list->items()) {
        if (!file.is_string() || file.get<std::string>().empty())
            return fail("SoundList." + name + ": must be a file name");
        table.sounds_[name] = file.get<std::string>();
    }

    const Json* bind = engine::json::getObject(*doc, "UIBind");
    if (!bind) return fail("UIBind: must be an object of screens");
    for (const auto& [screen, row] : bind->items()) {
        std::string value;
        if (screen == "default") {
            // readValue() has already written the reason, so this returns without fail().
            if (!readValue(row, "UIBind.default", value, error)) return std::nullopt;
            table.fallback_ = value;
            continue;
        }
        if (!row.is_object()) return fail("UIBind." + screen + ": must be an object of callbacks");
        // Made even for an empty object; such a row has no default of its own, and uiSound() goes
        // on to the global one.
        Row& out = table.rows_[screen];
        for (const auto& [key, entry] : row.items()) {
            if (!readValue(entry, "UIBind." + screen + "." + key, value, error)) return std::nullopt;
            if (key == "default") {
                out.fallback = value;
            } else {
                out.entries[key] = value;
            }
        }
    }
    return table;
}

std::optional<std::string> SoundTable::fileOf(const std::string& name) const {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> SoundTable::uiSound(const std::string& screen, const std::string& key) const {
    auto row = rows_.find(screen);
    if (row != rows_.end()) {
        auto entry = row->second.entries.find(key);
        // A stored silence counts as found: an entry of 0 ends the search here with "", even when
        // the row's default names a file.
        if (entry != row->second.entries.end()) return entry->second;
        if (row->second.fallback) return row->second.fallback;
    }
    return fallback_;
}

}  // namespace audio
