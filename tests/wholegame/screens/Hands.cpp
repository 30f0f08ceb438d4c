/*
 * Plays the running scene by touches and reads it back as a player would see it. Views are
 * gathered from the scene's layers, topmost first, and their controls are narrowed to those whose
 * centre a touch can reach; a tap then sends a press and a release to the director's input. A tap
 * steps no frames itself, so callers let fades and waits pass with wait() or settle(). Lookups
 * walk the live tree anew, so a pointer they return is good for the moment, not for keeping across
 * frames. The last action is remembered for the failure report.
 */
#include "wholegame/screens/Hands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/controllers/screens/BusyScreen.h"
#include "app/controllers/screens/WaitScreen.h"
#include "app/models/gameData/Current.h"
#include "app/util/util.h"
#include "engine/core/Director.h"
#include "engine/events/Input.h"
#include "engine/sdl/Offscreen.h"

namespace wholegame {

namespace {

// The scene's layers that hold views, topmost first; the first two cover everything below (the
// bag panel beside a dialog leaves the dialog live; with its mask, the mask takes the touches).
constexpr const char* kLayers[] = {"DialogCharge", "DialogTop",    "Bottom",
                                   "DialogStatue", "DialogBottom", "Main"};
// Counts entries from the front of kLayers, so the layers that cover everything must stay first in
// that list.
constexpr int kModalLayers = 2;
// Views drawn over the others that take no touches: the tutorial's pointing hand.
constexpr const char* kPointer = "Common.Guide";
// How far (design units) from the hand a control may lie and still be the one it points at.
constexpr float kPointerReach = 240;
// The picture of a failure, at the small phone size.
constexpr int kShotWidth = 540, kShotHeight = 960;

engine::Vec2 centreOf(const engine::Node& node) {
    const auto size = node.contentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

// Whether the node lies in a view (itself included) that has started to fade out.
bool inClosingView(const engine::Node& node) {
    for (const engine::Node* at = &node; at; at = at->parent()) {
        // The nearest view around the node decides; whether a view further out is closing is not
        // asked.
        if (auto* view = dynamic_cast<const mvc::View*>(at)) return view->isClosing();
    }
    return false;
}

// The views directly in the node, topmost (last added) first.
void viewsIn(engine::Node& layer, std::vector<mvc::View*>& out) {
    const auto& children = layer.children();
    // Children added later are drawn over earlier ones, so walking backwards gives the topmost
    // first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto* view = dynamic_cast<mvc::View*>(it->get())) out.push_back(view);
    }
}

std::string nameOf(const engine::Node& node) {
    return node.name().empty() ? std::string(node.kind()) : node.name();
}

// Whether the node lies under the main scene's status bar or message strip: they are drawn over
// the main area and the lower dialog layer, and a touch there is theirs.
bool underTheBars(const engine::Node& node) {
    mvc::View* scene = util::getScene();
    if (!scene) return false;
    bool below = false;
    for (const char* layer : {"Main", "DialogBottom"}) {
        const engine::Node* under = scene->ui(layer);
        // Climbs from the node to the root looking for the layer; a layer the scene lacks is
        // passed over. Nodes in the other layers are not under the bars and leave at the next
        // check.
        for (const engine::Node* at = &node; at && under && !below; at = at->parent()) below = at == under;
    }
    if (!below) return false;
    for (const char* bar : {"Top", "ZouMaDeng"}) {
        const engine::Node* over = scene->ui(bar);
        if (over && over->isVisibleInTree() && centreInside(*over, node)) return true;
    }
    return false;
}

}  // namespace

void touchCentre(const engine::Node& node) {
    const engine::Vec2 at = centreOf(node);
    // Press and release share one touch id and one point, with no frame between them, so the
    // control cannot move away in the middle of a tap.
    engine::director().input().touch(engine::TouchPhase::Began, 1, at);
    engine::director().input().touch(engine::TouchPhase::Ended, 1, at);
}

Hands::Hands() {
    // An unset or empty variable means the working directory at the time the hands are made.
    const char* dir = std::getenv("WH_SHOT_DIR");
    folder_ = dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

std::vector<mvc::View*> Hands::openViews() const {
    std::vector<mvc::View*> open;
    mvc::View* scene = util::getScene();
    if (!scene) return open;
    for (const char* layer : kLayers) {
        if (engine::Node* node = scene->ui(layer)) viewsIn(*node, open);
    }
    // The scene itself comes last, as the view beneath all others; front() falls back to it when
    // no dialog is open.
    open.push_back(scene);
    return open;
}

mvc::View* Hands::top() const {
    mvc::View* scene = util::getScene();
    if (!scene) return nullptr;
    // Only the covering layers are searched, so with a dialog in a lower layer this answers the
    // scene, while front() answers that dialog.
    for (int i = 0; i < kModalLayers; ++i) {
        engine::Node* layer = scene->ui(kLayers[i]);
        if (!layer) continue;
        std::vector<mvc::View*> views;
        viewsIn(*layer, views);
        for (mvc::View* view : views) {
            if (!view->isClosing() && view->getName() != kPointer) return view;
        }
    }
    return scene;
}

mvc::View* Hands::front() const {
    for (mvc::View* view : openViews()) {
        if (!view->isClosing() && view->getName() != kPointer) return view;
    }
    return nullptr;
}

bool Hands::isOpen(const std::string& screen) const {
    return view(screen) != nullptr;
}

std::string Hands::screensOpen() const {
    std::string names;
    for (mvc::View* view : openViews()) {
        if (!names.empty()) names += " over ";
        names += view->getName();
    }
    return names.empty() ? "no scene" : names;
}

std::vector<engine::ui::Widget*> Hands::reachable(engine::Node& root) {
    std::vector<engine::ui::Widget*> found;
    const engine::Size screen = engine::director().visibleSize();
    std::function<void(engine::Node&)> visit = [&](engine::Node& node) {
        // A hidden node hides its whole subtree, so the walk ends here; a disabled one is merely
        // not listed, and its children are still visited.
        if (!node.isVisible()) return;
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(&node)) {
            const engine::Vec2 centre = centreOf(node);
            if (widget->isTouchEnabled() && widget->isEnabled() && node.isRunning() && centre.x >= 0 &&
                centre.y >= 0 && centre.x <= screen.width && centre.y <= screen.height &&
                widget->isTouchInside(centre) && !underTheBars(node))
                found.push_back(widget);
        }
        for (const auto& child : node.children()) visit(*child);
    };
    // The walk checks each node's own visibility, so the ancestors of the root have to be checked
    // once here.
    if (root.isVisibleInTree() && !inClosingView(root)) visit(root);
    return found;
}

std::vector<engine::ui::Widget*> Hands::touchable() const {
    mvc::View* face = top();
    if (!face) return {};
    mvc::View* scene = util::getScene();
    std::vector<engine::ui::Widget*> found = reachable(face->node());
    // Below the full-screen layers the status bar and the buttons row stay live beside a dialog;
    // the controls of a view fading out are deaf and left out.
    if (face == scene) {
        // reachable() asks about closing for its root alone, so the controls of dialogs fading out
        // inside the scene are taken out afterwards.
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [](engine::ui::Widget* widget) { return inClosingView(*widget); }),
                    found.end());
    }
    return found;
}

engine::ui::Widget* Hands::pointed() const {
    mvc::View* scene = util::getScene();
    if (!scene) return nullptr;
    const engine::Node* hand = nullptr;
    std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        if (auto* view = dynamic_cast<const mvc::View*>(&node); view && view->getName() == kPointer) {
            if (node.isVisibleInTree()) hand = &node;
            return;
        }
        for (const auto& child : node.children())
            if (!hand) visit(*child);
    };
    visit(scene->node());
    if (!hand) return nullptr;
    // Distances are measured from the hand view's own origin, not from its centre.
    const engine::Vec2 at = hand->convertToWorldSpace({0, 0});
    engine::ui::Widget* nearest = nullptr;
    float best = kPointerReach * kPointerReach;
    for (engine::ui::Widget* widget : touchable()) {
        const engine::Vec2 centre = centreOf(*widget);
        const float d = (centre.x - at.x) * (centre.x - at.x) + (centre.y - at.y) * (centre.y - at.y);
        // Of controls one inside another, the innermost (found later) wins a tie.
        if (d <= best) {
            best = d;
            nearest = widget;
        }
    }
    return nearest;
}

mvc::View* Hands::view(const std::string& screen) const {
    for (mvc::View* open : openViews()) {
        // A view counts as gone as soon as its fade starts, which is why isOpen() turns false
        // before the view leaves the tree.
        if (open->getName() == screen && !open->isClosing()) return open;
    }
    return nullptr;
}

engine::ui::Widget* Hands::named(engine::Node& root, const std::string& name) {
    for (engine::ui::Widget* widget : reachable(root)) {
        if (widget->name() == name) return widget;
    }
    return nullptr;
}

engine::ui::Widget* Hands::find(const std::string& name) const {
    // When several views hold a control of this name, the one in the topmost view is taken.
    for (mvc::View* view : openViews()) {
        if (view->isClosing()) continue;
        for (engine::ui::Widget* widget : reachable(view->node())) {
            if (widget->name() == name) return widget;
        }
    }
    return nullptr;
}

bool centreInside(const engine::Node& area, const engine::Node& node) {
    const auto size = node.contentSize();
    const engine::Vec2 at = node.convertToWorldSpace({size.width / 2, size.height / 2});
    // Two opposite corners describe the area as long as it is neither rotated nor mirrored; a
    // centre right on the edge counts as inside.
    const engine::Vec2 low = area.convertToWorldSpace({0, 0});
    const engine::Vec2 high = area.convertToWorldSpace({area.contentSize().width, area.contentSize().height});
    return at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y;
}

bool swipeTo(engine::ui::ScrollView& list, const engine::Node& node) {
    // Twenty-one positions from 0 to 100 percent in steps of 5, ending at the first that shows the
    // node's centre. A node already in view moves nothing.
    for (int step = 0; step <= 20 && !centreInside(list, node); ++step)
        list.jumpToPercentVertical(step * 5.0f);
    return centreInside(list, node);
}

void Hands::tap(engine::Node& node) {
    std::string owner;
    // Starts at the parent, so a tapped view is labelled with the view around it, not with itself.
    for (const engine::Node* at = node.parent(); at && owner.empty(); at = at->parent()) {
        if (auto* view = dynamic_cast<const mvc::View*>(at)) owner = view->getName();
    }
    tapAt(centreOf(node), nameOf(node) + (owner.empty() ? std::string() : " of " + owner));
}

void Hands::tapAt(engine::Vec2 point, const std::string& label) {
    char at[48];
    std::snprintf(at, sizeof at, " at (%.0f, %.0f)", point.x, point.y);
    // Noted before the touch is sent, so a failure raised while the touch is handled already names
    // it.
    lastAction = "tap " + label + at;
    engine::director().input().touch(engine::TouchPhase::Began, 1, point);
    engine::director().input().touch(engine::TouchPhase::Ended, 1, point);
}

bool Hands::tapNamed(const std::string& name) {
    engine::ui::Widget* widget = find(name);
    if (!widget) return false;
    tap(*widget);
    return true;
}

void Hands::backKey() {
    lastAction = "back key";
    engine::director().input().key(engine::Key::Back);
}

void Hands::wait(double seconds) {
    // Sixty frames a second, rounded up and at least one: 0.25 steps 15 frames, and 0 still steps
    // one.
    engine::director().stepFrames(std::max(1, static_cast<int>(std::ceil(seconds * 60))));
}

bool Hands::settle(double maxSeconds) {
    // A dialog's fade is 12 frames; a turn of a fight or a toast takes longer but needs no answer.
    wait(0.25);
    // With maxSeconds 1 the dialogs are looked for after 0.25 and 0.75 seconds, and false is
    // answered at 1.25.
    for (double waited = 0; waited < maxSeconds; waited += 0.5) {
        if (!isOpen(ctr::screens::kWaitDialog) && !isOpen(ctr::screens::kChargeDialog)) return true;
        wait(0.5);
    }
    return false;
}

std::string Hands::where() const {
    const mdl::GameTime& time = mdl::current().time;
    char clock[32];
    // The hour carries its minutes as a fraction: 13.5 is shown as 13:30.
    std::snprintf(clock, sizeof clock, "day %d %02d:%02d", time.day, static_cast<int>(time.hour),
                  static_cast<int>(std::fmod(time.hour, 1.0) * 60));
    return std::string(clock) + ", screen " + screensOpen() +
           ", last action: " + (lastAction.empty() ? "none" : lastAction);
}

std::string Hands::report(const std::string& what, const std::string& shotName) {
    const std::string path = (folder_ / shotName).string();
    // A picture that cannot be drawn is told in the text, so the report of the first failure is
    // not lost to a second one.
    const bool drawn = engine::renderSceneToPng(kShotWidth, kShotHeight, path);
    return what + " (" + where() + "; " + (drawn ? "picture " + path : "no picture could be drawn") + ")";
}

}  // namespace wholegame
