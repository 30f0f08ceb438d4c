/*
 * Shows one research entry and tests its needs before passing the confirmation on. setKey draws
 * the texts through setTexts, then the hours and the button's look. onOK looks the needs up again
 * by key and only calls the listener; nothing is spent or started here.
 */
#include "app/views/Dialog/CompleteDialog1.h"

#include "CustomNodes/RichText.h"
#include "app/controllers/notice/Notice.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/ProductionLook.h"
#include "app/views/Dialog/ItemProperties.h"
#include "app/views/Dialog/LayerFit.h"
#include "engine/ui/Button.h"

namespace views {

namespace {

// The building row whose action text titles btnOK; if the row or its action is missing, the
// general "ok" text is used.
constexpr const char* kBuilding = "scienceTable";

// An unknown key or an entry without needs gives a static empty list, so callers need no null test
// and the reference stays valid.
const staticData::RequireList& needsOf(const std::string& key) {
    static const staticData::RequireList none;
    const staticData::ScienceRow* row = staticData::get().science.find(key);
    return row && row->require ? *row->require : none;
}

}  // namespace

void CompleteDialog1::onCreate() {
    addEvent(event::onLanguage, &CompleteDialog1::onLanguage);
}

void CompleteDialog1::onEnterView() {
    fitToLayer(*this);
    // Works before or after setKey: without a key only the two headings are written, and setKey
    // draws the rest later.
    setTexts();
}

CompleteDialog1& CompleteDialog1::setKey(const std::string& key) {
    key_ = key;
    setTexts();
    const staticData::ScienceRow* row = staticData::get().science.find(key);
    // The hours the research charges: no make-speed factor.
    lang::setText(ui("Time"), mdl::numberText(row ? row->timeNeed.value_or(0) : 0));
    showPayable(ui<engine::ui::Button>("btnOK"), mdl::checkRequireAll(mdl::current(), needsOf(key)) > 0);
    return *this;
}

CompleteDialog1& CompleteDialog1::setOKListener(std::function<void(int)> listener) {
    okListener_ = std::move(listener);
    return *this;
}

void CompleteDialog1::setTexts() {
    lang::setText(ui("Text_2_0"), uiText("need"));
    lang::setText(ui("Text_3"), uiText("time"));
    if (!key_) return;
    showItemTitle(*this, *key_);
    if (auto* require = ui<customNodes::RichText>("Require"))
        require->setString(mdl::getRequireStrAllHome(mdl::current(), needsOf(*key_)));
    const staticData::BuildingRow* mural = staticData::get().building.find(kBuilding);
    lang::setText(ui("btnOK"), mural && mural->action ? lang::get(*mural->action) : uiText("ok"));
}

void CompleteDialog1::onOK() {
    if (!key_) return;
    if (mdl::checkRequireAll(mdl::current(), needsOf(*key_)) <= 0) {
        ctr::notice::pushMessageKey("notenough");
        return;
    }
    if (okListener_) okListener_(1);
}

}  // namespace views
