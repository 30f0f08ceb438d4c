#pragma once
// The view pool: views that are opened and closed often (the bag's item cells)
// are kept once built and handed out again when nothing but the pool holds them
// any more. A clean-up pass, once a second on the current scene while pooled
// views are in use, moves such views to the free list; only then are they
// handed out again. Pooled views are never destroyed, and hear their events
// again whenever they are back on stage.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "packages/mvc/View.h"

namespace smart {

// The views of one screen on one layout (or on the class's own).
class Pool : public std::enable_shared_from_this<Pool> {
public:
    // A pool creating views of the screen on the layout (none: the class's own).
    Pool(std::string screen, std::optional<std::string> layout);

    // The most recently freed view, as it was left (detached, with its fields and
    // listeners; the caller sets it up again), or a new one from the application.
    std::shared_ptr<mvc::View> createView();
    // Makes sure a clean-up pass is pending on the current scene.
    void scheduleGC();
    // One clean-up pass: views in use that only the pool holds become free.
    void GC();

    // Views handed out and not yet collected, and views waiting to be handed out.
    size_t usedCount() const { return used_.size(); }
    size_t freeCount() const { return free_.size(); }
    // Whether a clean-up pass is pending on the current scene.
    bool isGCPending() const;

private:
    std::string screen_;
    std::optional<std::string> layout_;
    std::vector<std::shared_ptr<mvc::View>> used_;  // in the order handed out
    std::vector<std::shared_ptr<mvc::View>> free_;
    std::weak_ptr<engine::Node> gcScene_;  // the scene the pending pass runs on
};

// Start-up step: no pools yet.
void setup();
// The pool of a screen and layout (none: the class's own layout), created on first use.
Pool& getPool(const std::string& screen, const std::optional<std::string>& layout = std::nullopt);
// A view of that pair from its pool.
std::shared_ptr<mvc::View> createView(const std::string& screen,
                                      const std::optional<std::string>& layout = std::nullopt);

}  // namespace smart
