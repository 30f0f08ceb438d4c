/*
 * Ties the application's lifetime to util's application pointer: the constructor publishes the
 * object, the destructor withdraws it, and two hooks pass clicks and entered scenes on to helpers.
 */
#include "app/MyApp.h"

#include <chrono>

#include "CustomNodes/CustomNodes.h"
#include "app/util/audio.h"
#include "app/util/util.h"
#include "engine/base/Random.h"

namespace app {

MyApp::MyApp(mvc::ViewRegistry registry) : mvc::AppBase(std::move(registry)) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    engine::random().seed(
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
    util::setApp(this);
    customNodes::registerAll(customKinds());
}

MyApp::~MyApp() {
    // An application registered later stays in place when this one goes.
    if (util::getApp() == this) util::setApp(nullptr);
}

void MyApp::playClickSound(const std::string& screen, const std::string& callback) {
    audio::playUI(screen, callback);
}

void MyApp::onSceneEntered(mvc::View&) {
    util::doKeyPressed();
}

}  // namespace app
