#pragma once
// Writing downloaded files below the download folder, and only there: paths
// from a manifest are outside input, so each one is checked before it is used.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Whether a manifest path is a plain relative path: non-empty parts separated by
// '/', none of them "." or "..", no backslash, colon or NUL, not absolute.
bool isSafeAssetPath(std::string_view relative);

// Writes bytes to root/relative through a temporary file renamed into place, so a
// reader sees the old file or the new one, never a part. Folders on the way are
// created; one that exists as a symbolic link or a file is refused. False, with
// the reason in error, when nothing was written.
bool writeAssetFile(const std::filesystem::path& root, std::string_view relative, std::string_view bytes,
                    std::string* error);

}  // namespace engine
