#include "app/views/Home/AD.h"

#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/screens/Platform.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/util.h"

namespace views {

void AD::onCreate() {
    addEvent(event::onADReady, &AD::onADReady);
    // Android hides it; so does every device without a rewarded-advert service (the desktop),
    // where a tap could never play a video.
    if (util::isAndroid() || !ctr::player::canShowAds()) {
        if (auto* button = ui("btnAD")) button->setVisible(false);
    }
}

void AD::refresh() {
    const ctr::screens::AdsBridge* bridge = ctr::screens::ads();
    isOn_ = bridge && bridge->getAdsStatus();
    play(isOn_ ? "on" : "off", true);
}

void AD::onClick() {
    if (isOn_) {
        ctr::player::adsShow();
    } else if (const auto& text = staticData::get().value.shop.readyAds) {
        ctr::notice::pushMessage(*text);
    }
    refresh();
}

}  // namespace views
