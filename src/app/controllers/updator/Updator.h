#pragma once
// The update controller (`ctr::updator`): the one resource updater of the run,
// its last event and the answers the cover and loading screens ask of it. The
// cover's check starts no version check, so in play no update ever runs; the
// loading scene's download is there for when one is offered.

#include <optional>
#include <string>
#include <string_view>

#include "engine/updater/ResourceUpdater.h"

namespace ctr::updator {

// The local manifest, below the search roots (or where a finished update left it).
inline constexpr const char* kManifest = "manifests/project.manifest";
// Told to the console and, by doload, in `onUpdatorInfo` when there is no usable local manifest.
inline constexpr const char* kSkipped = "Fail to update assets, step skipped.";

// Start-up, first among the game modules: creates the updater with the local manifest and the
// folder "download" under the writable path, fetching over the platform's HTTP client (made at
// the first request). A second call replaces the updater and forgets its last event.
void setup(std::string_view writablePath);
// The same over a given transport (tests feed the bytes).
void setup(std::string_view writablePath, engine::ResourceUpdater::Fetch fetch);
// Drops the updater and forgets its last event; the answers are those of a run without one.
void shutdown();

// The updater's listener: writes the event to the console, keeps its kind (a progress also its
// percentage) and dispatches `onUpdatorEvent` without payload.
void onUpdaterEvent(const engine::UpdateEvent& event);

// Whether the last event found a newer version.
bool needUpdate();
// Whether the last event ended an update or found the resources up to date.
bool finished();
// Whether the last event was a failure (no local manifest, manifest, or a file).
bool isError();
// The kind of the last event; none before the first.
std::optional<engine::UpdateEventKind> eventCode();
// The last progress percentage, 0 to 100.
double percent();

// The cover's check: logs kSkipped without a local manifest; starts nothing in any case.
void check();
// The loading scene's download: without a local manifest, `onUpdatorInfo` with kSkipped (and the
// console line); else the updater fetches the remote manifest and the changed files.
void doload();
// Asked before a game enters the main scene: always true, an update never holds a game back.
bool isComplete();
// The version of the local manifest (the screens show "Ver " and it); empty without one.
std::string getLocalVersion();

}  // namespace ctr::updator
