#pragma once
// The completion page of a quest: its closing text and the goods waiting in
// the register box, which OK takes into the bag; the page then closes, or
// stays showing what the bag had no room for. The fight the quest names starts
// once, on the first OK or close. Closing with goods left asks first, since
// they are lost. Unlike the other quest pages it acts by itself and answers
// nobody.
//
// Layout nodes: `BG`, `Panel_1` (sliding body) with `Image_1`, `Name`, `Desc`
// (plain label), `ItemGet` (Common.ItemGetList), `btnOK` ("onOK"), `btnClose`
// ("onClose"). Ranges "show" and "close". Events: `onLanguage`.

#include <optional>
#include <string>

#include "packages/mvc/ViewBase.h"

namespace views {

class QuestNormalDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<QuestNormalDialog> RESOURCE_FILENAME{"Dialog.QuestNormalDialog"};
    // The screen name its opener passes to showDialog.
    static constexpr const char* kScreen = "Dialog.QuestNormalDialog";
    static void describe(mvc::Methods<QuestNormalDialog> m) {
        m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose));
    }

    // Shows the quest's closing text and whether it gives goods.
    QuestNormalDialog& setKey(const std::string& eventKey);
    // Whether the quest's fight has been started from this page.
    bool fightStarted() const { return fightStarted_; }

protected:
    // Listens to `onLanguage` for its life.
    void onCreate() override;
    // The OK caption.
    void onEnterView() override;

private:
    // Takes the register box into the bag; closes when nothing stayed behind.
    void onOK();
    // Closes; with goods left, only once the player confirms giving them up.
    bool onClose();
    void onLanguage() { refresh(); }
    // Title, caption and closing text in the current language.
    void refresh();
    // The quest's fight, at most once per page.
    void startFight();
    // Leaves with the close animation.
    void leave();

    std::optional<std::string> key_;
    bool fightStarted_ = false;
    bool leaving_ = false;  // closing: taps during the close animation do nothing
};

}  // namespace views
