#pragma once
// A stage for the shared widgets: layouts read from the game's res/ (and the
// plate hosts of tests/fixtures/layout/PlateHost), the game's custom kinds,
// the shared widget screens registered, util's application set and a scene
// entered that hosts dialogs and records what it was asked to open.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CustomNodes/CustomNodes.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/init/Screens.h"
#include "app/util/util.h"
#include "engine/core/Director.h"
#include "engine/storage/FileSystem.h"
#include "packages/mvc/ViewBase.h"
#include "support/ViewStage.h"

namespace common_widgets_test {

// The scene: remembers the dialogs it was asked to open, and opens them bare.
class HostScene : public mvc::ViewBase, public ctr::screens::DialogHost {
public:
    std::shared_ptr<mvc::View> showDialog(const std::string& name) override { return open(name); }
    std::shared_ptr<mvc::View> showTopDialog(const std::string& name) override { return open(name); }
    std::shared_ptr<mvc::View> showBottom(const std::string& name) override { return open(name); }
    std::shared_ptr<mvc::View> showStatueDialog(const std::string& name) override { return open(name); }
    void closeDialog(const std::string&) override {}
    void closeAllDialog() override {}
    mvc::View* findDialog(const std::string&) const override { return nullptr; }
    void onBagHide() override {}
    void onBagShowNow(bool) override {}

    std::vector<std::string> opened;
    // Made for a name when set (a test's stand-in for the real dialog).
    std::function<std::shared_ptr<mvc::View>(const std::string&)> make;

private:
    std::shared_ptr<mvc::View> open(const std::string& name) {
        opened.push_back(name);
        auto view = make ? make(name) : nullptr;
        if (view) addChild(view->nodePtr());
        return view;
    }
};

class CommonStage : public testing_support::ViewStage {
protected:
    void SetUp() override {
        ViewStage::SetUp();
        auto& fs = engine::FileSystem::instance();
        fs.setResourceRoot(WH_RESOURCE_ROOT);
        fs.clearSearchRoots();
        fs.addSearchRoot("res/");
        fs.addSearchRoot("tests/fixtures/layout/");
    }
    void TearDown() override {
        util::setApp(nullptr);
        ViewStage::TearDown();
    }

    // The game's screens plus the test's own (added by addScreens), the scene entered.
    void start(const std::function<void(mvc::ViewRegistry&)>& addScreens = {}) {
        mvc::ViewRegistry screens = app::screens();
        screens.add<HostScene>("app.scenes.Test.CommonScene");
        if (addScreens) addScreens(screens);
        // Test screens under "test.views" stand in for the game's screens of the same name.
        mvc::AppOverrides roots;
        roots.viewsRoot = std::vector<std::string>{"test.views", "app.views", "app.scenes"};
        makeApp(std::move(screens), roots);
        customNodes::registerAll(app->customKinds());
        util::setApp(app.get());
        sceneView = dynamic_cast<HostScene*>(app->enterScene("Test.CommonScene").get());
    }

    HostScene* sceneView = nullptr;
};

}  // namespace common_widgets_test
