// The update server's answers: a manifest or version file either reads or is
// refused with a reason, and every asset path a manifest brings stays inside
// the download folder.

#include "engine/updater/Manifest.h"

#include <filesystem>

#include "FuzzSupport.h"

namespace {

// Judged apart from the updater's own check: the path taken as written below a
// folder, made lexically normal, still lies below that folder.
bool staysInside(const std::string& relative) {
    const std::filesystem::path root("/download");
    const std::filesystem::path joined = (root / relative).lexically_normal();
    const std::filesystem::path back = joined.lexically_relative(root);
    return !relative.empty() && relative.front() != '/' && !back.empty() && *back.begin() != ".." &&
           *back.begin() != "." && back.string().find('\\') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::silence(), true);
    (void)quiet;
    const std::string_view text = fuzz::text(data, size);
    std::string error;
    if (std::optional<engine::Manifest> manifest = engine::parseManifest(text, &error)) {
        if (manifest->assets.size() > engine::kManifestMaxAssets) fuzz::fault("a manifest over its bound");
        for (const auto& [path, asset] : manifest->assets) {
            if (!staysInside(path)) {
                std::fprintf(stderr, "path: %s\n", path.c_str());
                fuzz::fault("an asset path leaves the download folder");
            }
            if (asset.sha256.size() != 64) fuzz::fault("an asset without its digest");
        }
    } else if (error.empty()) {
        fuzz::fault("a manifest was refused without a reason");
    }
    error.clear();
    if (!engine::parseVersionFile(text, &error) && error.empty())
        fuzz::fault("a version file refused silently");
    return 0;
}
