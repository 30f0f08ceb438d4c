#pragma once
// A view stage whose application is util's and whose scene was entered through
// it, for the utilities that work on the application and the current scene.

#include "app/util/util.h"
#include "packages/mvc/ViewBase.h"
#include "support/ViewStage.h"

namespace util_test {

// The scene the stage enters.
class SceneView : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<SceneView> RESOURCE_FILENAME{"Views.Scene"};
};

class UtilViewStage : public testing_support::ViewStage {
protected:
    // Makes the application over the screens (plus "Test.Scene"), registers it with
    // util and enters the scene.
    void start(mvc::ViewRegistry screens = {}) {
        screens.add<SceneView>("app.scenes.Test.Scene");
        makeApp(std::move(screens));
        util::setApp(app.get());
        app->enterScene("Test.Scene");
    }
    void TearDown() override {
        util::setApp(nullptr);
        ViewStage::TearDown();
    }
};

}  // namespace util_test
