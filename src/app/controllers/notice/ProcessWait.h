#pragma once
// Waits for the notice controller's loops that no scene change can end: the
// toast queue and the notice-board poll must keep running from one scene into
// the next, so they wait on process-wide timers instead of the scene's delays.

#include <optional>

#include "app/util/EventIds.h"
#include "app/util/async.h"

namespace ctr::notice::detail {

// Waits on a process-wide timer, or additionally for the first event of an id.
class [[nodiscard]] ProcessWait {
public:
    ProcessWait(double seconds, std::optional<event::Id<>> id) : seconds_(seconds), event_(id) {}
    // The awaiter protocol: always suspends; parked until the timer or the event wakes it.
    bool await_ready() const noexcept { return false; }
    void await_suspend(async::detail::FlowHandle self);
    void await_resume() const noexcept {}

private:
    double seconds_;
    std::optional<event::Id<>> event_;  // none: the timer alone
};

// Inside a flow: resumes it after the seconds (0: the next frame), whatever scene runs.
inline ProcessWait processDelay(double seconds) {
    return ProcessWait(seconds, std::nullopt);
}
// Inside a flow: resumes it at the first event of the id, or after the seconds at the latest.
inline ProcessWait eventOrTimeout(const event::Id<>& id, double seconds) {
    return ProcessWait(seconds, id);
}

// Destroys every flow waiting here, with its timer and listener.
void dropWaits();

}  // namespace ctr::notice::detail
