#include "app/views/Setting/LanguageItem.h"

#include "app/controllers/screens/DialogHost.h"
#include "app/models/romData/SettingsSave.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/views/Home/UiText.h"

namespace views {

void LanguageItem::onCreate() {
    addEvent(event::onLanguage, &LanguageItem::onLanguage);
}

void LanguageItem::setkey(const std::string& code) {
    key_ = code;
    showName();
}

void LanguageItem::showName() {
    lang::setText(ui("Name"), uiText(key_));
}

void LanguageItem::onClick() {
    if (key_.empty()) return;
    // The switch redraws every screen, this row among them; hold it until the tap is done.
    auto keep = nodePtr();
    mdr::setLanguage(key_);
    if (auto* host = ctr::screens::host()) host->closeDialog("Setting.Language");
    event::dispatch(event::clearMessage);
}

}  // namespace views
