#pragma once
// The start-up measurement the game makes of itself when WH_MEASURE asks: it
// prints one line per mark ("measure <mark> ms=<since exec> cpu_ms=<processor
// time so far> peak_kib=<VmHWM> rss_kib=<VmRSS>") to stdout and closes once the asked stage is reached.
//   cover    the cover's first frame shown
//   newgame  then New Game: the main scene's first frame (tables loaded and checked)
//   late     then a late game (full bag and chests, every building) saved, left and
//            continued: the home's first frame
//   play     then 500 actions at home (the home's screens opened and closed, the
//            bag shown and hidden), with marks after 100 and after 500
//   idle     the idle cost of each screen of a new game's path instead (IdleProbe.h)
// WH_MEASURE_T0_NS gives the launcher's CLOCK_MONOTONIC reading taken just before
// exec; without it the kernel's start time of the process is used (10 ms steps).

#include <string>

namespace engine {
class SdlApp;
}

namespace app {

// Installs the measurement on the window when WH_MEASURE names a stage; false
// (and nothing installed) when it is unset. An unknown stage is refused on stderr.
bool installStartProbe(engine::SdlApp& window);

// The process's peak and current resident memory in KiB from /proc/self/status
// (0 when it cannot be read).
struct ResidentMemory {
    long peakKiB = 0;
    long currentKiB = 0;
};
ResidentMemory residentMemory();

}  // namespace app
