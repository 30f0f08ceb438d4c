/*
 * Checks how a web view behaves where no web engine exists: loading fails, and the failure is
 * reported through a callback on a later frame, not from inside loadUrl. The tests step the
 * director's frames by hand to separate the call from its report.
 */
#include <gtest/gtest.h>

#include "engine/ui/WebView.h"
#include "support/StageFixture.h"

using engine::ui::WebView;

namespace {
class WebViewTest : public testing_support::StageFixture {};
}  // namespace

TEST_F(WebViewTest, TheDesktopReportsItHasNoWebEngine) {
    EXPECT_FALSE(WebView::isAvailable());
    auto view = WebView::create();
    EXPECT_STREQ(view->kind(), "WebView");
    scene->addChild(view);
    std::vector<std::string> failed;
    bool finished = false;
    view->setOnDidFailLoading([&](WebView& v, const std::string& url) {
        EXPECT_EQ(&v, view.get());
        failed.push_back(url);
    });
    view->setOnDidFinishLoading([&](WebView&, const std::string&) { finished = true; });
    view->setScriptCallbackScheme("wild");
    view->loadUrl("https://example.invalid/page");
    EXPECT_TRUE(failed.empty()) << "never inside the call";
    EXPECT_EQ(view->url(), "https://example.invalid/page");
    // More frames than the report needs are stepped, so a second report would show up in the list.
    engine::director().stepFrames(3);
    EXPECT_EQ(failed, std::vector<std::string>{"https://example.invalid/page"}) << "exactly once";
    EXPECT_FALSE(finished);
    EXPECT_EQ(view->scriptCallbackScheme(), "wild");
}

TEST_F(WebViewTest, AViewGoneBeforeTheReportHearsNothing) {
    bool called = false;
    {
        auto view = WebView::create();
        scene->addChild(view);
        view->setOnDidFailLoading([&](WebView&, const std::string&) { called = true; });
        view->loadUrl("https://example.invalid/");
        // The view leaves the scene while its report is still pending, and the block's end drops
        // the local pointer before any frame runs.
        view->removeFromParent();
    }
    engine::director().stepFrames(2);
    EXPECT_FALSE(called);
}
