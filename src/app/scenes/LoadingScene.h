#pragma once
// The resource update screen: runs the update and shows its progress with the
// local version, and returns to the cover when the update finished, found
// nothing to do or failed, or at once on a tap. The back key does nothing here.
//
// Layout nodes: `BG` ("onClick"), `title`, `Loading` (bar), `LoadText`,
// `Version`, `DialogTop`.

#include "app/scenes/TopDialogScene.h"
#include "packages/mvc/Methods.h"

namespace scenes {

class LoadingScene : public TopDialogScene {
public:
    static constexpr mvc::Resource<LoadingScene> RESOURCE_FILENAME{"LoadingScene"};
    static void describe(mvc::Methods<LoadingScene> m) { m.add(WH_CALLBACK(onClick)); }

    // The progress text of a figure: one decimal and a percent sign ("37.5%").
    static std::string percentText(double percent);

protected:
    // Starts a run like the cover and subscribes to the update's events.
    void onCreate() override;
    // Title, the update started, the version, music.
    void onEnterView() override;
    // Stops the music.
    void onExitView() override;

private:
    // A tap leaves for the cover; the update goes on in the background.
    void onClick();
    // Shows the version again; the status text itself is not shown.
    void onUpdatorInfo(const std::string&) { showVersion(); }
    // A percentage for the bar.
    void onUpdatePrecent(double percent) { setPercent(percent); }
    void onLanguage() { loadTitle(); }
    void onSound() { playMusic(); }
    // Shows the last report's progress and leaves when the update is over.
    void onUpdatorEvent();

    // The title picture of the current language.
    void loadTitle();
    // The cover music, looping.
    void playMusic();
    // "Ver " and the local version.
    void showVersion();
    // Fills the bar.
    void setPercent(double percent);

    bool leaving_ = false;  // the cover was asked for: later reports and taps do nothing
};

}  // namespace scenes
