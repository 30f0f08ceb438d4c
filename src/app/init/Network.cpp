/*
 * Creates a network client for the configured endpoints and installs it for the controllers.
 */
#include "app/init/Network.h"

#include <memory>

#include "app/controllers/screens/Platform.h"
#include "app/net/GameNetClient.h"

namespace app {

void startNetwork() {
    ctr::screens::installNet(std::make_shared<net::GameNetClient>(netcfg::endpoints()));
}

}  // namespace app
