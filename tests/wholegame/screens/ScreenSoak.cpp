#include "wholegame/screens/ScreenSoak.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>

#include "app/controllers/screens/DeathScreens.h"
#include "app/models/gameData/Current.h"
#include "app/util/util.h"

namespace wholegame {

namespace {

// Failures past this many end the run: the first ones tell the story.
constexpr std::size_t kMostBroken = 20;
// Failures drawn as pictures.
constexpr std::size_t kPictures = 3;

// The nodes under the scene, itself included (none without a scene).
std::size_t nodeCount(mvc::View* scene) {
    if (!scene) return 0;
    std::size_t count = 0;
    std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        ++count;
        for (const auto& child : node.children()) visit(*child);
    };
    visit(scene->node());
    return count;
}

}  // namespace

ScreenSoak::ScreenSoak(Hands& hands, uint64_t seed) : hands_(hands), rng_(seed), seed_(seed) {}

int ScreenSoak::pick(int count) {
    return count <= 0 ? 0 : static_cast<int>(std::uniform_int_distribution<int>(0, count - 1)(rng_));
}

void ScreenSoak::act() {
    if (pick(40) == 0) {
        hands_.backKey();
        ++touched["back key"];
        return;
    }
    // The tutorial's hand is followed half the time, as a new player would: it leads out of home.
    if (engine::ui::Widget* pointed = hands_.pointed(); pointed && pick(2)) {
        ++touched["the tutorial's pick"];
        hands_.tap(*pointed);
        return;
    }
    const std::vector<engine::ui::Widget*> controls = hands_.touchable();
    if (controls.empty()) {
        // A story page or a picture that a tap anywhere turns.
        hands_.tapAt({540, 960}, "the middle of " + hands_.top()->getName());
        ++blindTouches;
        return;
    }
    // A screen first, then one of its controls: a bag of forty cells beside a dialog of two
    // buttons does not take forty touches of every forty-two.
    const std::vector<mvc::View*> open = hands_.openViews();
    // The screens in their layer order (never by address, or a seed would not replay).
    std::vector<std::pair<mvc::View*, std::vector<engine::ui::Widget*>>> byScreen;
    for (engine::ui::Widget* widget : controls) {
        mvc::View* owner = nullptr;
        for (engine::Node* at = widget; at && !owner; at = at->parent()) {
            auto* view = dynamic_cast<mvc::View*>(at);
            if (view && std::find(open.begin(), open.end(), view) != open.end()) owner = view;
        }
        auto found = std::find_if(byScreen.begin(), byScreen.end(),
                                  [&](const auto& entry) { return entry.first == owner; });
        if (found == byScreen.end()) {
            byScreen.push_back({owner, {}});
            found = std::prev(byScreen.end());
        }
        found->second.push_back(widget);
    }
    std::stable_sort(byScreen.begin(), byScreen.end(), [&](const auto& a, const auto& b) {
        return std::find(open.begin(), open.end(), a.first) < std::find(open.begin(), open.end(), b.first);
    });
    const auto& screen = byScreen[static_cast<std::size_t>(pick(static_cast<int>(byScreen.size())))];
    engine::ui::Widget* control =
        screen.second[static_cast<std::size_t>(pick(static_cast<int>(screen.second.size())))];
    ++touched[control->name().empty() ? std::string(control->kind()) : control->name()];
    hands_.tap(*control);
}

void ScreenSoak::breaks(int action, const std::string& what) {
    const std::string at = "action " + std::to_string(action) + ": " + what;
    broken_.push_back(broken_.size() < kPictures
                          ? hands_.report(at, "soak-" + std::to_string(seed_) + "-action-" +
                                                  std::to_string(action) + ".png")
                          : at + " (" + hands_.where() + ")");
}

void ScreenSoak::checkIdle(int action) {
    ++idleChecks;
    if (std::optional<std::string> wrong = checkRoundTrip(mdl::current())) breaks(action, *wrong);
    // The bag panel, the loot lists and a spot's finds hold a row or cell each, every one
    // listening: the screens' node count is part of what is compared, as a closed dialog's
    // listener that stayed adds none.
    const std::string open =
        hands_.screensOpen() + " of " + std::to_string(nodeCount(util::getScene())) + " nodes";
    ++screensSeen[hands_.front() ? hands_.front()->getName() : "no scene"];

    // The same screens open stand on the same listeners: more means a closed dialog's stayed.
    const std::map<std::string, std::size_t> counts = listenerCounts();
    auto [first, fresh] = baseline_.try_emplace(open, counts);
    if (!fresh) {
        for (const auto& [event, count] : counts) {
            std::size_t& base = first->second[event];
            if (count > base + 2) {
                breaks(action, event + " has " + std::to_string(count) + " listeners, " +
                                   std::to_string(base) + " when these screens were first open");
                base = count;
            }
        }
    }

    // A dialog without a reachable control gets one blind touch; still there, it has no way out.
    mvc::View* face = hands_.top();
    const bool bare = face && face != util::getScene() && hands_.touchable().empty();
    if (bare && face == bare_) breaks(action, face->getName() + " stays open with nothing to close it");
    bare_ = bare ? face : nullptr;

    const bool dead = hands_.isOpen(ctr::screens::kDeathDialog);
    if (dead && !deathOpen_) ++deaths;
    deathOpen_ = dead;
}

void ScreenSoak::checkAlways(int action) {
    for (const std::string& failure : log_.takeFlowFailures()) breaks(action, "a flow failed: " + failure);
    if (std::optional<std::string> wrong = checkAmounts(mdl::current())) breaks(action, *wrong);
}

std::vector<std::string> ScreenSoak::errorLines() const {
    return log_.distinct();
}

std::vector<std::string> ScreenSoak::run(int actions) {
    for (int action = 1; action <= actions && broken_.size() < kMostBroken; ++action) {
        try {
            act();
            // Most touches are seen through; some come before the last one has played out.
            if (pick(5)) {
                if (hands_.settle()) {
                    checkIdle(action);
                } else {
                    breaks(action, "the wait never ended");
                }
            } else {
                Hands::wait(0.05 * pick(12));
            }
        } catch (const std::exception& e) {
            breaks(action, std::string("exception ") + e.what());
        }
        checkAlways(action);
    }
    if (hands_.settle()) checkIdle(actions);
    return broken_;
}

}  // namespace wholegame
