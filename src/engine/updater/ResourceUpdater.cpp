/*
 * Compares the local manifest with a remote one and downloads the files whose SHA-256 is new or
 * different. checkUpdate fetches only the small version file; update fetches the full manifest,
 * lists the files to bring and fetches them one after another, saving the manifest last. Both work
 * on one shared UpdaterState, which completions reach through a weak pointer, so destroying the
 * ResourceUpdater ends the chain. Results go to the listener as events, and are dropped if none is
 * set. No lock guards the state, so calls and completions must not overlap on different threads.
 */
#include "engine/updater/ResourceUpdater.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/storage/FileSystem.h"
#include "engine/updater/AssetWriter.h"
#include "engine/updater/Manifest.h"
#include "engine/updater/Sha256.h"
#include "engine/updater/Version.h"

namespace engine {

namespace fs = std::filesystem;

std::string downloadFolderUnder(std::string_view writablePath) {
    return (fs::path(writablePath) / "download").string();
}

namespace {

// The asset's URL: the package URL, one slash, and the path with every byte
// outside the unreserved set percent-encoded.
std::string assetUrl(std::string_view assetBaseUrl, std::string_view path) {
    std::string url(assetBaseUrl);
    if (!url.ends_with('/')) url += '/';
    static constexpr char kHex[] = "0123456789ABCDEF";
    // The unsigned type keeps both kHex indexes within 0 to 15 for bytes above 127. A space, 0x20,
    // becomes "%20"; slashes stay, since they separate the path's folders.
    for (unsigned char c : path) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (alnum || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

struct PendingAsset {
    std::string path;
    ManifestAsset expected;
};

}  // namespace

namespace detail {

// Must be owned by a shared_ptr, as weak_from_this depends on it. The state can outlive its
// ResourceUpdater for a while, when a running call or completion still holds it, so destroyed is
// tested in addition to the weak pointer.
struct UpdaterState : std::enable_shared_from_this<UpdaterState> {
    std::string manifestName;
    fs::path downloadRoot;
    std::string downloadFolder;
    ResourceUpdater::Fetch fetch;
    ResourceUpdater::Listener listener;

    std::optional<Manifest> local;
    std::string localError;
    // Stays empty; localVersion answers a reference and needs a string that lives as long as the
    // state.
    std::string emptyVersion;

    bool running = false;
    bool destroyed = false;
    // Counts steps, so that a stray late completion of an earlier step is not taken for this one's.
    uint64_t step = 0;

    // The update in progress.
    Manifest remote;
    // The manifest exactly as received, which finish writes to disk instead of rebuilding the
    // JSON.
    std::string remoteText;
    std::vector<PendingAsset> pending;
    // Index in pending of the file being fetched; those before it are already written.
    size_t next = 0;
    uint64_t totalBytes = 0;
    uint64_t doneBytes = 0;
    // True while the loop in downloadNext is on the stack; pumpAgain then asks that loop for
    // another turn.
    bool pumping = false;
    bool pumpAgain = false;

    void loadLocal() {
        // A saved manifest that does not parse is passed over for the shipped one.
        if (std::optional<std::string> saved = readFile((downloadRoot / manifestName).string())) {
            local = parseManifest(*saved);
            if (local) return;
        }
        // A build may ship without a manifest: that is no error worth a console line.
        const FileSystem& files = FileSystem::instance();
        std::optional<std::string> shipped =
            files.exists(manifestName) ? files.readText(manifestName) : std::nullopt;
        if (!shipped) {
            localError = "local manifest \"" + manifestName + "\" not found";
            return;
        }
        local = parseManifest(*shipped, &localError);
        if (!local) localError = "local manifest \"" + manifestName + "\": " + localError;
    }

    // Tells the listener; false when it destroyed the updater, so the caller stops.
    bool emit(UpdateEvent event) {
        if (listener) {
            // The copy keeps the function alive while it runs, even if it replaces the listener or
            // destroys the updater, which clears it.
            ResourceUpdater::Listener copy = listener;
            copy(event);
        }
        return !destroyed;
    }

    void end(UpdateEvent event) {
        // Cleared before the listener is told, so that it can start the next run from inside the
        // event, for example call update() on NewVersionFound.
        running = false;
        emit(std::move(event));
    }

    // Starts a transfer whose completion reaches this state only while it lives.
    void request(const std::string& url, std::function<void(UpdaterState&, HttpResult)> then) {
        // The step is captured by value: a completion from run 3 that arrives during run 4 is
        // dropped. The number rises once per run, not per request, so completions within one run
        // are told apart by the index given to assetArrived.
        fetch(url, [weak = weak_from_this(), step = step, then = std::move(then)](HttpResult result) {
            auto self = weak.lock();
            if (self && !self->destroyed && self->running && self->step == step)
                then(*self, std::move(result));
        });
    }

    bool start() {
        // A call during a run is refused without an event; a missing local manifest is refused
        // with one.
        if (running) return false;
        if (!local) {
            emit({UpdateEventKind::NoLocalManifest, 0, "", localError});
            return false;
        }
        running = true;
        ++step;
        return true;
    }

    void versionArrived(HttpResult result) {
        if (!result.ok)
            return end({UpdateEventKind::ManifestFailed, 0, "", "version file: " + result.message});
        std::string error;
        std::optional<std::string> version = parseVersionFile(result.body, &error);
        if (!version) return end({UpdateEventKind::ManifestFailed, 0, "", "version file: " + error});
        // local is known to be set here, because start refuses to run without it.
        const bool newer = compareVersions(*version, local->version) > 0;
        end({newer ? UpdateEventKind::NewVersionFound : UpdateEventKind::AlreadyUpToDate, 0, "", ""});
    }

    void manifestArrived(HttpResult result) {
        if (!result.ok) return end({UpdateEventKind::ManifestFailed, 0, "", "manifest: " + result.message});
        std::string error;
        std::optional<Manifest> parsed = parseManifest(result.body, &error);
        if (!parsed) return end({UpdateEventKind::ManifestFailed, 0, "", "manifest: " + error});
        // An older remote version ends here as well, so an update does not step back.
        if (compareVersions(parsed->version, local->version) <= 0) {
            return end({UpdateEventKind::AlreadyUpToDate, 0, "", ""});
        }
        remote = std::move(*parsed);
        remoteText = std::move(result.body);
        pending.clear();
        next = 0;
        totalBytes = doneBytes = 0;
        for (const auto& [path, asset] : remote.assets) {
            auto known = local->assets.find(path);
            // The comparison is with the local manifest, not with the files on disk. Files brought
            // by an interrupted run are therefore fetched again, since the old manifest is still
            // the local one.
            if (known != local->assets.end() && known->second.sha256 == asset.sha256) continue;
            pending.push_back({path, asset});
            totalBytes += asset.size;
        }
        // With nothing pending this goes straight to finish, which still saves the new manifest.
        downloadNext();
    }

    // Fetches the next file. A fetch that completes at once calls back into
    // here; that turn is taken by the loop below instead of by recursion.
    void downloadNext() {
        if (pumping) {
            pumpAgain = true;
            return;
        }
        pumping = true;
        // With two files and a fetch that completes at once, request runs assetArrived(0), whose
        // downloadNext only sets pumpAgain; the second turn does the same for file 1, and the
        // third finds next equal to 2 and finishes. The stack stays flat however many files there
        // are. With a fetch that completes later, the loop ends after one turn and assetArrived
        // enters it anew.
        do {
            pumpAgain = false;
            if (next == pending.size()) {
                finish();
                break;
            }
            request(
                assetUrl(remote.assetBaseUrl, pending[next].path),
                [index = next](UpdaterState& self, HttpResult result) { self.assetArrived(index, result); });
        } while (pumpAgain && running && !destroyed);
        pumping = false;
    }

    void assetArrived(size_t index, const HttpResult& result) {
        if (index != next) return;  // a second completion of a finished transfer
        const PendingAsset& asset = pending[index];
        std::string error;
        if (!result.ok) {
            error = "download failed: " + result.message;
        } else if (result.body.size() != asset.expected.size) {
            // The size is compared before hashing: it is cheaper and gives a more telling message
            // for a truncated body.
            error = "size is " + std::to_string(result.body.size()) + " bytes, the manifest says " +
                    std::to_string(asset.expected.size);
        } else if (sha256Hex(result.body) != asset.expected.sha256) {
            error = "SHA-256 does not match the manifest";
        } else {
            // The answer can be ignored because writeAssetFile leaves a non-empty message whenever
            // it fails, and the test below looks at error alone.
            writeAssetFile(downloadRoot, asset.path, result.body, &error);
        }
        if (!error.empty()) return end({UpdateEventKind::AssetFailed, percent(), asset.path, error});
        ++next;
        doneBytes += asset.expected.size;
        // running is still true during Progress, so a listener calling update() here is refused;
        // one that destroys the updater stops the chain.
        if (!emit({UpdateEventKind::Progress, percent(), asset.path, ""})) return;
        downloadNext();
    }

    double percent() const {
        // Weighted by bytes: with files of 300 and 100 bytes the first brings 75 and the second
        // 100. When all pending files are empty the count is used instead, so 1 of 4 gives 25, and
        // no division by zero can occur.
        if (totalBytes > 0) return 100.0 * static_cast<double>(doneBytes) / static_cast<double>(totalBytes);
        return pending.empty() ? 100.0
                               : 100.0 * static_cast<double>(next) / static_cast<double>(pending.size());
    }

    // Every file is in place: the new manifest goes last, so that an interrupted
    // update is retried from the old version next time.
    void finish() {
        std::string error;
        if (!writeAssetFile(downloadRoot, manifestName, remoteText, &error)) {
            return end({UpdateEventKind::AssetFailed, percent(), manifestName, error});
        }
        // Taken over in memory too, so localVersion and later checks use the new version without
        // reading the file again.
        local = std::move(remote);
        end({UpdateEventKind::Finished, 100.0, "", ""});
    }
};

}  // namespace detail

ResourceUpdater::ResourceUpdater(std::string manifestName, std::string downloadFolder, Fetch fetch)
    : state_(std::make_shared<detail::UpdaterState>()) {
    state_->manifestName = std::move(manifestName);
    // Copied before the next line moves the string away.
    state_->downloadRoot = downloadFolder;
    state_->downloadFolder = std::move(downloadFolder);
    state_->fetch = std::move(fetch);
    // Comes last because it reads manifestName and downloadRoot.
    state_->loadLocal();
}

ResourceUpdater::~ResourceUpdater() {
    // emit reads this flag after the listener returns, which is how a caller further up learns
    // that it must stop.
    state_->destroyed = true;
    state_->listener = nullptr;
}

void ResourceUpdater::setListener(Listener listener) {
    state_->listener = std::move(listener);
}

bool ResourceUpdater::localManifestLoaded() const {
    return state_->local.has_value();
}
const std::string& ResourceUpdater::localManifestError() const {
    return state_->localError;
}
const std::string& ResourceUpdater::localVersion() const {
    return state_->local ? state_->local->version : state_->emptyVersion;
}
const std::string& ResourceUpdater::downloadFolder() const {
    return state_->downloadFolder;
}
bool ResourceUpdater::busy() const {
    return state_->running;
}

void ResourceUpdater::checkUpdate() {
    // Held so that a listener destroying the updater leaves the state valid until we return.
    std::shared_ptr<detail::UpdaterState> state = state_;
    if (!state->start()) return;
    // The callback receives the state as an argument instead of capturing it, so a waiting fetch
    // does not keep the state alive.
    state->request(state->local->versionUrl, [](detail::UpdaterState& self, HttpResult result) {
        self.versionArrived(std::move(result));
    });
}

void ResourceUpdater::update() {
    // Held for the same reason as in checkUpdate: if fetch completes at once, the whole update and
    // its events run inside request.
    std::shared_ptr<detail::UpdaterState> state = state_;
    if (!state->start()) return;
    state->request(state->local->manifestUrl, [](detail::UpdaterState& self, HttpResult result) {
        self.manifestArrived(std::move(result));
    });
}

}  // namespace engine
