/*
 * Runs ResourceUpdater against a real temporary folder and a fake server. The fixture points the
 * shared FileSystem at a bundled manifest of version 1.0.0, and serveNewVersion() offers 1.1.0
 * with one changed, one new and one unchanged file. The updater fetches through FakeServer, which
 * answers inside the call or keeps the completions until completeAll(). Tests then compare three
 * records: the events sent to the listener, the URLs requested and the files under
 * writable/download. Those that loop over cases clear these between turns.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Json.h"
#include "engine/updater/ResourceUpdater.h"
#include "engine/updater/Sha256.h"

namespace {

namespace fs = std::filesystem;
using engine::HttpResult;
using engine::ResourceUpdater;
using engine::UpdateEvent;
using engine::UpdateEventKind;
using engine::json::Json;
using testing_support::TempDir;

// The same relative name is used below res/ for the bundled manifest and below the download folder
// for the saved one.
const char* kManifestName = "manifests/project.manifest";
const char* kRemoteManifest = "https://cdn.example/project.manifest";
const char* kRemoteVersion = "https://cdn.example/version.manifest";
const char* kAssetBase = "https://cdn.example/v2";

// Manifest text for a version whose assets have the given contents.
std::string manifestText(const std::string& version, const std::map<std::string, std::string>& files) {
    Json assets = Json::object();
    for (const auto& [path, bytes] : files) {
        // Size and digest are computed from the given bytes, so a file served with the same bytes
        // matches its entry and other bytes do not.
        assets[path] = {{"size", bytes.size()}, {"sha256", engine::sha256Hex(bytes)}};
    }
    return engine::json::dump(Json{{"version", version},
                                   {"assetBaseUrl", kAssetBase},
                                   {"manifestUrl", kRemoteManifest},
                                   {"versionUrl", kRemoteVersion},
                                   {"assets", assets}});
}

// Answers fetches from a table of URLs, at once or when the test lets it.
class FakeServer {
public:
    // A later body for the same URL replaces the earlier one; serveNewVersion() uses this to swap
    // in bad files.
    void serve(const std::string& url, std::string body) { bodies_[url] = std::move(body); }
    // Read at each request, so it must be set before the request it should affect.
    bool deferred = false;

    // The function keeps a pointer to this server, which must outlive the updaters that hold it.
    // Assigning a new FakeServer to the fixture's member keeps the address but clears the bodies,
    // requests and waiting completions.
    ResourceUpdater::Fetch fetch() {
        return [this](const std::string& url, engine::HttpCompletion done) {
            // Recorded before the lookup, so a request for a URL that isn't served counts too.
            requested.push_back(url);
            HttpResult result;
            auto it = bodies_.find(url);
            if (it != bodies_.end()) {
                result.ok = true;
                result.status = 200;
                result.body = it->second;
            } else {
                result.status = 404;
                result.error = engine::HttpError::Status;
                result.message = "status 404";
            }
            if (deferred) {
                // The completion and the result are stored by value, because both locals are gone
                // by the time the queue is run.
                queue_.push_back([done = std::move(done), result] { done(result); });
            } else {
                done(result);
            }
        };
    }

    // Runs waiting completions in order, including those queued meanwhile.
    void completeAll() {
        while (!queue_.empty()) {
            // Taken off the queue before it runs, since the completion may start another fetch and
            // so push a new entry. The loop goes on until a completion leaves nothing behind.
            auto next = std::move(queue_.front());
            queue_.pop_front();
            next();
        }
    }

    std::vector<std::string> requested;

private:
    std::map<std::string, std::string> bodies_;
    std::deque<std::function<void()>> queue_;
};

class ResourceUpdaterTest : public ::testing::Test {
protected:
    // FileSystem is one instance for the whole process, so its roots are saved here and put back
    // in TearDown(); otherwise later tests would look in a deleted folder.
    void SetUp() override {
        auto& files = engine::FileSystem::instance();
        savedRoot_ = files.resourceRoot();
        savedRoots_ = files.searchRoots();
        files.setResourceRoot(dir.path().string());
        files.clearSearchRoots();
        files.addSearchRoot("res/");
        dir.write(std::string("res/") + kManifestName,
                  manifestText("1.0.0", {{"a.txt", "old a"}, {"c.txt", "same c"}}));
    }
    void TearDown() override {
        auto& files = engine::FileSystem::instance();
        files.setResourceRoot(savedRoot_);
        files.clearSearchRoots();
        // Added back in the saved order, as the list was cleared first.
        for (const auto& r : savedRoots_) files.addSearchRoot(r);
    }

    // Nothing exists at this path at the start: a test that needs the folder creates it, otherwise
    // the updater does.
    std::string downloadFolder() const {
        return engine::downloadFolderUnder((dir.path() / "writable").string());
    }

    // Each call builds a new updater that reads the local manifest afresh, so a second call stands
    // for the next run of the program. Its events go to the fixture's list.
    std::unique_ptr<ResourceUpdater> makeUpdater() {
        auto updater = std::make_unique<ResourceUpdater>(kManifestName, downloadFolder(), server.fetch());
        updater->setListener([this](const UpdateEvent& e) { events.push_back(e); });
        return updater;
    }

    // The remote version 1.1.0: a changed, a new (in a folder) and an unchanged file.
    void serveNewVersion(const std::map<std::string, std::string>& served = {}) {
        // Against the bundled 1.0.0, a.txt differs, "Sound/b wav.txt" is missing and c.txt has the
        // same bytes, so exactly two files need fetching.
        const std::map<std::string, std::string> files = {
            {"a.txt", "new a"}, {"Sound/b wav.txt", "new b"}, {"c.txt", "same c"}};
        server.serve(kRemoteManifest, manifestText("1.1.0", files));
        for (const auto& [path, bytes] : files) server.serve(assetUrl(path), bytes);
        // Runs after the right bodies are in place, so the given ones win. The manifest still
        // describes the right bytes, which makes each replaced file a mismatch.
        for (const auto& [path, bytes] : served) server.serve(assetUrl(path), bytes);
    }

    static std::string assetUrl(const std::string& path) {
        std::string url = std::string(kAssetBase) + "/" + path;
        // Encodes spaces only, which is enough for the names used here: "Sound/b wav.txt" becomes
        // "Sound/b%20wav.txt". The loop ends because the replacement contains no space.
        for (size_t at; (at = url.find(' ')) != std::string::npos;) url.replace(at, 1, "%20");
        return url;
    }

    std::vector<UpdateEventKind> kinds() const {
        std::vector<UpdateEventKind> out;
        for (const auto& e : events) out.push_back(e.kind);
        return out;
    }

    TempDir dir;
    FakeServer server;
    std::vector<UpdateEvent> events;

private:
    std::string savedRoot_;
    std::vector<std::string> savedRoots_;
};

TEST(DownloadFolderTest, JoinsWithOneSeparator) {
    EXPECT_EQ(engine::downloadFolderUnder("/data/wildhome"), "/data/wildhome/download");
    EXPECT_EQ(engine::downloadFolderUnder("/data/wildhome/"), "/data/wildhome/download");
}

TEST_F(ResourceUpdaterTest, MissingOrBrokenLocalManifestSkipsEverything) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file
        const char* error;
    };
    for (const Case& c :
         {Case{"missing", nullptr, "not found"}, Case{"broken", R"({"version":1})", "version:"}}) {
        SCOPED_TRACE(c.what);
        // Removes the file of SetUp() or of the previous case, so that a null text really means no
        // file.
        fs::remove(dir.path() / "res" / kManifestName);
        if (c.text) dir.write(std::string("res/") + kManifestName, c.text);
        events.clear();
        auto updater = makeUpdater();
        EXPECT_FALSE(updater->localManifestLoaded());
        EXPECT_NE(updater->localManifestError().find(c.error), std::string::npos)
            << updater->localManifestError();
        EXPECT_EQ(updater->localVersion(), "");
        updater->checkUpdate();
        updater->update();
        // One event for checkUpdate() and one for update(): each call reports the problem itself,
        // and neither sends a request.
        EXPECT_EQ(kinds(), (std::vector{UpdateEventKind::NoLocalManifest, UpdateEventKind::NoLocalManifest}));
        EXPECT_TRUE(server.requested.empty());
    }
}

TEST_F(ResourceUpdaterTest, CheckComparesTheRemoteVersion) {
    struct Case {
        const char* remote;  // nullptr: not served
        UpdateEventKind kind;
    };
    // The local version is 1.0.0. "1.0" counts as equal to it and "0.9.9" as older, so both are up
    // to date; a text without a version and a 404 are failures, not "no news".
    for (const Case& c : {Case{R"({"version":"1.0.1"})", UpdateEventKind::NewVersionFound},
                          Case{R"({"version":"1.0"})", UpdateEventKind::AlreadyUpToDate},
                          Case{R"({"version":"0.9.9"})", UpdateEventKind::AlreadyUpToDate},
                          Case{R"({"ver":"2"})", UpdateEventKind::ManifestFailed},
                          Case{nullptr, UpdateEventKind::ManifestFailed}}) {
        SCOPED_TRACE(c.remote ? c.remote : "not served");
        server = FakeServer();
        if (c.remote) server.serve(kRemoteVersion, c.remote);
        events.clear();
        auto updater = makeUpdater();
        ASSERT_TRUE(updater->localManifestLoaded()) << updater->localManifestError();
        updater->checkUpdate();
        EXPECT_EQ(kinds(), std::vector{c.kind});
        if (c.kind == UpdateEventKind::ManifestFailed) {
            EXPECT_FALSE(events[0].message.empty());
        }
        EXPECT_FALSE(updater->busy());
    }
}

TEST_F(ResourceUpdaterTest, ChangedFilesLandAtTheJoinedPathAndTheNewVersionSticks) {
    for (bool deferred : {false, true}) {
        SCOPED_TRACE(deferred ? "completions later" : "completions at once");
        // Without this the second turn would find the 1.1.0 saved by the first one and download
        // nothing.
        fs::remove_all(dir.path() / "writable");
        server = FakeServer();
        server.deferred = deferred;
        serveNewVersion();
        events.clear();
        {
            auto updater = makeUpdater();
            updater->update();
            // With answers at once the whole chain, from manifest to last file, runs inside
            // update(), so the updater is already idle here. With deferred answers only the
            // manifest has been requested.
            EXPECT_EQ(updater->busy(), deferred);
            server.completeAll();
            EXPECT_FALSE(updater->busy());
            EXPECT_EQ(updater->localVersion(), "1.1.0");
        }
        // Assets are requested in path order, and an upper-case "S" sorts before a lower-case "a".
        EXPECT_EQ(server.requested,
                  (std::vector<std::string>{kRemoteManifest, assetUrl("Sound/b wav.txt"), assetUrl("a.txt")}))
            << "the unchanged file is not fetched";
        EXPECT_EQ(kinds(), (std::vector{UpdateEventKind::Progress, UpdateEventKind::Progress,
                                        UpdateEventKind::Finished}));
        // Two files of five bytes each are fetched, so after the first one the progress is 50,
        // whether counted by files or by bytes.
        EXPECT_DOUBLE_EQ(events[0].percent, 50);
        EXPECT_EQ(events[2].percent, 100);
        EXPECT_EQ(dir.read("writable/download/a.txt"), "new a");
        EXPECT_EQ(dir.read("writable/download/Sound/b wav.txt"), "new b");
        EXPECT_FALSE(dir.exists("writable/download/c.txt"));
        // The bundled manifest still says 1.0.0, so this shows that the saved one in the download
        // folder is preferred.
        EXPECT_EQ(makeUpdater()->localVersion(), "1.1.0") << "the next run reads the saved manifest";
    }
}

TEST_F(ResourceUpdaterTest, AFileThatDoesNotMatchItsManifestWritesNothing) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> served;
    };
    // "bad a" has five bytes like "new a", so only the digest can tell them apart. The second body
    // is longer than the manifest allows.
    const std::vector<Case> cases = {
        {"wrong bytes of the right size", {{"a.txt", "bad a"}}},
        {"too long", {{"a.txt", "new a, and more"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.path() / "writable");
        server = FakeServer();
        serveNewVersion(c.served);
        events.clear();
        auto updater = makeUpdater();
        updater->update();
        ASSERT_FALSE(events.empty());
        // Only the last event is checked, because "Sound/b wav.txt" comes first, is good and may
        // have reported progress.
        EXPECT_EQ(events.back().kind, UpdateEventKind::AssetFailed);
        EXPECT_EQ(events.back().asset, "a.txt");
        EXPECT_FALSE(events.back().message.empty());
        EXPECT_FALSE(dir.exists("writable/download/a.txt"));
        // The new manifest must not be saved after a failure, or the next run would take the
        // update as complete and never fetch a.txt again.
        EXPECT_FALSE(dir.exists(std::string("writable/download/") + kManifestName));
        EXPECT_EQ(updater->localVersion(), "1.0.0");
        EXPECT_FALSE(updater->busy());
        EXPECT_EQ(makeUpdater()->localVersion(), "1.0.0");
    }
}

TEST_F(ResourceUpdaterTest, AManifestThatEscapesTheFolderIsRefusedBeforeAnyDownload) {
    server.serve(kRemoteManifest, manifestText("2.0", {{"../escape.txt", "x"}}));
    // The file is really on offer, so a missing request shows a refusal by the updater and not a
    // 404.
    server.serve(std::string(kAssetBase) + "/../escape.txt", "x");
    auto updater = makeUpdater();
    updater->update();
    ASSERT_EQ(kinds(), std::vector{UpdateEventKind::ManifestFailed});
    EXPECT_NE(events[0].message.find("../escape.txt"), std::string::npos) << events[0].message;
    EXPECT_EQ(server.requested, std::vector<std::string>{kRemoteManifest});
    EXPECT_FALSE(dir.exists("writable/escape.txt"));
}

TEST_F(ResourceUpdaterTest, AFolderLinkLeadingOutsideIsRefused) {
    serveNewVersion();
    fs::create_directories(dir.path() / "writable" / "download");
    fs::create_directories(dir.path() / "elsewhere");
    // The link takes the place of the Sound folder, so "Sound/b wav.txt" would land in elsewhere
    // if the link were followed.
    fs::create_directory_symlink(dir.path() / "elsewhere", dir.path() / "writable" / "download" / "Sound");
    auto updater = makeUpdater();
    updater->update();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, UpdateEventKind::AssetFailed);
    EXPECT_EQ(events.back().asset, "Sound/b wav.txt");
    EXPECT_TRUE(fs::is_empty(dir.path() / "elsewhere"));
}

TEST_F(ResourceUpdaterTest, ANewerRemoteIsNeededForAnyDownload) {
    // The file differs from the local one but the version is the same. The version decides, so the
    // manifest is the only thing requested.
    server.serve(kRemoteManifest, manifestText("1.0.0", {{"a.txt", "new a"}}));
    auto updater = makeUpdater();
    updater->update();
    EXPECT_EQ(kinds(), std::vector{UpdateEventKind::AlreadyUpToDate});
    EXPECT_EQ(server.requested.size(), 1u);
}

TEST_F(ResourceUpdaterTest, OneStepAtATime) {
    server.deferred = true;
    serveNewVersion();
    auto updater = makeUpdater();
    updater->update();
    // The first update() is still waiting for its manifest, so this call and the check after it
    // must be dropped without a request.
    updater->update();
    updater->checkUpdate();
    EXPECT_EQ(server.requested.size(), 1u);
    server.completeAll();
    EXPECT_EQ(events.back().kind, UpdateEventKind::Finished);
}

TEST_F(ResourceUpdaterTest, DestroyingTheUpdaterMidwayIgnoresLaterCompletions) {
    // Destroyed by its own listener at the first progress, and destroyed between transfers.
    for (bool byListener : {true, false}) {
        SCOPED_TRACE(byListener ? "by the listener" : "between transfers");
        fs::remove_all(dir.path() / "writable");
        server = FakeServer();
        server.deferred = true;
        serveNewVersion();
        events.clear();
        auto updater = makeUpdater();
        if (byListener) {
            // Replaces the fixture's listener. The event is stored first, because the reset
            // destroys the updater that is in the middle of calling this function.
            updater->setListener([&](const UpdateEvent& e) {
                events.push_back(e);
                updater.reset();
            });
        }
        updater->update();
        // At this point only the manifest request is waiting; its completion runs below, when the
        // updater is already gone.
        if (!byListener) updater.reset();
        server.completeAll();
        // The listener case records its one progress event before the reset, and nothing may
        // follow it.
        EXPECT_LE(events.size(), 1u);
        EXPECT_FALSE(dir.exists(std::string("writable/download/") + kManifestName));
    }
}

}  // namespace
