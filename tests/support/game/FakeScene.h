#pragma once
// The test scene: a dialog host on the same bookkeeping the game's scenes use
// (one entry per name; a closed dialog leaves the screen 0.2 s later, the length
// of its close animation), recording what the rules tell the main scene.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/DialogList.h"
#include "app/util/event.h"
#include "packages/mvc/ViewBase.h"

namespace game_support {

// Seconds a closing dialog stays on screen (12 frames at 60 per second).
inline constexpr double kCloseSeconds = 0.2;

class FakeScene : public mvc::ViewBase, public ctr::screens::DialogHost {
public:
    FakeScene();

    std::shared_ptr<mvc::View> showDialog(const std::string& name) override;
    std::shared_ptr<mvc::View> showTopDialog(const std::string& name) override;
    std::shared_ptr<mvc::View> showBottom(const std::string& name) override;
    std::shared_ptr<mvc::View> showStatueDialog(const std::string& name) override;
    void closeDialog(const std::string& name) override;
    void closeAllDialog() override;
    mvc::View* findDialog(const std::string& name) const override;
    void onBagHide() override;
    void onBagShowNow(bool noMask) override;

    // Every dialog opened, by name and layer ("top:Dialog.WaitDialog"), in order.
    std::vector<std::string> opened;
    // Lines sent to the message log.
    std::vector<std::string> log;
    // The main views shown (`onEnterView`), in order.
    std::vector<std::string> views;
    // The last state of the Return button (`onEnableGoBack`); nothing before any.
    std::optional<bool> goBackEnabled;
    // Whether the bag panel was last shown without its mask.
    std::optional<bool> bagNoMask;

protected:
    void onCreate() override;

private:
    std::shared_ptr<mvc::View> show(const std::string& layer, const std::string& name);

    ctr::screens::DialogList dialogs_;
    std::vector<event::Listener> listeners_;
};

// The main scene: shows home as it is entered, as the game's main scene does.
class FakeMainScene : public FakeScene {
protected:
    void onEnterView() override;
};

// The cover scene: its creation starts a run (ctr::player::init).
class FakeCoverScene : public FakeScene {
protected:
    void onCreate() override;
};

}  // namespace game_support
