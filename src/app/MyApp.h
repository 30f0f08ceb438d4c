#pragma once
// The game's application: the application base with the game's screens, the
// custom node kinds of their layouts, the click sounds and the key listener of
// every scene it enters.

#include <string>

#include "app/init/Screens.h"
#include "packages/mvc/AppBase.h"

namespace app {

class MyApp : public mvc::AppBase {
public:
    // Seeds the random engine with the time in whole seconds, registers itself as
    // util's application and offers the custom node kinds, before any scene or layout exists.
    explicit MyApp(mvc::ViewRegistry registry = screens());
    // Unregisters itself from util.
    ~MyApp() override;

    // The sound table's click sound of the control.
    void playClickSound(const std::string& screen, const std::string& callback) override;

protected:
    // Installs the scene's key listener.
    void onSceneEntered(mvc::View& scene) override;
};

}  // namespace app
