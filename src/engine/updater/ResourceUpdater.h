#pragma once
// Brings the game's resources up to a newer version announced by a server: reads
// the local manifest, compares versions, downloads each changed file into the
// download folder after checking its size and SHA-256, and reports progress.
// Runs on the loop thread; the transport is given, so tests feed the bytes.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/HttpTypes.h"

namespace engine {

// What an update step reports, in the order a run meets them.
enum class UpdateEventKind {
    NoLocalManifest,  // the local manifest is missing or unreadable; nothing is attempted
    ManifestFailed,   // the remote version file or manifest could not be fetched or parsed
    NewVersionFound,  // a check found a newer remote version
    AlreadyUpToDate,  // the remote version is not newer; nothing to download
    Progress,         // one more file landed
    AssetFailed,      // a file could not be fetched, verified or written; the update stops there
    Finished,         // every changed file landed and the new manifest is in place
};

// One report to the listener.
struct UpdateEvent {
    UpdateEventKind kind;
    // How far the update is, 0 to 100, by bytes of the changed files (Progress, Finished).
    double percent = 0;
    // The file concerned (Progress, AssetFailed).
    std::string asset;
    // Why it failed (the failure kinds).
    std::string message;
};

// The download folder below a writable path, joined with a separator whether or
// not the path ends in one.
std::string downloadFolderUnder(std::string_view writablePath);

namespace detail {
// The updater's state, kept alive by pending transfers' completions.
struct UpdaterState;
}  // namespace detail

class ResourceUpdater {
public:
    // Fetches a URL and calls done exactly once with the result, on the loop thread.
    using Fetch = std::function<void(const std::string& url, HttpCompletion done)>;
    // Told of every event, on the loop thread.
    using Listener = std::function<void(const UpdateEvent&)>;

    // Loads the local manifest: the one a finished update left in the download
    // folder under manifestName, else manifestName below the search roots.
    ResourceUpdater(std::string manifestName, std::string downloadFolder, Fetch fetch);
    // Completions of transfers still running are ignored afterwards.
    ~ResourceUpdater();
    ResourceUpdater(const ResourceUpdater&) = delete;
    ResourceUpdater& operator=(const ResourceUpdater&) = delete;

    // Receives every event; it may destroy the updater.
    void setListener(Listener listener);

    // Whether a usable local manifest was found; without one no step starts.
    bool localManifestLoaded() const;
    // Why the local manifest could not be used; empty when it was.
    const std::string& localManifestError() const;
    // The local resource version; empty without a manifest.
    const std::string& localVersion() const;
    // Where downloaded files and the saved manifest go.
    const std::string& downloadFolder() const;

    // Asks the remote version file whether a newer version exists (NewVersionFound
    // or AlreadyUpToDate). Ignored while a step runs.
    void checkUpdate();
    // Fetches the remote manifest and downloads the changed files. Ignored while a step runs.
    void update();
    // Whether a check or an update is running.
    bool busy() const;

private:
    std::shared_ptr<detail::UpdaterState> state_;
};

}  // namespace engine
