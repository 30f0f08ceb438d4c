#include "engine/ui/WebView.h"

#include "engine/base/Log.h"

namespace engine::ui {

bool WebView::isAvailable() {
    return false;
}

void WebView::loadUrl(const std::string& url) {
    url_ = url;
    static bool told = false;
    if (!told) log::info("web view: this build has no web engine; pages fail to load");
    told = true;
    // Node-bound: the delay ends with the view, so the raw this stays valid.
    scheduleOnce(0, [this, url] {
        if (onFail_) onFail_(*this, url);
    });
}

Node::Ptr WebView::cloneSelf() const {
    auto w = std::make_shared<WebView>();
    w->copyPropertiesFrom(*this);
    w->copyWidgetProperties(*this);
    w->scheme_ = scheme_;
    w->onFinish_ = onFinish_;
    w->onFail_ = onFail_;
    w->onScript_ = onScript_;
    return w;
}

}  // namespace engine::ui
