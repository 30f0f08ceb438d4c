/*
 * Holds the one settings record in place and moves it between memory and the key-value store.
 * setup() comes first, as it installs a fresh record and binds the language functions to it;
 * load() then applies the stored text or falls back to init(). Other code changes data() directly
 * and calls save(), while setSound() and setLanguage() also inform the audio or the screens.
 */
#include "app/models/romData/SettingsSave.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "app/models/gameData/SaveStore.h"
#include "app/models/romData/RomJson.h"
#include "app/util/audio.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "engine/base/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/KeyValueStore.h"

namespace mdr {

namespace {

// Created on first use and never null, because install() swaps a null for fresh defaults; data()
// relies on that.
std::shared_ptr<RomData>& dataSlot() {
    static std::shared_ptr<RomData> installed = std::make_shared<RomData>();
    return installed;
}

bool& multiLanguageSlot() {
    static bool on = config::IS_MULTI_LANGUAGE;
    return on;
}

bool isLanguage(const std::string& code) {
    return std::find(std::begin(lang::kLanguages), std::end(lang::kLanguages), code) !=
           std::end(lang::kLanguages);
}

// Keeps an unreadable stored text apart, so that the next save cannot destroy it.
void keepUnreadable(const std::string& text, const std::string& why) {
    engine::log::error("settings save: the stored text cannot be read (" + why +
                       "); defaults apply, the text is kept under " + kUnreadableKey);
    engine::KeyValueStore* store = mdl::store();
    if (store && !store->set(kUnreadableKey, text)) {
        engine::log::error("settings save: the unreadable text could not be kept apart");
    }
}

}  // namespace

RomData& data() {
    return *dataSlot();
}

// References taken from data() earlier may dangle after this, so fetch the record anew instead of
// keeping it.
void install(std::shared_ptr<RomData> replacement) {
    dataSlot() = replacement ? std::move(replacement) : std::make_shared<RomData>();
}

bool isMultiLanguage() {
    return multiLanguageSlot();
}

void setMultiLanguage(bool on) {
    multiLanguageSlot() = on;
}

void setup(bool multiLanguage) {
    setMultiLanguage(multiLanguage);
    // A fresh record has no achievement maps; init() is what creates empty ones.
    install(nullptr);
    // Reads and switches go through whatever settings are in place at the time of the call.
    lang::bindSettings(
        {[] { return data().settings.lang; }, [](const std::string& code) { setLanguage(code); }});
}

void init() {
    // Works on the record in place: the portal and service records, the sent ids and the
    // `isClickMoreGame` fields keep their values.
    RomData& d = data();
    d.settings = Settings{};
    d.evaluate = Evaluate{};
    d.reward.clear();
    d.achievement.things.emplace();
    d.achievement.value.emplace();
    audio::enable(d.settings.sound);
}

bool load() {
    engine::KeyValueStore* store = mdl::store();
    const std::string text = store ? store->get(kStorageKey) : std::string();
    std::string error;
    std::optional<Json> decoded = text.empty() ? std::nullopt : engine::json::parse(text, &error);
    const bool readable = decoded && decoded->is_object();
    if (readable) {
        for (const std::string& problem : applyJson(*decoded, data())) {
            engine::log::warn("settings save: skipped " + problem);
        }
    } else {
        // The copy must be made before setLanguage() below, whose save() writes over the text
        // under kStorageKey. An empty text is the normal first start and is not reported; a text
        // such as [1] decodes but is "not a record".
        if (!text.empty()) keepUnreadable(text, decoded ? "not a record" : error);
        init();
    }
    // This also dispatches `onLanguage` and saves, so loading writes to the store when the
    // language cannot be chosen.
    if (!isMultiLanguage()) setLanguage("cn");
    audio::enable(data().settings.sound);
    return readable;
}

bool isHasSaveData() {
    engine::KeyValueStore* store = mdl::store();
    return store && !store->get(kStorageKey).empty();
}

bool save() {
    engine::KeyValueStore* store = mdl::store();
    if (!store) {
        engine::log::error("settings save: no storage; the settings were not written");
        return false;
    }
    return store->set(kStorageKey, engine::json::dump(toJson(data())));
}

void setSound(bool enable) {
    data().settings.sound = enable;
    audio::enable(enable);
    save();
    event::dispatch(event::onSound);
}

void setLanguage(const std::string& code) {
    // The check comes before any change, so a refused code causes no event and no write.
    if (!isLanguage(code)) {
        engine::log::error("settings: \"" + code + "\" is no language code; the language stays " +
                           data().settings.lang);
        return;
    }
    data().settings.lang = code;
    event::dispatch(event::onLanguage);
    save();
}

}  // namespace mdr
