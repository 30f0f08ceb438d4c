#pragma once
// The game's link to the notice board and the ranking, put in place at start-up.

namespace app {

// Installs the game's network client for the servers named by the settings (and
// WH_NET_HOST, WH_NET_NOTICE_PORT, WH_NET_RANK_PORT). Call it after the director
// exists and after any reset of it, since the client's pump lives in its scheduler.
void startNetwork();

}  // namespace app
