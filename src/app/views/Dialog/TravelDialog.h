#pragma once
// What the two travel confirmations share: the place's name and description, the hours the
// journey takes from where the player stands, and Go, which starts it. A place no route through
// open places reaches says so and offers no Go. The close button dismisses the dialog.
//
// Layout nodes: `BG` (touch-taking backdrop), `Panel_5` (body), the plate `FileNode_1` with
// `Text_13` and `btnClose` ("onClose"), `Desc`, `time_0`, `btnOK` ("onOK").
// Ranges 'show' and 'close'. Events: `onLanguage`.

#include <optional>
#include <string>

#include "app/controllers/guide/GuideScreens.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class TravelDialog : public mvc::ViewBase, public ctr::guide::KeyedDialog {
public:
    static void describe(mvc::Methods<TravelDialog> m) { m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose)); }

    // Offers the place and fills the dialog.
    void setKey(const std::string& key);
    // The place offered (the tutorial compares it with a step's place).
    const std::string& key() const { return key_; }
    std::string guideKey() const override { return key_; }
    // The journey's hours as last computed; nothing when no route reaches the place.
    const std::optional<double>& routetime() const { return routetime_; }

protected:
    void onCreate() override;
    void onEnterView() override;
    // The hours as this dialog writes them into the `spendtime` sentence.
    virtual std::string hoursText(double hours) const = 0;
    // Fills what only this twin shows.
    virtual void fillOwn() {}
    // Go: starts the journey; answers whether the rules took it.
    bool go();
    // Closes with the 'close' fade, once.
    void leave();

private:
    virtual void onOK() = 0;
    void onClose() {}
    void onLanguage() { fill(); }
    void fill();

    std::string key_;
    std::optional<double> routetime_;
    bool leaving_ = false;
};

}  // namespace views
