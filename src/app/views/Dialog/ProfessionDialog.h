#pragma once
// The hero's profession and what it gives, opened from the equipment screen's
// portrait; its plate's close button closes it through the view base.
//
// Layout nodes: `ly` (touch shield), `BG`, `Panel_1` with the small titled plate
// (`Text_13` title, `btnClose` "onClose") and `Desc`. Ranges: show, close.

#include <optional>
#include <string>

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class ProfessionDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<ProfessionDialog> RESOURCE_FILENAME{"Dialog.ProfessionDialog"};
    static void describe(mvc::Methods<ProfessionDialog> m) { m.add(WH_CALLBACK(onClose)); }

    // Shows the name and description of the PROFESSION row of the key.
    void setKey(const std::string& key);

protected:
    // Listens to `onLanguage` for its life.
    void onCreate() override;

private:
    // The plate's close button: nothing to do before the view base closes the dialog.
    void onClose() {}
    // Shows the stored key again in the new language.
    void onLanguage();

    std::optional<std::string> key_;
};

}  // namespace views
