#pragma once
// The profession choice of a new hero: a ring of seven portraits turned with two
// arrows, the front profession's name and description, and a lock panel naming
// the achievement a locked profession waits for. OK, disabled while the front
// one is locked, hands the key to the player controller. No other way out.
//
// Layout nodes: `txtName`, `Desc`, `lay` with the portraits `p1`..`p7`
// ("Common.ProfessionItem"), `btnL`, `btnR`, `layLock` with `Desc_0` and `txtLock`,
// `btnOK`. Callbacks: onPrev (btnL), onNext (btnR), onOK. Ranges: idle, left, right.

#include <string>

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class SelectProfessionDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<SelectProfessionDialog> RESOURCE_FILENAME{"Dialog.SelectProfessionDialog"};
    static void describe(mvc::Methods<SelectProfessionDialog> m) {
        m.add(WH_CALLBACK(onPrev), WH_CALLBACK(onNext), WH_CALLBACK(onOK));
    }

    // The sort position (1 to 7) of the profession in front.
    int index() const { return index_; }
    // The key of the profession in front.
    std::string frontKey() const;
    // The lock text of a profession: the `achievement` text and the missing achievement's
    // name in brackets; empty when the profession is open.
    static std::string lockText(const std::string& key);

protected:
    // Listens to `onLanguage` for its life.
    void onCreate() override;
    // Starts on the first profession with the ring at rest.
    void onEnterView() override;

private:
    // Turns the ring: the profession before (Prev) or after (Next) comes to the front.
    void onPrev();
    void onNext();
    // Hands the front profession to the player controller when it is open.
    void onOK();
    // Fills every text again in the new language.
    void onLanguage();

    // Fills the name, the description, the seven portraits and the lock for index and delta.
    void setProfession();
    // The lock heading and the OK caption.
    void setStaticTexts();

    int index_ = 1;  // sort position of the front profession
    int delta_ = 1;  // 1 at rest, 2 one slot on (see ring::shownPosition)
};

}  // namespace views
