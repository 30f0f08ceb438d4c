// The desktop game. Until the real start-up exists it shows the back end's
// test scene: shapes and text in English and Chinese.

#include "engine/core/Director.h"
#include "engine/sdl/DemoScene.h"
#include "engine/sdl/SdlApp.h"

int main() {
    engine::SdlApp app;
    if (!app.open()) return 1;
    engine::director().replaceScene(engine::makeDemoScene());
    int code = app.run();
    engine::director().reset();
    return code;
}
