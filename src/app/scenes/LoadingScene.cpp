/*
 * Runs the resource update on entry, mirrors its progress in a bar and a label, and moves on to
 * the cover once. Entering the view starts the update, and its events come back through the
 * handlers that onCreate subscribes. The tap and the report handler share leaving_, so whichever
 * comes first makes the transition.
 */
#include "app/scenes/LoadingScene.h"

#include <cstdio>

#include "app/controllers/player/Start.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "app/controllers/updator/Updator.h"
#include "app/util/EventIds.h"
#include "app/util/audio.h"
#include "app/util/lang.h"
#include "app/util/sdkManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoadingBar.h"
#include "packages/mvc/AppBase.h"

namespace scenes {

std::string LoadingScene::percentText(double percent) {
    // snprintf cuts an oversized figure to the buffer instead of overrunning it; 37.46 gives
    // "37.5%".
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", percent);
    return text;
}

void LoadingScene::onCreate() {
    ctr::player::init();
    addEvent(event::onUpdatorInfo, &LoadingScene::onUpdatorInfo);
    addEvent(event::onUpdatePrecent, &LoadingScene::onUpdatePrecent);
    addEvent(event::onLanguage, &LoadingScene::onLanguage);
    addEvent(event::onSound, &LoadingScene::onSound);
    addEvent(event::onUpdatorEvent, &LoadingScene::onUpdatorEvent);
}

void LoadingScene::onEnterView() {
    sdkManager::init();
    loadTitle();
    ctr::updator::doload();
    showVersion();
    playMusic();
}

void LoadingScene::onExitView() {
    audio::stopInfo("cover");
}

void LoadingScene::loadTitle() {
    if (auto* title = ui<engine::ui::Image>("title")) {
        title->loadTexture("images/new/title_" + lang::current() + ".png");
    }
}

void LoadingScene::playMusic() {
    audio::SoundInfo music;
    music.name = "cover";
    music.loop = 0;
    audio::playInfo(music);
}

void LoadingScene::showVersion() {
    lang::setText(ui("Version"), "Ver " + ctr::updator::getLocalVersion());
}

void LoadingScene::setPercent(double percent) {
    if (auto* bar = ui<engine::ui::LoadingBar>("Loading")) bar->setPercent(static_cast<float>(percent));
}

void LoadingScene::onClick() {
    if (leaving_) return;
    // Set before the cover is asked for, so a report arriving meanwhile cannot ask for it again.
    leaving_ = true;
    ctr::player::exitToCover();
}

void LoadingScene::onUpdatorEvent() {
    const double p = ctr::updator::percent();
    lang::setText(ui("LoadText"), percentText(p));
    setPercent(p);
    // Checked after the drawing, so the closing report still shows its figure; a failed update
    // leaves like a finished one.
    if (leaving_ || !(ctr::updator::finished() || ctr::updator::isError())) return;
    leaving_ = true;
    getApp().enterScene(ctr::screens::kCoverScene);
}

}  // namespace scenes
