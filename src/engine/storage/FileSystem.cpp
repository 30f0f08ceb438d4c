/*
 * Finds and reads files by relative name below an ordered list of search roots, themselves joined
 * to a resource root. Lookups go through fullPath, which checks the name before touching the disk;
 * readText adds the reading and the log lines. readFile works apart from this and opens the path
 * it is given.
 */
#include "engine/storage/FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// File names come from data files too: only plain relative names below a root are looked up.
bool isSafeRelativeName(const std::string& name) {
    // C file functions stop at a null character, so a name containing one would open a different
    // file from the one checked.
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    const fs::path path(name);
    if (path.has_root_path()) return false;
    // Compares whole path parts: "a..b" passes, while "a/../b" is refused even though it would end
    // up below the root.
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

bool isRegularFile(const fs::path& path) {
    std::error_code ec;
    // The error_code overload returns false on a failure such as a denied folder, where the other
    // one would throw.
    return fs::is_regular_file(path, ec);
}

// The folders a lookup tried, for the not-found line.
std::string searchedFolders(const std::string& resourceRoot, const std::vector<std::string>& roots) {
    std::string folders;
    for (const std::string& root : roots) {
        if (!folders.empty()) folders += ", ";
        folders += (fs::path(resourceRoot) / root).lexically_normal().string();
    }
    return folders.empty() ? "no search roots" : folders;
}

}  // namespace

FileSystem& FileSystem::instance() {
    static FileSystem fileSystem;
    return fileSystem;
}

FileSystem::FileSystem() : root_(WH_RESOURCE_ROOT), roots_{"src/", "res/"} {}

void FileSystem::setResourceRoot(std::string root) {
    root_ = std::move(root);
}

void FileSystem::addSearchRoot(std::string root) {
    // A root already listed keeps its place, and place decides which root is searched first.
    if (std::find(roots_.begin(), roots_.end(), root) == roots_.end()) roots_.push_back(std::move(root));
}

void FileSystem::clearSearchRoots() {
    // Also drops the two roots set by the constructor; until one is added, lookups find nothing.
    roots_.clear();
}

std::optional<std::string> FileSystem::fullPath(const std::string& relative) const {
    if (!isSafeRelativeName(relative)) {
        log::error("file name refused, it must stay below the search roots: \"" + relative + "\"");
        return std::nullopt;
    }
    // The first match wins: with the initial roots, a file in both src/ and res/ is taken from
    // src/.
    for (const std::string& root : roots_) {
        // An absolute search root replaces the resource root in the join.
        fs::path candidate = fs::path(root_) / root / relative;
        if (isRegularFile(candidate)) return candidate.lexically_normal().string();
    }
    return std::nullopt;
}

bool FileSystem::exists(const std::string& relative) const {
    // A missing file is silent here, but a refused name still logs an error through fullPath.
    return fullPath(relative).has_value();
}

std::optional<std::string> FileSystem::readText(const std::string& relative) const {
    std::optional<std::string> path = fullPath(relative);
    if (!path) {
        // A refused name was already reported by fullPath.
        if (isSafeRelativeName(relative)) {
            log::error("file not found: \"" + relative + "\" (searched " + searchedFolders(root_, roots_) +
                       ")");
        }
        return std::nullopt;
    }
    std::optional<std::string> text = readFile(*path);
    // Reached when the file was found but opening or reading it failed, for example because it was
    // removed in between.
    if (!text) log::error("file cannot be read: \"" + *path + "\"");
    return text;
}

// An empty file gives an empty string, not nullopt. Binary mode keeps line endings as stored.
std::optional<std::string> readFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string text;
    char buffer[16384];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    // fread returns 0 at the end and on an error alike, so this tells them apart, and it must be
    // asked before fclose. Text read before an error is dropped.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return text;
}

}  // namespace engine
