// The update controller: its reading of the updater's events, the cover's check
// that starts nothing, and the loading scene's download over the platform's HTTP
// client against a loopback server.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/controllers/updator/Updator.h"
#include "app/util/event.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/storage/Json.h"
#include "engine/updater/Sha256.h"
#include "support/TempDir.h"
#include "support/net/FakeHttpServer.h"

namespace {

using engine::UpdateEvent;
using engine::UpdateEventKind;
namespace updator = ctr::updator;

// The controller is a set of free functions with state shared by the whole program, so each test
// begins with its own setup() call and TearDown ends with a clean slate for the next one.
class UpdatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::director().reset();
        // The sink is handed a string_view, so emplace_back makes an owned copy that outlives the
        // log call. The lambda holds this fixture's pointer and must not stay installed after the
        // test.
        engine::log::setSink([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
        listeners_.push_back(
            ::event::addEvent(::event::onUpdatorEvent, [this](engine::EventCustom&) { ++updates; }));
        // The two events are kept apart: onUpdatorEvent has no payload and is only counted in
        // updates, while onUpdatorInfo brings a text that is collected in infos.
        listeners_.push_back(::event::addEvent(
            ::event::onUpdatorInfo,
            [this](engine::EventCustom&, const std::string& payload) { infos.push_back(payload); }));
    }
    void TearDown() override {
        // The listeners also point at this fixture. They are removed before shutdown(), so nothing
        // raised while the controller closes can reach the counters.
        for (const auto& listener : listeners_) ::event::remove(listener);
        updator::shutdown();
        engine::log::setSink({});
        engine::director().reset();
    }
    // The writable path as the platform gives it: no trailing separator.
    std::string writable() const { return (dir.path() / "writable").string(); }
    // A manifest that a finished update would have left in the download folder.
    void writeLocalManifest(const std::string& version, const std::string& base) const {
        // The leading "writable" must match the folder that writable() names, since the controller
        // looks under <writable>/download. The empty asset map makes this a manifest of a version
        // with no files.
        dir.write("writable/download/manifests/project.manifest", manifestText(version, base, {}));
    }
    // Size and hash are computed from the same bytes a test gives its server to send, so a
    // scripted asset passes the updater's check. An asset "a.txt" is then requested at base +
    // "/v2/a.txt". Starting from Json::object() keeps "assets" an object even when there are no
    // files.
    static std::string manifestText(const std::string& version, const std::string& base,
                                    const std::map<std::string, std::string>& files) {
        engine::json::Json assets = engine::json::Json::object();
        for (const auto& [path, bytes] : files) {
            assets[path] = {{"size", bytes.size()}, {"sha256", engine::sha256Hex(bytes)}};
        }
        return engine::json::dump(engine::json::Json{{"version", version},
                                                     {"assetBaseUrl", base + "/v2"},
                                                     {"manifestUrl", base + "/project.manifest"},
                                                     {"versionUrl", base + "/version.manifest"},
                                                     {"assets", assets}});
    }
    // Steps frames, letting the loopback server answer in real time, until done() or about five seconds.
    static void runUntil(const std::function<bool()>& done) {
        // 1000 frames with a pause of 5 ms each give the limit of about five seconds. done() is
        // asked before each frame, so a condition that already holds costs no step. Running out of
        // frames is not reported, so callers must check the outcome themselves.
        for (int frame = 0; frame < 1000 && !done(); ++frame) {
            engine::director().stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // A transport that records what was asked and answers nothing.
    engine::ResourceUpdater::Fetch recordingFetch() {
        // The completion is dropped unanswered, so an update could get no further than its first
        // request; an empty fetched list means nothing was asked for at all.
        return [this](const std::string& url, engine::HttpCompletion) { fetched.push_back(url); };
    }

    testing_support::TempDir dir;
    std::vector<std::string> lines;
    std::vector<std::string> infos;
    std::vector<std::string> fetched;
    int updates = 0;

private:
    std::vector<::event::Listener> listeners_;
};

// Events are handed straight to onUpdaterEvent, so neither a manifest nor a transport is needed.
// Before the first one eventCode() is empty and all three answers are false.
TEST_F(UpdatorTest, TheLastEventDecidesTheAnswers) {
    updator::setup(writable(), recordingFetch());
    EXPECT_FALSE(updator::needUpdate());
    EXPECT_FALSE(updator::finished());
    EXPECT_FALSE(updator::isError());
    EXPECT_FALSE(updator::eventCode().has_value());

    struct Case {
        UpdateEventKind kind;
        bool needUpdate, finished, isError;
        const char* line;
    };
    // Each row gives the event, the three answers it must lead to and the one line it must log.
    // The order mixes errors, a new version and finished states, so an answer left over from the
    // previous event would show up in the next row.
    const std::vector<Case> cases = {
        {UpdateEventKind::NoLocalManifest, false, false, true,
         "No local manifest file found, skip assets update."},
        {UpdateEventKind::ManifestFailed, false, false, true,
         "Fail to download manifest file, update skipped."},
        {UpdateEventKind::AssetFailed, false, false, true, "a.png: SHA-256 does not match the manifest"},
        {UpdateEventKind::NewVersionFound, true, false, false, "Found new version, ready to update!"},
        {UpdateEventKind::AlreadyUpToDate, false, true, false, "Update finished."},
        {UpdateEventKind::Finished, false, true, false, "Update finished."},
        {UpdateEventKind::Progress, false, false, false, "42%"},
    };
    for (const Case& c : cases) {
        // The first pass also drops what setup() logged about the manifest it did not find.
        lines.clear();
        const int before = updates;
        // Every kind gets the same percentage, asset and message, so the logged line shows which
        // of them it uses: AssetFailed joins "a.png" and the message, Progress turns 42.5 into
        // "42%", and the others log a fixed sentence.
        updator::onUpdaterEvent(UpdateEvent{c.kind, 42.5, "a.png", "SHA-256 does not match the manifest"});
        EXPECT_EQ(updator::eventCode(), c.kind);
        EXPECT_EQ(updator::needUpdate(), c.needUpdate) << c.line;
        EXPECT_EQ(updator::finished(), c.finished) << c.line;
        EXPECT_EQ(updator::isError(), c.isError) << c.line;
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
        EXPECT_EQ(updates, before + 1) << "every event is passed on";
    }
    EXPECT_DOUBLE_EQ(updator::percent(), 42.5) << "only a progress event sets the percentage";
    EXPECT_TRUE(fetched.empty());
}

TEST_F(UpdatorTest, WithoutALocalManifestNothingIsAttempted) {
    updator::setup(writable(), recordingFetch());
    lines.clear();  // the file lookup's own report
    updator::check();
    EXPECT_EQ(lines, std::vector<std::string>{updator::kSkipped});
    // The same text now arrives as the payload of onUpdatorInfo, which a screen can show, whereas
    // check() wrote it to the log.
    updator::doload();
    EXPECT_EQ(infos, std::vector<std::string>{updator::kSkipped});
    EXPECT_TRUE(fetched.empty());
    EXPECT_EQ(updates, 0) << "the updater itself reported nothing";
    EXPECT_EQ(updator::getLocalVersion(), "");
    EXPECT_TRUE(updator::isComplete());
}

// The manifest is present here, so check() staying silent cannot be put down to a missing file.
TEST_F(UpdatorTest, TheCoversCheckStartsNoVersionCheck) {
    writeLocalManifest("1.0.0", "https://cdn.example");
    updator::setup(writable(), recordingFetch());
    EXPECT_EQ(updator::getLocalVersion(), "1.0.0") << "found under <writable>/download, one separator added";
    updator::check();
    EXPECT_TRUE(fetched.empty());
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(updator::needUpdate()) << "so the cover keeps its update button hidden";
}

TEST_F(UpdatorTest, TheLoadingScenesDownloadRunsOverThePlatformClient) {
    testing_support::FakeHttpServer server;
    const std::string base = server.url("");
    // The local manifest names the server as its source, so the server has to exist first to
    // supply its address. The update asks for /project.manifest there, finds 1.1.0 against the
    // local 1.0.0 and fetches a.txt from /v2.
    writeLocalManifest("1.0.0", base);
    server.script("/project.manifest", {200, manifestText("1.1.0", base, {{"a.txt", "new a"}})});
    server.script("/v2/a.txt", {200, "new a"});
    // Without a second argument setup() uses the platform's own HTTP client, so these requests
    // really go through the loopback interface.
    updator::setup(writable());

    updator::doload();
    EXPECT_TRUE(updator::isComplete()) << "even while the download runs";
    // An error ends the wait too, so a failed download does not use up all the frames, and the
    // assertion after it prints the last logged line as the reason.
    runUntil([] { return updator::finished() || updator::isError(); });
    ASSERT_TRUE(updator::finished()) << (lines.empty() ? "" : lines.back());
    EXPECT_DOUBLE_EQ(updator::percent(), 100);
    EXPECT_EQ(dir.read("writable/download/a.txt"), "new a");
    EXPECT_EQ(updator::getLocalVersion(), "1.1.0");
    // The single asset brings progress to 100% in one step, followed by the finishing event: two
    // lines and two updates.
    EXPECT_EQ(lines, (std::vector<std::string>{"100%", "Update finished."}));
    EXPECT_EQ(updates, 2);
}

TEST_F(UpdatorTest, AnUnreachableManifestEndsTheWaitAsAnError) {
    // Nothing listens on this port, so the connection fails and the manifest request ends in
    // ManifestFailed. The loading scene can therefore leave its wait on isError() alone.
    writeLocalManifest("1.0.0", "http://127.0.0.1:" + std::to_string(testing_support::closedLoopbackPort()));
    updator::setup(writable());
    updator::doload();
    runUntil([] { return updator::isError(); });
    EXPECT_TRUE(updator::isError());
    EXPECT_FALSE(updator::finished());
    EXPECT_EQ(updator::eventCode(), UpdateEventKind::ManifestFailed);
}

}  // namespace
