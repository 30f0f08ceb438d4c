#pragma once
// A fresh folder under the system's temporary folder, removed with everything in
// it when the test ends.

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wh-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes a file below the folder, creating its parent folders.
    void write(const std::string& relative, const std::string& text) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // The text of a file below the folder; empty when it is missing.
    std::string read(const std::string& relative) const {
        std::ifstream in(path_ / relative, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool exists(const std::string& relative) const {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(path_ / relative, ec));
    }
    // Names of every entry below the folder, for "nothing else was written" checks.
    size_t entryCount() const {
        size_t n = 0;
        for (auto it = std::filesystem::recursive_directory_iterator(path_);
             it != std::filesystem::recursive_directory_iterator(); ++it) {
            ++n;
        }
        return n;
    }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
