#pragma once
// The idle measurement the game makes of itself when WH_MEASURE=idle: it walks a
// new game's path through the screens a player looks at longest (cover, name
// dialog, profession ring, the opening story once told, home, bag, world map, a
// place), leaves each alone to settle, then prints what it cost over the measured
// seconds:
//   idle_begin <screen>
//   idle <screen> seconds=<wall> cpu_s=<processor> cores=<cpu over wall>
//        presents_per_s=<frames shown> steps_per_s=<frames stepped>
// and closes after the last. WH_MEASURE_SECONDS sets the measured seconds (10).

namespace engine {
class SdlApp;
}

namespace app {

// Starts the walk on the window's loop; the lines go to stdout as each screen ends.
void installIdleProbe(engine::SdlApp& window);

}  // namespace app
