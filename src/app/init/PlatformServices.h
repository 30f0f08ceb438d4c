#pragma once
// The game's links outside the device, put in place at start-up: the notice-board
// and ranking client, and the live native bridges.

namespace app {

// Installs the game's network client for the servers named by the settings (and
// WH_NET_HOST, WH_NET_NOTICE_PORT, WH_NET_RANK_PORT), and names the live bridges
// that the bridge registry's init() registers. Call it after the director exists
// and after any reset of it, since the client's pump lives in its scheduler.
void startPlatformServices();

}  // namespace app
