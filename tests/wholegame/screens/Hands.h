#pragma once
// The autopilot's fingers on the real screens: it reads the running scene's
// layers for the views open in them, finds controls by node name, touches their
// centres through the input dispatcher at design coordinates and runs the
// virtual clock while the wait and busy overlays pass. Every touch is noted, so
// a run that stops can say on which day, over which screen and after which
// action, with a picture of that moment.

#include <filesystem>
#include <string>
#include <vector>

#include "app/controllers/screens/DialogHost.h"
#include "engine/core/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "packages/mvc/View.h"

namespace wholegame {

// The dialog the running scene remembers under the screen name, as V (null: none, or another kind).
template <class V>
V* openDialog(const std::string& screen) {
    auto* host = ctr::screens::host();
    return host ? dynamic_cast<V*>(host->findDialog(screen)) : nullptr;
}

// Whether the node's centre lies inside the area (a scrolling list's window, where a tap reaches it).
bool centreInside(const engine::Node& area, const engine::Node& node);
// Scrolls the list until the node's centre shows, as a player's swipe would (the list's own jump, a
// twentieth of its height at a time); false when it never does.
bool swipeTo(engine::ui::ScrollView& list, const engine::Node& node);

// The first node of type T under the root (itself included, depth first) that passes the test.
template <class T, class Test>
T* firstOf(engine::Node& root, const Test& test) {
    if (auto* found = dynamic_cast<T*>(&root); found && test(*found)) return found;
    for (const auto& child : root.children()) {
        if (T* found = firstOf<T>(*child, test)) return found;
    }
    return nullptr;
}

// A touch that begins and ends at the centre of the node, as a finger's tap.
void touchCentre(const engine::Node& node);

class Hands {
public:
    // Pictures of failures go into the folder (WH_SHOT_DIR when set, else the working folder).
    Hands();

    // The views open in the running scene's layers, topmost first (the scene itself last).
    std::vector<mvc::View*> openViews() const;
    // The view a player faces: the topmost dialog or panel (the tutorial's hand passes every
    // touch through), else the scene.
    mvc::View* top() const;
    // The topmost open view of any layer (the tutorial's hand left out), else the scene.
    mvc::View* front() const;
    // The open view of that screen name that is not fading out (null: none).
    mvc::View* view(const std::string& screen) const;
    // Whether a view of that screen name is open anywhere in the scene.
    bool isOpen(const std::string& screen) const;
    // The names of the open views, topmost first, joined with " over ".
    std::string screensOpen() const;

    // The widgets of the node's subtree a touch at their centre can reach: on stage and shown,
    // touch enabled and enabled, not in a view that is fading out, the centre on the screen and
    // inside every clipping ancestor.
    static std::vector<engine::ui::Widget*> reachable(engine::Node& root);
    // The reachable control of that name in the node's subtree (null: none).
    static engine::ui::Widget* named(engine::Node& root, const std::string& name);
    // The controls a player may touch now: those of the topmost full-screen dialog or panel when
    // one is open, else every reachable control of the scene.
    std::vector<engine::ui::Widget*> touchable() const;
    // The control the tutorial's hand points at: the touchable one nearest to the hand (null:
    // no hand shown, or nothing touchable near it).
    engine::ui::Widget* pointed() const;
    // The reachable node of that name in the topmost view holding one (null: none).
    engine::ui::Widget* find(const std::string& name) const;

    // Touches the node's centre (began and ended) and notes the action.
    void tap(engine::Node& node);
    // Touches a design point and notes the action under the label.
    void tapAt(engine::Vec2 point, const std::string& label);
    // Touches the reachable control of that name; false when there is none.
    bool tapNamed(const std::string& name);
    // The phone's back key.
    void backKey();
    // Runs the virtual clock for the seconds (whole frames, at least one).
    static void wait(double seconds);
    // Runs the clock past the current fade and while the wait or busy overlay stays up; false
    // when the overlay was still up after the bound.
    bool settle(double maxSeconds = 900);

    // The last action taken, as "tap btnOK of Dialog.ContinueDialog".
    std::string lastAction;
    // "day 3 07:00, screen Dialog.FightDialog over MainScene, last action: tap ..."
    std::string where() const;
    // Writes the running scene's picture of this moment into the folder and answers what went
    // wrong with where() and the picture's path.
    std::string report(const std::string& what, const std::string& shotName);

private:
    std::filesystem::path folder_;
};

}  // namespace wholegame
