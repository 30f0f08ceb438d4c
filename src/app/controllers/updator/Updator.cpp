/*
 * Keeps one resource updater for the process together with the last thing it reported. setup first
 * clears the old state, then builds the updater and registers onUpdaterEvent, which stores the
 * kind of an event and tells the rest of the game through the event bus. The question functions
 * read that stored state and start nothing; doload is the one call here that sets the updater to
 * work.
 */
#include "app/controllers/updator/Updator.h"

#include <memory>
#include <utility>

#include "app/util/event.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"

namespace ctr::updator {

namespace {

using engine::UpdateEventKind;

// Files of an update may be larger than the client's default reply cap.
constexpr std::size_t kMaxAssetBytes = std::size_t{64} * 1024 * 1024;

// The updater is declared after the client, so at exit it is destroyed first, the same order
// shutdown uses.
struct State {
    std::unique_ptr<engine::HttpClient> http;  // the platform transport, made at the first request
    std::unique_ptr<engine::ResourceUpdater> updater;
    std::optional<UpdateEventKind> code;
    double percent = 0;
};

State& state() {
    static State s;
    return s;
}

engine::ResourceUpdater::Fetch platformFetch() {
    // Captures nothing and looks the state up on each call, so the client is made on the first
    // fetch and again after a shutdown has dropped it. With a caller's own transport it is never
    // made.
    return [](const std::string& url, engine::HttpCompletion done) {
        State& s = state();
        if (!s.http) {
            engine::HttpOptions options;
            options.maxReplyBytes = kMaxAssetBytes;
            s.http = std::make_unique<engine::HttpClient>(options);
        }
        s.http->get(url, {}, std::move(done));
    };
}

// The cast cuts the fraction off: 99.9 is logged as 99%.
std::string wholePercent(double percent) {
    return std::to_string(static_cast<int>(percent)) + "%";
}

void logEvent(const engine::UpdateEvent& event) {
    switch (event.kind) {
        case UpdateEventKind::NoLocalManifest:
            engine::log::info("No local manifest file found, skip assets update.");
            break;
        case UpdateEventKind::Progress:
            engine::log::info(wholePercent(event.percent));
            break;
        case UpdateEventKind::ManifestFailed:
            engine::log::info("Fail to download manifest file, update skipped.");
            break;
        case UpdateEventKind::AlreadyUpToDate:
        case UpdateEventKind::Finished:
            engine::log::info("Update finished.");
            break;
        case UpdateEventKind::AssetFailed:
            engine::log::info(event.asset + ": " + event.message);
            break;
        case UpdateEventKind::NewVersionFound:
            engine::log::info("Found new version, ready to update!");
            break;
    }
}

bool lastIs(std::initializer_list<UpdateEventKind> kinds) {
    const std::optional<UpdateEventKind>& code = state().code;
    // Before the first event every question built on this answers no, so needUpdate, finished and
    // isError can all be false at once.
    if (!code) return false;
    for (UpdateEventKind kind : kinds) {
        if (*code == kind) return true;
    }
    return false;
}

bool manifestLoaded() {
    const State& s = state();
    return s.updater && s.updater->localManifestLoaded();
}

}  // namespace

void setup(std::string_view writablePath) {
    setup(writablePath, platformFetch());
}

void setup(std::string_view writablePath, engine::ResourceUpdater::Fetch fetch) {
    shutdown();
    State& s = state();
    // The engine joins the two with a separator, so a writable path without a trailing one
    // still gives ".../download" rather than a sibling folder.
    s.updater = std::make_unique<engine::ResourceUpdater>(
        kManifest, engine::downloadFolderUnder(writablePath), std::move(fetch));
    s.updater->setListener(&onUpdaterEvent);
}

void shutdown() {
    State& s = state();
    s.updater.reset();
    s.http.reset();
    s.code.reset();
    s.percent = 0;
}

void onUpdaterEvent(const engine::UpdateEvent& event) {
    logEvent(event);
    State& s = state();
    // Other kinds leave the percentage alone: a progress of 40 followed by AssetFailed keeps
    // percent() at 40 while isError() turns true.
    if (event.kind == UpdateEventKind::Progress) s.percent = event.percent;
    // Stored before the dispatch below, because that event carries no payload and its handlers
    // have to ask this module what happened.
    s.code = event.kind;
    ::event::dispatch(::event::onUpdatorEvent);
}

bool needUpdate() {
    return lastIs({UpdateEventKind::NewVersionFound});
}

bool finished() {
    return lastIs({UpdateEventKind::Finished, UpdateEventKind::AlreadyUpToDate});
}

bool isError() {
    return lastIs(
        {UpdateEventKind::NoLocalManifest, UpdateEventKind::ManifestFailed, UpdateEventKind::AssetFailed});
}

std::optional<engine::UpdateEventKind> eventCode() {
    return state().code;
}

double percent() {
    return state().percent;
}

void check() {
    if (!manifestLoaded()) engine::log::info(kSkipped);
}

void doload() {
    if (!manifestLoaded()) {
        engine::log::info(kSkipped);
        ::event::dispatch(::event::onUpdatorInfo, std::string(kSkipped));
        return;
    }
    // manifestLoaded has already shown that the updater exists, so the pointer is not null here.
    state().updater->update();
}

bool isComplete() {
    return true;
}

std::string getLocalVersion() {
    const State& s = state();
    return s.updater ? s.updater->localVersion() : std::string();
}

}  // namespace ctr::updator
