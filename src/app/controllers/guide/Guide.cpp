#include "app/controllers/guide/Guide.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/controllers/guide/GuidePointer.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/controllers/guide/GuideStages.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Current.h"
#include "app/util/event.h"
#include "packages/mvc/View.h"

namespace ctr::guide {

namespace {

// A screen the tutorial pointed on, newest last, one per screen name.
struct Record {
    std::string screen;
    bool mainView = false;
    std::weak_ptr<engine::Node> node;
    mvc::View* view = nullptr;  // valid while `node` is alive

    // Still there: not released and in the running scene.
    mvc::View* alive() const {
        auto held = node.lock();
        return held && held->isRunning() ? view : nullptr;
    }
};

struct State {
    std::vector<Record> history;
    // Dialogs in front that no step points into: the hand waits until they close.
    std::vector<Record> covers;
    // Main views whose changes already refresh the pointer.
    std::vector<std::weak_ptr<engine::Node>> bound;
};

State& state() {
    static State s;
    return s;
}

bool over() {
    return isOver(mdl::current());
}

void remember(const std::string& screen, bool mainView, mvc::View& view) {
    auto& history = state().history;
    std::erase_if(history, [&](const Record& r) { return r.screen == screen; });
    history.push_back(Record{screen, mainView, view.nodePtr(), &view});
}

// Runs fn on the view one frame later, when its nodes exist and its lists are
// filled; nothing when the tutorial is over by then. The wait is the view's own:
// a main view is shown while its scene is still being entered, and a view that
// leaves (with its scene) takes the wait with it.
void nextFrame(mvc::View& view, std::function<void(mvc::View&)> fn) {
    mvc::View* target = &view;
    view.node().scheduleOnce(0, [target, fn = std::move(fn)] {
        if (!over()) fn(*target);
    });
}

// Whether a dialog in front that no step points into is still open.
bool covered() {
    auto& covers = state().covers;
    screens::DialogHost* host = screens::host();
    // Open means still on the scene's list of dialogs: one forgotten there has closed.
    std::erase_if(covers, [host](const Record& r) {
        mvc::View* view = r.alive();
        return !view || view->isClosing() || !host || host->findDialog(r.screen) != view;
    });
    return !covers.empty();
}

// Points on the target; a pointing step that names a stage moves there at once.
void point(engine::Node& target, const staticData::GuideStep& step) {
    if (!showPointer(target, step) || !step.no) return;
    mdl::current().guideNo = *step.no;
    closePointer();
}

void pointOnView(const std::string& screen, mvc::View& view) {
    const staticData::GuideStage* steps = currentSteps(mdl::current());
    if (!steps || covered()) return;
    for (const staticData::GuideStep& step : *steps) {
        if (step.view != screen) continue;
        engine::Node* target = nullptr;
        if (step.node) {
            target = findNamed(view, *step.node);
            if (!usable(target)) continue;
        } else if (step.place) {
            auto* markers = dynamic_cast<PlaceMarkers*>(&view);
            target = markers ? markers->getPlaceNode(*step.place) : nullptr;
            if (!target || !target->isRunning()) continue;
        } else {
            continue;
        }
        remember(screen, true, view);
        point(*target, step);
        return;
    }
}

void hookClose(const std::string& screen, mvc::View& dialog);

// Points on the dialog when a step of the stage applies to it; false when none does.
bool pointOnDialog(const std::string& screen, mvc::View& dialog, bool hook) {
    const mdl::GameSave& save = mdl::current();
    const staticData::GuideStage* steps = currentSteps(save);
    if (!steps) return false;
    for (const staticData::GuideStep& step : *steps) {
        if (step.dialog != screen || !step.node) continue;
        if (step.key) {
            auto* keyed = dynamic_cast<KeyedDialog*>(&dialog);
            if (!keyed || keyed->guideKey() != *step.key) continue;
        }
        if (step.place && save.place.curCity != *step.place) continue;
        engine::Node* target = findNamed(dialog, *step.node);
        if (!usable(target)) continue;
        if (step.index && !usable(childAt(*target, *step.index))) continue;
        remember(screen, false, dialog);
        point(*target, step);
        if (hook) hookClose(screen, dialog);
        return true;
    }
    return false;
}

// A dialog no step points into has opened in front: the hand goes while it is open (a hand in
// the bag panel's layer would stand above it) and comes back to the newest screen when it closes.
void cover(const std::string& screen, mvc::View& dialog) {
    // Closed before its first frame (a choice made at once): nothing stands in front.
    if (!dialog.node().isRunning() || dialog.isClosing()) return;
    hidePointerOutside(dialog.node());
    state().covers.push_back(Record{screen, false, dialog.nodePtr(), &dialog});
    hookClose(screen, dialog);
}

// When the dialog closes: its earlier close callback runs and is put back, its record
// leaves the history and the pointer goes back to the newest screen still open.
void hookClose(const std::string& screen, mvc::View& dialog) {
    std::function<void()> earlier = dialog.closeCallback;
    mvc::View* view = &dialog;
    dialog.closeCallback = [earlier, view, screen] {
        // Putting the earlier callback back ends this one: work on copies only.
        std::function<void()> restore = earlier;
        mvc::View* closing = view;
        const std::string name = screen;
        if (restore) restore();
        closing->closeCallback = restore;
        std::erase_if(state().history,
                      [&](const Record& r) { return r.screen == name && r.view == closing; });
        std::erase_if(state().covers, [&](const Record& r) { return r.view == closing; });
        refreshGuideView();
    };
}

void bindRefresh(mvc::View& view) {
    auto& bound = state().bound;
    std::erase_if(bound, [](const std::weak_ptr<engine::Node>& weak) { return weak.expired(); });
    engine::Node* node = &view.node();
    if (std::any_of(bound.begin(), bound.end(), [&](const auto& weak) { return weak.lock().get() == node; }))
        return;
    bound.push_back(view.nodePtr());
    for (const event::Id<>& id : {event::onBuildData, event::onItemChange})
        event::addNodeEvent(
            id, [](engine::EventCustom&) { refreshGuideView(); }, node);
}

}  // namespace

void onEnterView(const std::string& screen, mvc::View& view) {
    if (over()) return;
    checkCompletion(mdl::current());
    if (over()) {
        closePointer();
        return;
    }
    state().history.clear();
    closePointer();
    bindRefresh(view);
    nextFrame(view, [screen](mvc::View& v) { pointOnView(screen, v); });
}

void onShowDialog(const std::string& screen, mvc::View& dialog) {
    if (over()) return;
    nextFrame(dialog, [screen](mvc::View& d) {
        if (!pointOnDialog(screen, d, true)) cover(screen, d);
    });
}

void refreshGuideView() {
    if (over()) return;
    checkCompletion(mdl::current());
    if (over()) {
        // The last stage is passed: the hand goes and the tutorial rests.
        closePointer();
        return;
    }
    if (covered()) return;
    auto& history = state().history;
    while (!history.empty()) {
        const Record newest = history.back();
        mvc::View* view = newest.alive();
        if (!view) {
            history.pop_back();
            continue;
        }
        const std::string screen = newest.screen;
        if (newest.mainView) {
            nextFrame(*view, [screen](mvc::View& v) { pointOnView(screen, v); });
        } else {
            nextFrame(*view, [screen](mvc::View& d) { pointOnDialog(screen, d, false); });
        }
        return;
    }
}

void reset() {
    state() = State{};
    forgetPointer();
}

}  // namespace ctr::guide
