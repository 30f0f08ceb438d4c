/*
 * Appends diary entries to the save as key, clock copy and arguments, and builds their wording
 * only when it is needed. Printing a new entry and listing a day both go through the same text
 * builder, which looks up the template, resolves the arguments and fills them in.
 */
#include "app/controllers/memory/Memory.h"

#include <cmath>

#include "app/controllers/memory/Markup.h"
#include "app/controllers/player/Start.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/staticData/TextFormat.h"
#include "app/util/lang.h"
#include "engine/base/Log.h"

namespace ctr::memory {

namespace {

// An argument as shown now: names in the current language, plain texts as recorded.
std::string argText(const mdl::MemoryArg& arg) {
    if (const auto* text = std::get_if<lang::LangText>(&arg)) return lang::get(*text);
    if (const auto* text = std::get_if<std::string>(&arg)) return *text;
    return staticData::numberText(std::get<double>(arg));
}

std::string uiText(std::string_view key) {
    return staticData::ui().get(key, lang::current());
}

}  // namespace

std::optional<std::string> entryText(const mdl::MemoryEntry& entry) {
    const lang::LangText* templ = staticData::get().memory.find(entry.key);
    if (!templ) return std::nullopt;
    std::string text = lang::get(*templ);
    // An empty translation is treated like a missing template, so callers have one case to handle.
    if (text.empty()) return std::nullopt;
    std::vector<std::string> args;
    args.reserve(entry.args.size());
    // Only the arguments are made safe; markup in the template itself stays active.
    for (const mdl::MemoryArg& arg : entry.args) args.push_back(markupSafe(argText(arg)));
    // Placeholders are read whole (%s10 is argument 10, never %s1 and a "0").
    return staticData::fillNumbered(text, args);
}

void record(mdl::GameSave& save, const std::string& key, std::vector<mdl::MemoryArg> args) {
    // Stored before the text is looked up, so an entry without a template still stays in the save
    // and can appear once the current language has one.
    save.memory.push_back(mdl::MemoryEntry{key, save.time, std::move(args)});
    if (std::optional<std::string> text = entryText(save.memory.back())) {
        player::print(*text);
    } else {
        engine::log::warn("not find memory key " + key);
    }
}

void record(const std::string& key, std::vector<mdl::MemoryArg> args) {
    record(mdl::current(), key, std::move(args));
}

std::vector<std::string> getMemory(const mdl::GameSave& save, int day) {
    std::vector<std::string> lines;
    for (const mdl::MemoryEntry& entry : save.memory) {
        if (entry.time.day != day) continue;
        std::optional<std::string> text = entryText(entry);
        // Skipped whole, so no time header is left standing without its text.
        if (!text) continue;
        // The hour is rounded down: an entry made at 13.75 is listed under hour 13.
        lines.push_back(" " + std::to_string(entry.time.day) + uiText("dayDesc") + " " +
                        staticData::numberText(std::floor(entry.time.hour)) + uiText("hourDesc") + " " +
                        uiText(entry.time.season));
        lines.push_back("       " + *text);
        lines.emplace_back();
    }
    return lines;
}

std::vector<std::string> getMemory(int day) {
    return getMemory(mdl::current(), day);
}

}  // namespace ctr::memory
