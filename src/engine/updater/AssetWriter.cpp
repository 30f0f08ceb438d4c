/*
 * Checks a relative path and writes bytes below a root folder so that the file's final name
 * changes only by a rename. writeAssetFile checks the path's text first, then has the folders
 * walked and created one at a time, then fills, syncs and closes a temporary file beside the
 * target before renaming it. Failures come back as false with a message in the optional error
 * string.
 */
#include "engine/updater/AssetWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// Makes each folder of parts below root, refusing any that is not a real folder,
// so that no link can lead the write outside root.
bool makeFolders(const fs::path& root, const fs::path& parts, fs::path& folder, std::string* error) {
    std::error_code ec;
    fs::create_directories(root, ec);
    if (!fs::is_directory(root, ec)) return fail(error, "download folder cannot be created");
    folder = root;
    for (const fs::path& part : parts) {
        folder /= part;
        // symlink_status describes the entry itself, so a link to a folder shows up as a link and
        // is refused below; status would follow it and report a folder.
        const fs::file_status status = fs::symlink_status(folder, ec);
        if (status.type() == fs::file_type::not_found) {
            // create_directory also answers false, with ec clear, when the folder has appeared
            // since the status call; only false with ec set is a failure.
            if (!fs::create_directory(folder, ec) && ec) return fail(error, "folder cannot be created");
        } else if (status.type() != fs::file_type::directory) {
            return fail(error, "a folder on the path is a link or a file");
        }
    }
    return true;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than it was given: if 4 of 10 go out, the next turn offers
        // the remaining 6.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

bool isSafeAssetPath(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    // The explicit length 3 keeps the NUL in the set; a plain C string would end before it.
    if (relative.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    size_t start = 0;
    // The bound is inclusive so that a trailing slash yields one more, empty part: in "a/" the
    // second turn starts at 2, the size, and the path is refused. For "a/b" start becomes 4 after
    // "b" and the loop ends.
    while (start <= relative.size()) {
        const size_t slash = std::min(relative.find('/', start), relative.size());
        const std::string_view part = relative.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

bool writeAssetFile(const fs::path& root, std::string_view relative, std::string_view bytes,
                    std::string* error) {
    if (!isSafeAssetPath(relative)) return fail(error, "path must stay inside the download folder");
    const fs::path path(relative);
    fs::path folder;
    if (!makeFolders(root, path.parent_path(), folder, error)) return false;
    const fs::path target = folder / path.filename();
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(target, ec)))
        return fail(error, "a folder is in the file's place");

    // Together with the process id this gives concurrent writers of the same file different
    // temporary names.
    static std::atomic<unsigned> counter{0};
    const fs::path temp = folder / ("." + path.filename().string() + ".part-" + std::to_string(::getpid()) +
                                    "-" + std::to_string(counter++));
    // O_EXCL|O_NOFOLLOW: never write through something that was already there.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, std::string("cannot create a temporary file: ") + std::strerror(errno));
    // Synced before the rename, so that the final name does not come to stand for content that has
    // not reached the disk.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // rename replaces a link in the file's place rather than writing through it.
    if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
        // Read before unlink, which may set errno itself.
        const std::string why = std::strerror(errno);
        ::unlink(temp.c_str());
        return fail(error, "cannot write the file: " + why);
    }
    return true;
}

}  // namespace engine
