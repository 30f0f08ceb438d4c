#pragma once
// A stage for view tests: the director reset with a running scene, the file
// system reading the fixture layouts (tests/fixtures/layout), the console
// captured, and an application whose click sounds and entered scenes are recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/storage/FileSystem.h"
#include "packages/mvc/AppBase.h"
#include "support/StageFixture.h"

namespace testing_support {

// An application that records what views ask of it instead of sounding.
class RecordingApp : public mvc::AppBase {
public:
    using mvc::AppBase::AppBase;

    void playClickSound(const std::string& screen, const std::string& callback) override {
        clicks.emplace_back(screen, callback);
    }

    std::vector<std::pair<std::string, std::string>> clicks;  // (screen, callback)
    int scenesEntered = 0;

protected:
    void onSceneEntered(mvc::View&) override { ++scenesEntered; }
};

class ViewStage : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        auto& fs = engine::FileSystem::instance();
        savedRoot_ = fs.resourceRoot();
        savedRoots_ = fs.searchRoots();
        const char* env = std::getenv("WH_TEST_FIXTURES");
        fs.setResourceRoot(env && *env ? std::string(env)
                                       : std::string(WH_RESOURCE_ROOT) + "/tests/fixtures");
        fs.clearSearchRoots();
        fs.addSearchRoot("layout/");
        engine::log::setSink(
            [this](engine::log::Level, std::string_view line) { console.emplace_back(line); });
    }
    void TearDown() override {
        app.reset();
        engine::log::setSink({});
        auto& fs = engine::FileSystem::instance();
        fs.setResourceRoot(savedRoot_);
        fs.clearSearchRoots();
        for (const auto& r : savedRoots_) fs.addSearchRoot(r);
        StageFixture::TearDown();
    }

    // Reads the game's own layouts and pictures (res/) instead of the fixtures, at the design size;
    // TearDown puts the fixture roots back.
    static void useShippedResources() {
        auto& fs = engine::FileSystem::instance();
        fs.setResourceRoot(WH_RESOURCE_ROOT);
        fs.clearSearchRoots();
        fs.addSearchRoot("res/");
        engine::director().setVisibleSize({1080, 1920});
    }

    // Makes the application over the given screens.
    RecordingApp& makeApp(mvc::ViewRegistry screens, mvc::AppOverrides overrides = {}) {
        app = std::make_unique<RecordingApp>(std::move(screens), std::move(overrides));
        console.clear();
        return *app;
    }

    // A tap (began and ended) at the centre of the node.
    static void tap(const engine::Node& node) {
        const auto size = node.contentSize();
        const engine::Vec2 p = node.convertToWorldSpace({size.width / 2, size.height / 2});
        engine::director().input().touch(engine::TouchPhase::Began, 1, p);
        engine::director().input().touch(engine::TouchPhase::Ended, 1, p);
    }

    bool printed(const std::string& line) const {
        return std::find(console.begin(), console.end(), line) != console.end();
    }

    std::unique_ptr<RecordingApp> app;
    std::vector<std::string> console;

private:
    std::string savedRoot_;
    std::vector<std::string> savedRoots_;
};

}  // namespace testing_support
