/*
 * Shows one item and runs the actions its place allows. setKey stores the record, queues the
 * buttons, then fills in the texts and properties; the buttons call the action methods, which hand
 * the work to the player controller, send an event or open the discard confirmation. Two flags
 * guard the actions: filled_ is set once an item row was found, closing_ once the popup starts to
 * close. Use and Give locate the stack again through findShownStack, because its bag position may
 * have changed since the popup opened.
 */
#include "app/views/Dialog/ItemInformation.h"

#include <cmath>

#include "app/controllers/fight/FightApi.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/KeyIcon.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Common/ProductionLook.h"
#include "app/views/Dialog/DeleteItemDialog.h"
#include "app/views/Dialog/ItemProperties.h"

namespace views {

namespace {

bool isWorn(const std::string& key) {
    return mdl::current().equip.contains(key);
}

bool fighting() {
    const ctr::fight::FightApi* fight = ctr::fight::controller();
    return fight && fight->isFighting();
}

}  // namespace

void ItemInformation::onCreate() {
    addEvent(event::onItemDelete, &ItemInformation::onItemDelete);
}

void ItemInformation::onEnterView() {
    lang::setText(ui("TypeDesc"), uiText("itemtype"));
    lang::setText(ui("effect"), uiText("effect"));
}

void ItemInformation::setKey(const ItemDetailRecord& record) {
    const staticData::ItemRow* row = staticData::get().item.find(record.key);
    if (!row) {
        // Nothing to show: neither the plate's placeholder title nor the row's template button.
        lang::setText(ui("Text_13"), "");
        showKeyIcon(ui("ItemIcon"), "items", std::nullopt);
        if (auto* buttons = ui<ListButton>("btnList")) buttons->refresh(*this);
        return;
    }
    // The record must be stored before queueButtons, findShownStack and fillProperties run, since
    // they read record_ and not the parameter.
    record_ = record;
    filled_ = true;
    queueButtons(askGive(record.key));
    showTitle(*this, itemName(record.key));
    showKeyIcon(ui("ItemIcon"), "items", record.key);
    lang::setText(ui("Desc"), row->desc ? lang::get(*row->desc) : std::string());
    double maximum = 0;
    double remaining = 0;
    if (row->durable) {
        maximum = mdl::getMaxDurable(mdl::current(), record.key);
        // Only a bag stack carries wear; a worn, display or gift item is shown new.
        double wear = 0;
        // findShownStack goes first: it brings record_.pos up to date and confirms that the stack
        // is there, so the lookup below is used without a test.
        if (record.box == "bag" && findShownStack()) {
            const auto found = mdl::getItemByPos(mdl::current(), "bag", record_.pos);
            // Wear is rounded down to whole points: a maximum of 50 with 3.7 worn leaves 47
            // remaining.
            wear = std::floor(found->stack->durable.value_or(0));
        }
        remaining = maximum - wear;
    }
    fillProperties(remaining, maximum);
}

void ItemInformation::queueButtons(bool giveable) {
    auto* row = ui<ListButton>("btnList");
    if (!row) return;
    const staticData::ItemRow& item = *staticData::get().item.find(record_.key);
    const std::string type = item.type.value_or("");
    auto call = [](void (ItemInformation::*action)()) {
        return [action](mvc::View& host) { (static_cast<ItemInformation&>(host).*action)(); };
    };
    if (record_.box == "bag") {
        // Equipment gets no Use button, even with canUse set; it gets Wear unless its key is
        // already worn or a fight is running.
        if (type == "equip" && !isWorn(record_.key) && !fighting())
            row->addButton(uiText("wear"), call(&ItemInformation::onEquipWear));
        if (giveable) row->addButton(uiText("give"), call(&ItemInformation::onGive));
        if (type != "equip" && item.canUse) row->addButton(uiText("use"), call(&ItemInformation::onUse));
        if (!item.keep) row->addButton(uiText("drop"), call(&ItemInformation::onDelete));
    } else if (record_.box == kEquipBox) {
        row->addButton(uiText("remove"), call(&ItemInformation::onEquipRemove));
    } else if (record_.box == kVirtualAch) {
        if (mdl::current().achievement.click.contains(record_.sign)) {
            row->setVisible(false);
        } else {
            // Reaching the exact number counts: 50 of 50 passes true and 0, while 40 of 50 passes
            // false and 1.
            const bool reached = record_.percentnow >= record_.percent;
            row->addButton(uiText("getAchievement"), call(&ItemInformation::onGetItem), reached,
                           reached ? 0 : 1);
        }
    } else if (record_.box != kVirtualCook) {
        row->addButton(uiText("take"), call(&ItemInformation::onTake));
    }
    row->refresh(*this);
}

void ItemInformation::fillProperties(double remaining, double maximum) {
    lang::setText(ui("Type"), itemTypeCaption(record_.key));
    fillItemProperties(ui("TableView"), record_.key, remaining, maximum);
}

// With a sequence number the stack is followed to wherever it lies in the bag and record_.pos is
// rewritten; without one, the stack at the recorded position counts only if it has the same key.
// False means that nothing matched and leaves the record unchanged.
bool ItemInformation::findShownStack() {
    const mdl::GameSave& save = mdl::current();
    if (record_.seq) {
        const auto found = mdl::getItemBySeq(save, "bag", *record_.seq);
        if (!found) return false;
        record_.pos = found->pos;
        return true;
    }
    const auto found = mdl::getItemByPos(save, "bag", record_.pos);
    return found && found->stack->key == record_.key;
}

void ItemInformation::closeOnce() {
    if (closing_) return;
    closing_ = true;
    util::playClose(*this);
}

// The first call marks the popup as closing and returns false; a call after closing began returns
// true. Setting the flag here also stops the action buttons.
bool ItemInformation::onClose() {
    if (closing_) return true;
    closing_ = true;
    return false;
}

void ItemInformation::onUse() {
    if (closing_ || !filled_) return;
    if (!findShownStack()) {
        closeOnce();
        return;
    }
    ctr::player::useBagItem(record_.pos);
    if (record_.key == "scroll") {
        closeOnce();
        return;
    }
    if (findShownStack()) return;
    // The stack shown is used up: the next one of the key, if any, is used next.
    const auto next = mdl::getItem(mdl::current(), "bag", record_.key);
    if (!next) {
        closeOnce();
        return;
    }
    // Position and sequence number move together, as findShownStack would otherwise keep looking
    // for the used-up stack.
    record_.pos = next->pos;
    record_.seq = next->stack->seq;
}

void ItemInformation::onEquipWear() {
    if (closing_ || !filled_) return;
    ctr::player::wearEquipment(record_.key);
    closeOnce();
}

void ItemInformation::onEquipRemove() {
    // The worn test comes first: an item already taken off skips the removal and just closes the
    // popup.
    if (closing_ || !filled_) return;
    // A full bag keeps the item worn (the rule toasts it) and the popup open.
    if (!isWorn(record_.key) || ctr::player::takeDownEquipment(record_.key)) closeOnce();
}

void ItemInformation::onGive() {
    if (closing_ || !filled_) return;
    if (findShownStack()) event::dispatch(event::onGiveItem, record_.pos);
    closeOnce();
}

// Opening the confirmation does not close this popup; the onItemDelete event registered in
// onCreate does.
void ItemInformation::onDelete() {
    if (closing_ || !filled_) return;
    auto* host = ctr::screens::host();
    if (!host) return;
    if (auto* confirm =
            ctr::screens::screenAs<DeleteItemDialog>(host->showTopDialog(DeleteItemDialog::kScreen)))
        confirm->setKey(record_);
}

void ItemInformation::onTake() {
    if (closing_ || !filled_) return;
    ctr::player::moveItem(record_.box, "bag", record_.pos);
    closeOnce();
}

void ItemInformation::onGetItem() {
    if (closing_ || !filled_) return;
    if (ctr::player::takeAchievementGift(record_.gift)) closeOnce();
}

}  // namespace views
