/*
 * Lets the player turn a ring of professions and confirm the one in front. The state is a sort
 * position and a slot shift; both arrows set them, have setProfession refill the labels, portraits
 * and lock from them, and then play the turning animation. The lock text drives the whole locked
 * look: an empty one means the profession can be chosen. OK closes the dialog and passes the key
 * on.
 */
#include "app/views/Dialog/SelectProfessionDialog.h"

#include "app/controllers/player/Start.h"
#include "app/controllers/statistics/Funnel.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/util/sdkManager.h"
#include "app/views/Common/ProfessionItem.h"
#include "app/views/Dialog/ProfessionRing.h"
#include "engine/ui/Button.h"

namespace views {

namespace {

// The attribution bridge's id and its "hero chosen" event.
constexpr const char* kAttributionBridge = "appsflyer";
constexpr const char* kSelectHeroEvent = "Select_Hero";

// Title colours of an action button that can act and of one that cannot.
constexpr engine::Color3B kActiveTitle{70, 47, 14};
constexpr engine::Color3B kDimmedTitle{119, 119, 119};

// Ring positions are places in this sorted list, so its order decides which profession comes first
// and which ones are neighbours.
const std::vector<std::string>& sortList() {
    return staticData::get().sortOf("PROFESSION");
}

// The key at a sort position (1-based); empty when the list is shorter.
std::string keyAt(int position) {
    // With five keys, position 5 reads keys[4], while 0 and 6 give an empty string. The cast keeps
    // the comparison signed.
    const auto& keys = sortList();
    return position >= 1 && position <= static_cast<int>(keys.size()) ? keys[position - 1] : std::string();
}

std::string uiText(const char* key) {
    const auto* text = staticData::ui().text(key);
    return text ? lang::get(*text) : std::string();
}

}  // namespace

std::string SelectProfessionDialog::lockText(const std::string& key) {
    if (!ProfessionItem::isLocked(key)) return {};
    const auto* row = staticData::get().profession.find(key);
    // The achievement's raw key is the fallback, shown in the brackets when its row or its name is
    // missing.
    std::string name = *row->requireAchievement;
    if (const auto* achievement = staticData::get().achievement.find(name);
        achievement && achievement->name) {
        name = lang::get(*achievement->name);
    }
    return uiText("achievement") + "[" + name + "]";
}

std::string SelectProfessionDialog::frontKey() const {
    return keyAt(index_);
}

void SelectProfessionDialog::onCreate() {
    addEvent(event::onLanguage, &SelectProfessionDialog::onLanguage);
}

void SelectProfessionDialog::onEnterView() {
    index_ = 1;
    delta_ = 1;
    setProfession();
    play("idle");
    setStaticTexts();
}

void SelectProfessionDialog::setStaticTexts() {
    lang::setText(ui("Desc_0"), uiText("unlock"));
    lang::setText(ui("btnOK"), uiText("ok"));
}

void SelectProfessionDialog::setProfession() {
    const std::string key = frontKey();
    // A key without a row leaves the previous name and description standing; a row without a name
    // shows the key itself.
    if (const auto* row = staticData::get().profession.find(key)) {
        lang::setText(ui("txtName"), row->name ? lang::get(*row->name) : key);
        lang::setText(ui("Desc"), row->desc ? lang::get(*row->desc) : std::string());
    }
    for (int i = 1; i <= ring::kSlots; ++i) {
        if (auto* portrait = ui<ProfessionItem>("p" + std::to_string(i))) {
            // Each slot asks the ring which position it shows for this front and shift, so index_
            // and delta_ must both be set before this runs.
            portrait->setKey(keyAt(ring::shownPosition(index_, i, delta_)));
        }
    }
    const std::string lock = lockText(key);
    if (auto* panel = ui("layLock")) panel->setVisible(!lock.empty());
    if (!lock.empty()) lang::setText(ui("txtLock"), lock);
    if (auto* ok = ui<engine::ui::Button>("btnOK")) {
        // Enabling governs the taps, brightness and title colour only the look; all three follow
        // the same lock text so that they cannot disagree.
        ok->setEnabled(lock.empty());
        ok->setBright(lock.empty());
        ok->setTitleColor(lock.empty() ? kActiveTitle : kDimmedTitle);
    }
}

void SelectProfessionDialog::onPrev() {
    // The shift differs between the two arrows, so the portraits are laid out to suit the
    // animation that starts right after the refill.
    delta_ = 2;
    index_ = ring::prevIndex(index_);
    setProfession();
    play("left");
}

void SelectProfessionDialog::onNext() {
    delta_ = 1;
    index_ = ring::nextIndex(index_);
    setProfession();
    play("right");
}

void SelectProfessionDialog::onOK() {
    const std::string key = frontKey();
    // A disabled button takes no taps; this guards a call made some other way.
    if (key.empty() || ProfessionItem::isLocked(key)) return;
    close();
    ctr::player::selectProfession(key);
    if (sdkManager::getBridge(kAttributionBridge)) ctr::statistics::onSpecialEvent(kSelectHeroEvent);
}

void SelectProfessionDialog::onLanguage() {
    // Index and shift stay as they are, so the same profession remains in front.
    setProfession();
    setStaticTexts();
}

}  // namespace views
