#pragma once
// The interface of an embedded web page: load an address, hear when it has
// loaded or failed, and receive calls from the page's scripts, which reach the
// game by navigating to an address of the script-callback scheme. The desktop
// build has no web engine: isAvailable() is false and every load fails.

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class WebView : public Widget {
public:
    using Ptr = std::shared_ptr<WebView>;
    // Called with the view and the address concerned.
    using Callback = std::function<void(WebView&, const std::string& url)>;

    static Ptr create() { return std::make_shared<WebView>(); }
    // Kind name for layouts and diagnostics.
    const char* kind() const override { return "WebView"; }

    // Whether this build can show web pages at all.
    static bool isAvailable();

    // Starts loading the address. Without a web engine the failure callback
    // runs once, on a later frame (never inside this call), while the view lives.
    void loadUrl(const std::string& url);
    // The address of the last load asked for.
    const std::string& url() const { return url_; }
    // The page's navigations to addresses of this scheme ("game" for
    // "game://...") go to the script callback instead of being followed
    // (never on the desktop, which shows no pages).
    void setScriptCallbackScheme(std::string scheme) { scheme_ = std::move(scheme); }
    const std::string& scriptCallbackScheme() const { return scheme_; }

    // A page finished loading.
    void setOnDidFinishLoading(Callback fn) { onFinish_ = std::move(fn); }
    // A page could not be loaded (always, on the desktop).
    void setOnDidFailLoading(Callback fn) { onFail_ = std::move(fn); }
    // A page's script called the game through the script-callback scheme.
    void setOnScriptCallback(Callback fn) { onScript_ = std::move(fn); }

protected:
    // Same scheme and callbacks; the copy has loaded nothing.
    Node::Ptr cloneSelf() const override;

private:
    std::string url_;
    std::string scheme_;
    Callback onFinish_, onFail_, onScript_;
};

}  // namespace engine::ui
