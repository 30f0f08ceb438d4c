#pragma once
// The resource manifest: which version the resources are, where newer ones are
// announced, and the size and SHA-256 of every file an update may bring.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One downloadable file, named by its path relative to the download folder.
struct ManifestAsset {
    uint64_t size = 0;
    std::string sha256;  // 64 lower-case hex digits
};

// The parsed manifest. Every URL is https (plain http only to the loopback host).
struct Manifest {
    std::string version;
    // Where the assets live: an asset's URL is this, a slash and its path.
    std::string assetBaseUrl;
    // The full manifest of the newest version, and the small file naming only its version.
    std::string manifestUrl;
    std::string versionUrl;
    std::map<std::string, ManifestAsset> assets;
};

// Bounds on what a manifest may hold: well above the game's few hundred files,
// well below what would stall the start-up that reads the saved copy.
inline constexpr size_t kManifestMaxBytes = 4 * 1024 * 1024;
inline constexpr size_t kManifestMaxAssets = 20000;
inline constexpr size_t kManifestMaxPathBytes = 255;

// Parses manifest text; on failure answers nothing and, when error is given,
// says which field is wrong and why (e.g. `assets["a.png"].size: must be ...`).
std::optional<Manifest> parseManifest(std::string_view text, std::string* error = nullptr);

// The version named by a remote version file (an object with a "version" text).
std::optional<std::string> parseVersionFile(std::string_view text, std::string* error = nullptr);

}  // namespace engine
