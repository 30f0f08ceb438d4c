#include "app/init/StartProbe.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/init/IdleProbe.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/GameSave.h"
#include "app/models/staticData/StaticData.h"
#include "engine/core/Director.h"
#include "engine/sdl/SdlApp.h"

namespace app {
namespace {

enum class Stage { Cover, NewGame, Late, Play };

// The screens a player at home opens most, in the order the actions cycle through them.
constexpr std::array kHomeScreens{"Equip.EquipView",   "Build.BuildView", "Bag.BigBoxView",
                                  "Make.MakeView",     "Cook.CookView",   "Science.ScienceView",
                                  "Memory.MemoryView", "Equip.SkillView", "Setting.SettingView"};
constexpr int kActions = 500;
constexpr int kEarlyMark = 100;
// Frames left to run after each action, so its screen opens, draws and closes.
constexpr int kFramesPerAction = 3;

double monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Milliseconds on CLOCK_MONOTONIC at exec: the launcher's reading when given, else the
// kernel's start time of the process (boot-based clock ticks).
double execMs() {
    if (const char* given = std::getenv("WH_MEASURE_T0_NS"); given && *given) {
        return static_cast<double>(std::strtoll(given, nullptr, 10)) / 1e6;
    }
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22 (starttime) counts after the command name, which may hold spaces: start after ')'.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 22 && rest >> field;) ++i;
    long long ticks = 0;
    rest >> ticks;
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double sinceStartMs = static_cast<double>(boot.tv_sec) * 1e3 +
                                static_cast<double>(boot.tv_nsec) / 1e6 -
                                static_cast<double>(ticks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return monotonicMs() - sinceStartMs;
}

// Processor time the process used so far, all threads, in milliseconds: on a loaded machine
// it tells the game's own cost apart from the time spent waiting for a core.
double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void mark(const char* name, double sinceMs) {
    const ResidentMemory memory = residentMemory();
    std::printf("measure %s ms=%.1f cpu_ms=%.1f peak_kib=%ld rss_kib=%ld\n", name, sinceMs, cpuMs(),
                memory.peakKiB, memory.currentKiB);
    std::fflush(stdout);
}

// A late game: every building owned, the bag and the chests full of distinct items, a named hero
// far into the year.
void makeLate(mdl::GameSave& save) {
    const auto& tables = staticData::get();
    for (auto& [key, building] : save.building) building.own = true;
    for (const char* name : {"bag", "bigBox"}) {
        auto found = save.box.find(name);
        if (found == save.box.end()) continue;
        mdl::ItemBox& box = found->second;
        box.things.clear();
        int64_t seq = save.seqItem.value_or(0);
        for (const auto& entry : tables.item) {
            if (static_cast<int>(box.things.size()) >= box.size) break;
            if (entry.row.keep) continue;
            mdl::ItemStack stack{entry.key, 5, ++seq, std::nullopt};
            if (entry.row.durable) stack.durable = 0;
            box.things.push_back(std::move(stack));
        }
        save.seqItem = seq;
    }
    save.time.day = 240;
    save.playerName = "Measure";
    save.profession = tables.profession.empty() ? std::string() : tables.profession.begin()->key;
}

class Probe {
public:
    explicit Probe(Stage stage) : stage_(stage), execMs_(execMs()) {}

    // One frame was shown: the stage moves on when its mark's scene is on screen.
    void presented() {
        if (done_) return;
        engine::Node* scene = engine::director().runningScene();
        switch (step_) {
            case 0:
                mark("cover", monotonicMs() - execMs_);
                if (stage_ == Stage::Cover) return finish();
                cover_ = scene;
                if (stage_ == Stage::NewGame) {
                    stepStart_ = monotonicMs();
                    ctr::player::newGame();
                } else {
                    // The late save is written as a player's would be, then continued from the cover.
                    if (!ctr::init::newGame()) return finish();
                    makeLate(mdl::current());
                    ctr::init::saveGame();
                    ctr::init::exit();
                    stepStart_ = monotonicMs();
                    ctr::player::continueGame();
                }
                step_ = 1;
                return;
            case 1:
                if (scene == cover_) return;
                mark(stage_ == Stage::NewGame ? "home_after_newgame" : "home_late",
                     monotonicMs() - stepStart_);
                if (stage_ != Stage::Play) return finish();
                step_ = 2;
                return;
            default:
                if (--framesLeft_ > 0) return;
                act();
                return;
        }
    }

private:
    // One action at home; the marks after the early count and the last.
    void act() {
        framesLeft_ = kFramesPerAction;
        if (actions_ == kEarlyMark) mark("play_100", monotonicMs() - execMs_);
        if (actions_ == kActions) {
            mark("play_500", monotonicMs() - execMs_);
            return finish();
        }
        ctr::screens::DialogHost* host = ctr::screens::host();
        if (!host) return finish();
        const int turn = actions_++;
        // Odd turns take back what the even turn before them opened.
        const char* screen = kHomeScreens[(turn / 4) % kHomeScreens.size()];
        switch (turn % 4) {
            case 0:
                host->showDialog(screen);
                break;
            case 1:
                host->closeDialog(screen);
                break;
            case 2:
                host->onBagShowNow(false);
                break;
            default:
                host->onBagHide();
                break;
        }
    }

    void finish() {
        done_ = true;
        engine::director().requestExit();
    }

    Stage stage_;
    double execMs_;
    double stepStart_ = 0;
    int step_ = 0;
    int actions_ = 0;
    int framesLeft_ = 0;
    bool done_ = false;
    engine::Node* cover_ = nullptr;
};

}  // namespace

ResidentMemory residentMemory() {
    ResidentMemory memory;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) memory.peakKiB = std::strtol(line.c_str() + 6, nullptr, 10);
        if (line.rfind("VmRSS:", 0) == 0) memory.currentKiB = std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return memory;
}

bool installStartProbe(engine::SdlApp& window) {
    const char* asked = std::getenv("WH_MEASURE");
    if (!asked || !*asked) return false;
    const std::string name = asked;
    Stage stage;
    if (name == "cover") {
        stage = Stage::Cover;
    } else if (name == "newgame") {
        stage = Stage::NewGame;
    } else if (name == "late") {
        stage = Stage::Late;
    } else if (name == "play") {
        stage = Stage::Play;
    } else if (name == "idle") {
        installIdleProbe(window);
        return true;
    } else {
        std::fprintf(stderr, "wildhome: WH_MEASURE=%s is none of cover, newgame, late, play, idle\n", asked);
        return false;
    }
    auto probe = std::make_shared<Probe>(stage);
    window.setFramePresented([probe] { probe->presented(); });
    return true;
}

}  // namespace app
