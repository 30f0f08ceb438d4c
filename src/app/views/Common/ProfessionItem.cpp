/*
 * Shows a profession's picture, name and lock for the key given to setKey. The key is remembered
 * so that a language change can rewrite the name; the lock is worked out only in setKey, so a
 * later achievement shows after the next call.
 */
#include "app/views/Common/ProfessionItem.h"

#include <variant>

#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Common/KeyIcon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace views {

bool ProfessionItem::isLocked(const std::string& key) {
    const auto* row = staticData::get().profession.find(key);
    // An unknown profession, or one that requires no achievement, counts as unlocked.
    if (!row || !row->requireAchievement) return false;
    const auto& marks = mdr::data().achievement.things;
    if (!marks) return true;
    auto it = marks->find(*row->requireAchievement);
    if (it == marks->end()) return true;
    // Only a mark that holds a bool and is true unlocks; a value of another type counts as not
    // done.
    const bool* done = std::get_if<bool>(&it->second);
    return !(done && *done);
}

void ProfessionItem::onCreate() {
    addEvent(event::onLanguage, &ProfessionItem::onLanguage);
}

void ProfessionItem::setKey(const std::string& key) {
    key_ = key;
    if (auto* lock = ui("islock")) lock->setVisible(isLocked(key));
    setKeyTexture(ui("img"), "professions", key, "images/profession/" + key + ".png");
    showName();
}

void ProfessionItem::showName() {
    auto* label = ui<engine::ui::Label>("Name");
    if (!label || !key_) return;
    const auto* row = staticData::get().profession.find(*key_);
    label->setString(row && row->name ? lang::get(*row->name) : std::string());
}

}  // namespace views
