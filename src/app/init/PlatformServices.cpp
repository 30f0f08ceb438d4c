#include "app/init/PlatformServices.h"

#include <memory>

#include "app/controllers/player/Start.h"
#include "app/controllers/screens/Platform.h"
#include "app/controllers/screens/RankingClient.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/tempData/TempData.h"
#include "app/net/GameNetClient.h"
#include "app/net/sdks/Bridges.h"
#include "app/util/sdkManager.h"

namespace app {

void startPlatformServices() {
    // One client speaks to both servers: the rules' notices and score, the ranking screen's pages.
    auto client = std::make_shared<net::GameNetClient>(netcfg::endpoints());
    ctr::screens::installNet(client);
    ctr::screens::installRanking(client);
    sdkManager::setLiveBridges([] {
        // The account portal's records start empty, whether or not its bridge is live.
        mdt::resetPortalForm();
        if (!mdr::data().pelmora) mdr::data().pelmora = mdr::PortalRecord{};
        for (const char* name : sdks::kLiveBridges) sdks::registerSDK(name);
        // The share bridges are not live in this build: nothing is prepared.
        ctr::player::shareCheck();
        ctr::player::adsCheck();
    });
}

}  // namespace app
