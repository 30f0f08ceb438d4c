#include "app/init/PlatformServices.h"

#include <memory>

#include "app/controllers/player/Start.h"
#include "app/controllers/screens/Platform.h"
#include "app/controllers/screens/RankingClient.h"
#include "app/net/GameNetClient.h"
#include "app/net/sdks/SDKOrlen.h"
#include "app/net/sdks/SDKTalkingdata.h"
#include "app/net/sdks/SDKUnityAds.h"
#include "app/util/sdkManager.h"

namespace app {

void startPlatformServices() {
    // One client speaks to both servers: the rules' notices and score, the ranking screen's pages.
    auto client = std::make_shared<net::GameNetClient>(netcfg::endpoints());
    ctr::screens::installNet(client);
    ctr::screens::installRanking(client);
    sdkManager::setLiveBridges([] {
        sdkManager::registerBridge(sdks::SDKUnityAds::kId, std::make_shared<sdks::SDKUnityAds>());
        sdkManager::registerBridge(sdks::SDKTalkingdata::kId, std::make_shared<sdks::SDKTalkingdata>());
        sdkManager::registerBridge(sdks::SDKOrlen::kId, std::make_shared<sdks::SDKOrlen>());
        // The share bridges are not live in this build: nothing is prepared.
        ctr::player::shareCheck();
        ctr::player::adsCheck();
    });
}

}  // namespace app
