#pragma once
// Read access to the game's files: names relative to the search roots ("src/"
// then "res/") below the resource root the program was installed with.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileSystem {
public:
    static FileSystem& instance();

    // The folder that holds the search roots; defaults to the build's resource root.
    void setResourceRoot(std::string root);
    const std::string& resourceRoot() const { return root_; }
    // Appends a root (relative to the resource root, or absolute) to the search order.
    void addSearchRoot(std::string root);
    const std::vector<std::string>& searchRoots() const { return roots_; }
    void clearSearchRoots();

    // Full path of the first root holding the file, or nothing.
    std::optional<std::string> fullPath(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    // Contents of the file; a missing or unreadable file is one console line
    // naming the path, and nothing.
    std::optional<std::string> readText(const std::string& relative) const;

private:
    FileSystem();
    std::string root_;
    std::vector<std::string> roots_;
};

// Reads any file by its full path; nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

}  // namespace engine
