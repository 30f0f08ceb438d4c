#pragma once
// Where the design files come from: the game's search roots, or a folder
// (the shipped res/ or a test fixture) holding the same data/ tree.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace staticData {

// Reads files by their name below the resource folder ("data/ITEM.json").
struct FileSource {
    // The file's text; nothing when it is missing or unreadable.
    std::function<std::optional<std::string>(const std::string& relative)> read;
    // Whether the file exists (no read, no console line when it does not).
    std::function<bool(const std::string& relative)> exists;
};

// The name a file has in findings: as it lies in the game's tree ("res/data/ITEM.json").
std::string fileLabel(std::string_view relative);

// Files through the engine's search roots.
FileSource searchRootFiles();
// Files below a folder laid out like res/.
FileSource folderFiles(std::string folder);

}  // namespace staticData
