/*
 * Walks a folder for JSON files, picks out those that are layouts and builds each one through
 * load, gathering the faults as text. Files that are not layouts are passed over, unless they look
 * like a layout that lost its marker or broke its syntax. The log is silenced for the length of
 * the walk.
 */
#include "engine/layout/LayoutScan.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Json.h"

namespace engine::layout {
namespace fs = std::filesystem;

namespace {

// Every .json file below the folder, by its path relative to it, in a stable order.
std::vector<std::string> jsonFilesBelow(const fs::path& folder) {
    // A missing folder gives an empty list, and an iteration error ends the walk with what was
    // found so far.
    std::vector<std::string> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // generic_string writes '/' on every platform, which dottedName relies on.
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path().lexically_relative(folder).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// "Dialog/ContinueDialog.json" -> "Dialog.ContinueDialog".
std::string dottedName(std::string relative) {
    // The extension test above guarantees the suffix: 26 characters become 21 here.
    relative.erase(relative.size() - std::string(".json").size());
    std::replace(relative.begin(), relative.end(), '/', '.');
    return relative;
}

}  // namespace

std::string ScanResult::report() const {
    std::string text;
    for (const auto& f : faults) text += f + "\n";
    return text;
}

ScanResult scanLayouts(const fs::path& folder, const std::string& label, const LoadContext& context) {
    ScanResult result;
    // Faults are collected; the console would only repeat them.
    log::setSink([](log::Level, std::string_view) {});
    for (const std::string& relative : jsonFilesBelow(folder)) {
        const std::string shown = label + "/" + relative;
        std::optional<std::string> text = readFile((folder / relative).string());
        std::string parseError;
        std::optional<json::Json> doc = text ? json::parse(*text, &parseError) : std::nullopt;
        if (!doc) {
            // Text that names the marker was meant to be a layout.
            if (!text || text->find("\"layout\"") != std::string::npos)
                result.faults.push_back(shown + ": " +
                                        (text ? "not valid JSON: " + parseError : "unreadable"));
            continue;
        }
        if (!doc->is_object()) continue;
        if (!doc->contains("layout")) {
            if (doc->contains("root"))
                result.faults.push_back(shown + ": holds a \"root\" but not \"layout\": 1");
            continue;
        }
        // Counted before the build, so a layout that fails to build is included.
        ++result.layouts;
        std::vector<std::string> errors;
        // load can return nothing without a message; this keeps such a failure from passing
        // unseen.
        if (!load(dottedName(relative), context, &errors) && errors.empty())
            errors.push_back(shown + ": not built");
        result.faults.insert(result.faults.end(), errors.begin(), errors.end());
    }
    // Any new way out of the loop must still reach this line, or the silent sink stays installed.
    log::setSink({});
    return result;
}

}  // namespace engine::layout
