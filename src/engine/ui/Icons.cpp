/*
 * Resolves design keys to icon texture names from an icon set and an icon map held in one
 * process-wide state. The availability check only looks for the set's file, set() opens it at most
 * once, and map() reads the map once; results are cached, failures included. install() swaps both
 * and clears these caches, so the next use starts over.
 */
#include "engine/ui/Icons.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/Theme.h"

namespace engine::ui::icons {
namespace {

struct State {
    std::shared_ptr<const IconSet> set;
    bool setTried = false;
    std::optional<bool> present;
    std::shared_ptr<const IconMap> map;
};

State& state() {
    static State s;
    return s;
}

void sayMissing(const std::string& why) {
    static bool said = false;
    if (said) return;
    said = true;
    log::warn("icons: " + why + "; drawing the plain looks (run tools/setup to install the icon set)");
}

}  // namespace

std::string installedSetPath() {
#ifdef WH_ICON_SET_PATH
    // An empty configured path counts as none and falls through to the resource root.
    if (std::string configured = WH_ICON_SET_PATH; !configured.empty()) return configured;
#endif
    return FileSystem::instance().resourceRoot() +
           "/build/icons/node_modules/@iconify-json/game-icons/icons.json";
}

std::string setPath() {
    if (const char* env = std::getenv("WH_ICON_SET"); env && *env) return env;
    return installedSetPath();
}

bool available() {
    State& s = state();
    if (s.set) return true;
    if (!s.present) {
        std::error_code ec;
        // The error_code overload makes an unreadable path answer false instead of throwing.
        s.present = std::filesystem::is_regular_file(setPath(), ec);
        if (!*s.present) sayMissing("no icon set at " + setPath());
    }
    // A file that exists but failed to open counts as unavailable from then on, so textureOr()
    // goes back to fallbacks.
    return *s.present && !(s.setTried && !s.set);
}

const IconSet* set() {
    State& s = state();
    if (s.set || s.setTried || !available()) return s.set.get();
    // Marked before opening, so a broken file is tried once and not on every call.
    s.setTried = true;
    std::string error;
    s.set = IconSet::open(setPath(), &error);
    if (!s.set) sayMissing(error);
    return s.set.get();
}

const IconMap& map() {
    State& s = state();
    if (!s.map) {
        std::optional<IconMap> parsed;
        const FileSystem& files = FileSystem::instance();
        const std::string name = "icons/ICON_MAP.json";
        // A tree without a map (a test's own resources) simply draws no icons.
        if (auto text = files.exists(name) ? files.readText(name) : std::nullopt) {
            // Colour names are the shipped theme's, whichever theme is installed.
            std::optional<Theme> shipped;
            if (auto themeText = files.exists("theme.json") ? files.readText("theme.json") : std::nullopt)
                shipped = Theme::parse(*themeText, "theme.json", nullptr);
            // Answers no colour when the shipped theme is absent or does not parse.
            auto palette = [&](const std::string& c) {
                return shipped ? shipped->paletteColor(c) : std::nullopt;
            };
            std::string error;
            parsed = IconMap::parse(*text, name, palette, &error);
            if (!parsed) log::error(error);
        }
        // An empty map is stored on failure too, which keeps later calls from reading the file
        // again.
        s.map = std::make_shared<const IconMap>(parsed ? std::move(*parsed) : IconMap());
    }
    return *s.map;
}

std::string textureOr(std::string_view section, const std::string& key, const std::string& fallback) {
    // Availability comes first, so the map is not read when there is no set. Section "a", key "b"
    // and fallback "c" give "icon:a/b|c"; an empty fallback gives "icon:a/b".
    if (!available() || !map().find(section, key)) return fallback;
    std::string name = std::string(kTexturePrefix) + std::string(section) + "/" + key;
    return fallback.empty() ? name : name + "|" + fallback;
}

void install(std::shared_ptr<const IconSet> set, std::shared_ptr<const IconMap> map) {
    State& s = state();
    s.set = std::move(set);
    // A given set counts as already tried; null clears the flag so that set() opens the file
    // again.
    s.setTried = s.set != nullptr;
    s.present.reset();
    s.map = std::move(map);
    // Comes last, once the new set and map are in place.
    theme().forgetResolved();
}

}  // namespace engine::ui::icons
