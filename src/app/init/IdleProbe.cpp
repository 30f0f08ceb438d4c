/*
 * Walks the game through a fixed list of screens and prints what each costs in processor time and
 * drawn frames while left alone. A stop passes through next, which opens the screen and waits for
 * it to settle, begin, which takes the starting readings, and end, which prints the differences
 * and goes back to next. The steps are chained by scheduler delays, so the game's own loop keeps
 * running between them.
 */
#include "app/init/IdleProbe.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/controllers/player/Start.h"
#include "app/controllers/player/Travel.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/staticData/StaticData.h"
#include "engine/core/Director.h"
#include "engine/sdl/SdlApp.h"

namespace app {
namespace {

// Long enough for a screen's opening fade, a journey's hops and the first draws.
constexpr double kSettleSeconds = 3;
constexpr double kDefaultSeconds = 10;

double cpuSeconds() {
    rusage usage{};
    // User plus system time of the whole process, so work on other threads counts too.
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double measuredSeconds() {
    const char* given = std::getenv("WH_MEASURE_SECONDS");
    // Text that is no number parses as 0, and zero or a negative value falls back to the default.
    const double seconds = given ? std::strtod(given, nullptr) : 0;
    return seconds > 0 ? seconds : kDefaultSeconds;
}

// The first place a road leads to from home.
std::string placeNextToHome() {
    // A road may name home at either end, so both are tried; without such a road the stop stays at
    // home.
    for (const auto& link : staticData::get().placeLink) {
        if (link.a == "home") return link.b;
        if (link.b == "home") return link.a;
    }
    return "home";
}

struct Stop {
    const char* screen;
    std::function<void()> reach;
    double settleSeconds = kSettleSeconds;
};

// The opening story types its lines out first: it is measured once they stand.
constexpr double kStorySettleSeconds = 12;

// The order matters: later stops act on the state the earlier ones left, such as a name being
// entered before a profession is chosen.
std::vector<Stop> tour() {
    auto host = [] { return ctr::screens::host(); };
    return {
        {"cover", [] {}},
        {"name_dialog", [] { ctr::player::newGame(); }},
        {"profession_ring", [] { ctr::player::inputName(std::string("Ash")); }},
        {"opening_story",
         [] {
             const auto& professions = staticData::get().profession;
             if (!professions.empty()) ctr::player::selectProfession(professions.begin()->key);
         },
         kStorySettleSeconds},
        {"home", [] { ctr::player::closeAllDialog(); }},
        {"bag",
         [host] {
             if (auto* h = host()) h->onBagShowNow(false);
         }},
        {"world_map",
         [] {
             ctr::player::closeAllDialog();
             ctr::player::enterView(ctr::player::kPlaceMap);
         }},
        {"place", [] { ctr::player::gotoCity(placeNextToHome()); }},
    };
}

// A pending delay holds a shared pointer to the probe, which keeps it alive between steps; the
// probe must therefore be owned by a shared_ptr before next is called.
class IdleProbe : public std::enable_shared_from_this<IdleProbe> {
public:
    explicit IdleProbe(engine::SdlApp& window)
        : window_(window), stops_(tour()), seconds_(measuredSeconds()) {}

    // Reaches the next screen and measures it once settled; closes the game after the last.
    void next() {
        if (at_ == stops_.size()) {
            engine::director().requestExit();
            return;
        }
        stops_[at_].reach();
        later(stops_[at_].settleSeconds, [](IdleProbe& p) { p.begin(); });
    }

private:
    // A process-wide delay: scenes come and go under the walk.
    void later(double seconds, void (*fn)(IdleProbe&)) {
        engine::director().scheduler().scheduleOnce(nullptr, seconds,
                                                    [self = shared_from_this(), fn] { fn(*self); });
    }

    void begin() {
        std::printf("idle_begin %s\n", stops_[at_].screen);
        std::fflush(stdout);
        // Read after the flush, so the cost of printing the first line stays out of the
        // measurement.
        cpu0_ = cpuSeconds();
        frames0_ = window_.framesDrawn();
        steps0_ = window_.stepsRun();
        wall0_ = std::chrono::steady_clock::now();
        later(seconds_, [](IdleProbe& p) { p.end(); });
    }

    void end() {
        // The real elapsed time is the divisor, since a delay can run past seconds_. With 0.5 s of
        // processor time over 10 s, cores is 0.05.
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0_).count();
        const double cpu = cpuSeconds() - cpu0_;
        std::printf("idle %s seconds=%.2f cpu_s=%.4f cores=%.4f presents_per_s=%.2f steps_per_s=%.2f\n",
                    stops_[at_].screen, wall, cpu, cpu / wall,
                    static_cast<double>(window_.framesDrawn() - frames0_) / wall,
                    static_cast<double>(window_.stepsRun() - steps0_) / wall);
        std::fflush(stdout);
        ++at_;
        next();
    }

    engine::SdlApp& window_;
    std::vector<Stop> stops_;
    double seconds_;
    size_t at_ = 0;
    double cpu0_ = 0;
    uint64_t frames0_ = 0, steps0_ = 0;
    std::chrono::steady_clock::time_point wall0_;
};

}  // namespace

void installIdleProbe(engine::SdlApp& window) {
    auto probe = std::make_shared<IdleProbe>(window);
    // Once the game runs: the first stop is the cover it opens on.
    engine::director().post([probe] { probe->next(); });
}

}  // namespace app
