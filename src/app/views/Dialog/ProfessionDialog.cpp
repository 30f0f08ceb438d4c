/*
 * Shows one profession's texts and looks them up again by the stored key when the language
 * changes.
 */
#include "app/views/Dialog/ProfessionDialog.h"

#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"

namespace views {

void ProfessionDialog::onCreate() {
    addEvent(event::onLanguage, &ProfessionDialog::onLanguage);
}

void ProfessionDialog::setKey(const std::string& key) {
    key_ = key;
    const auto* row = staticData::get().profession.find(key);
    // Without a row or a name the key itself is the title; a missing description leaves the text
    // empty.
    lang::setText(ui("Text_13"), row && row->name ? lang::get(*row->name) : key);
    lang::setText(ui("Desc"), row && row->desc ? lang::get(*row->desc) : std::string());
}

void ProfessionDialog::onLanguage() {
    if (key_) setKey(*key_);
}

}  // namespace views
