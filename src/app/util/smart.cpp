/*
 * Reuses views through one pool per pair of screen and layout. A view handed out stays listed as
 * used, and a periodic sweep moves it to the free list once the pool's own share is the last;
 * callers give a view back simply by dropping their shared pointers. Sweeps go on while views are
 * in use and are tied to the scene they were armed on.
 */
#include "app/util/smart.h"

#include <map>

#include "app/util/util.h"
#include "engine/base/Log.h"
#include "packages/mvc/AppBase.h"

namespace smart {
namespace {

constexpr double kGCSeconds = 1;

// Screen name -> layout name (none: the class's own layout) -> pool.
using Pools = std::map<std::string, std::map<std::optional<std::string>, std::shared_ptr<Pool>>>;

Pools& pools() {
    static Pools p;
    return p;
}

// Only the pool's own share is left: nothing else uses the view.
bool onlyPoolHolds(const std::shared_ptr<mvc::View>& view) {
    // Weak pointers and raw references do not count, so whoever still needs the view must hold a
    // shared pointer.
    return view.use_count() == 1;
}

}  // namespace

Pool::Pool(std::string screen, std::optional<std::string> layout)
    : screen_(std::move(screen)), layout_(std::move(layout)) {}

std::shared_ptr<mvc::View> Pool::createView() {
    std::shared_ptr<mvc::View> view;
    if (!free_.empty()) {
        view = std::move(free_.back());
        free_.pop_back();
    } else {
        mvc::AppBase* app = util::getApp();
        if (!app) {
            engine::log::error("smart: no application to create \"" + screen_ + "\"");
            return nullptr;
        }
        view = app->createView(screen_, layout_);
        // Removal from a container would end its listeners for good otherwise.
        if (view) view->keepListening();
    }
    // The pool's share plus the returned one make two; a caller that keeps none leaves the view to
    // be freed by the next sweep.
    used_.push_back(view);
    scheduleGC();
    return view;
}

bool Pool::isGCPending() const {
    mvc::View* scene = util::getScene();
    // True only for the scene the sweep was armed on: after a change of scene the addresses
    // differ, and a new sweep can be armed.
    return scene && gcScene_.lock().get() == &scene->node();
}

void Pool::scheduleGC() {
    mvc::View* scene = util::getScene();
    if (!scene || isGCPending()) return;
    gcScene_ = scene->node().weak_from_this();
    // Held weakly so that a waiting sweep does not keep a pool alive after setup() has cleared the
    // registry.
    std::weak_ptr<Pool> weak = weak_from_this();
    util::delay(kGCSeconds, [weak] {
        std::shared_ptr<Pool> pool = weak.lock();
        if (!pool) return;
        pool->GC();
        // Must precede scheduleGC(), which would otherwise take this finished sweep for a pending
        // one and arm nothing.
        pool->gcScene_.reset();
        if (!pool->used_.empty()) pool->scheduleGC();
    });
}

void Pool::GC() {
    // Runs from the back, so erasing an entry shifts only those already checked.
    for (size_t i = used_.size(); i-- > 0;) {
        if (!onlyPoolHolds(used_[i])) continue;
        free_.push_back(std::move(used_[i]));
        used_.erase(used_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void setup() {
    pools().clear();
}

Pool& getPool(const std::string& screen, const std::optional<std::string>& layout) {
    std::shared_ptr<Pool>& pool = pools()[screen][layout];
    if (!pool) pool = std::make_shared<Pool>(screen, layout);
    return *pool;
}

std::shared_ptr<mvc::View> createView(const std::string& screen, const std::optional<std::string>& layout) {
    return getPool(screen, layout).createView();
}

}  // namespace smart
