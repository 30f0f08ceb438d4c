/*
 * Draws one item cell and answers taps on it, with the save as the source of truth for cells bound
 * to a slot. The setters choose what the cell shows; item and language events then run refresh,
 * which rereads the save and passes the result to showSlot. Cells in the two virtual boxes are
 * drawn once by their setter, and refresh leaves their item and amount alone. A tap goes through a
 * gate shared by all cells and then branches on the slot and box.
 */
#include "app/views/Bag/BagItem.h"

#include "app/controllers/effect/Effect.h"
#include "app/controllers/memory/Memory.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/staticData/TextFormat.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/smart.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Bag/CellLook.h"
#include "app/views/Common/KeyIcon.h"
#include "app/views/Dialog/ItemInformation.h"
#include "engine/core/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"

namespace views {

namespace {

const staticData::ItemRow* rowOf(const std::optional<std::string>& key) {
    return key ? staticData::get().item.find(*key) : nullptr;
}

// The diary line a box writes when the player takes its stack.
const char* takeLine(const std::string& box) {
    if (box == "well") return "wellGet";
    if (box == "shit") return "shitGet";
    if (box == "marshGasTankGet") return "marshGasTankGet";
    return nullptr;
}

void showDetails(const ItemDetailRecord& record) {
    auto* host = ctr::screens::host();
    if (!host) return;
    if (auto* popup = ctr::screens::screenAs<ItemInformation>(host->showTopDialog(ItemInformation::kScreen)))
        popup->setKey(record);
}

}  // namespace

// The answer has to arrive while the event is being dispatched, because the callback writes to a
// local that is read right after. With no answer the result is false, and with several the last
// one counts. For a `keep` item, canGive alone gives false, while the box "bigBox" gives true even
// if canGive is false.
bool askGive(const std::string& itemKey) {
    const staticData::ItemRow* row = staticData::get().item.find(itemKey);
    if (!row) return false;
    bool allowed = false;
    event::dispatch(event::onCheckGive, GiveAnswer([&](bool canGive, std::optional<std::string> toBox) {
                        allowed = toBox == std::optional<std::string>("bigBox") || (canGive && !row->keep);
                    }));
    return allowed;
}

void BagItem::onCreate() {
    addEvent(event::onItemChange, &BagItem::onItemChange);
    addEvent(event::onLanguage, &BagItem::onLanguage);
    if (auto* bar = ui("LayProgress")) bar->setVisible(false);
}

// Clears only the mode flags, the gift and node visibility; box, slot, key and sequence number are
// left to the setters. Name and Num are shown again because setNull hides them.
void BagItem::reset() {
    noRefresh_ = false;
    canMove_ = true;
    gift_ = ItemDetailRecord{};
    for (const char* name : {"Name", "Num"})
        if (auto* node = ui(name)) node->setVisible(true);
    if (auto* stamp = ui("complete_1")) stamp->setVisible(false);
}

void BagItem::setPos(const std::string& box, int pos) {
    reset();
    box_ = box;
    pos_ = pos;
    // Key and sequence number are taken from the new slot before refresh, which hands them to the
    // move effect first; values left from the previous binding would name the wrong stack.
    const auto found = mdl::getItemByPos(mdl::current(), box, pos);
    key_ = found ? std::optional<std::string>(found->stack->key) : std::nullopt;
    seq_ = found ? found->stack->seq.value_or(0) : 0;
    refresh();
}

void BagItem::setNull() {
    reset();
    box_.clear();
    pos_ = -1;
    key_.reset();
    seq_ = 0;
    showSlot(std::nullopt, 0, std::nullopt);
    for (const char* name : {"Name", "Num"})
        if (auto* node = ui(name)) node->setVisible(false);
}

void BagItem::setItemKey(const std::string& key) {
    reset();
    pos_ = -1;
    key_ = key;
    refresh();
}

void BagItem::setSelect(const std::string& text) {
    lang::setText(ui("Name"), text);
}

void BagItem::setCookItem(const ShowInfo& info) {
    reset();
    box_ = info.box;
    key_ = info.key;
    seq_ = 0;
    // No wear is passed, so a durable item shows no wear bar here.
    showSlot(info.key, info.count, std::nullopt);
    // Written after showSlot, which would put the type name in place of the amount for equipment.
    lang::setText(ui("Num"), staticData::numberText(info.count));
}

void BagItem::setPlaceItem(const ShowInfo& info) {
    setCookItem(info);
    lang::setText(ui("Num"), "??");
}

void BagItem::setAchItem(const ItemDetailRecord& info) {
    reset();
    gift_ = info;
    box_ = kVirtualAch;
    key_ = info.key;
    seq_ = 0;
    showSlot(info.key, info.count, std::nullopt);
    lang::setText(ui("Num"), staticData::numberText(info.count));
    if (auto* stamp = ui("complete_1")) stamp->setVisible(isClaimed());
    refreshAchItem();
}

bool BagItem::isClaimed() const {
    return mdl::current().achievement.click.contains(gift_.sign);
}

void BagItem::refreshAchItem() {
    // The claim is tested first, since a claimed gift has normally reached its points too.
    // Unclaimed with 50 needed, 60 reached flashes and 40 reached stays idle.
    if (isClaimed()) {
        play("complete");
    } else if (gift_.percent <= gift_.percentnow) {
        play("flash", true);
    } else {
        play("idle");
    }
}

std::shared_ptr<BagItem> BagItem::clone() {
    auto copy = std::dynamic_pointer_cast<BagItem>(smart::createView(kScreen));
    if (!copy) return nullptr;
    copy->setNull();
    // Must follow setNull, whose reset turns the flag off. The same reset in any later setter
    // unfreezes the cell when the pool hands it out again.
    copy->noRefresh_ = true;
    copyCellLook(*this, *copy);
    return copy;
}

// A slot from 1 up is read by position; otherwise the key is looked up in the bag, whatever box is
// set.
void BagItem::refresh() {
    if (noRefresh_) return;
    if (box_ == kVirtualAch) {
        refreshAchItem();
        return;
    }
    if (box_ == kVirtualCook) return;
    // Before rereading: a stack of this cell that just went into the bag flies there.
    if (box_ != "bag" && key_ && seq_ != 0)
        ctr::effect::moveItem({*key_, seq_, this, [this]() -> engine::Node::Ptr {
                                   auto copy = clone();
                                   return copy ? copy->nodePtr() : nullptr;
                               }});
    const mdl::GameSave& save = mdl::current();
    std::optional<mdl::StackAt> found;
    if (pos_ >= 1) {
        found = mdl::getItemByPos(save, box_, pos_);
    } else if (key_) {
        found = mdl::getItem(save, "bag", *key_);
    }
    if (!found) {
        // A cell bound by slot fills again once its slot does, but one bound by key alone has now
        // lost its key and stays empty until a setter runs.
        key_.reset();
        seq_ = 0;
        showSlot(std::nullopt, 0, std::nullopt);
        return;
    }
    key_ = found->stack->key;
    seq_ = found->stack->seq.value_or(0);
    // A stack without a wear value counts as unworn, so a durable item shows a full bar.
    showSlot(key_, found->stack->amount, found->stack->durable.value_or(0));
}

void BagItem::showSlot(const std::optional<std::string>& key, double amount, std::optional<double> wear) {
    auto* bar = ui("LayProgress");
    auto* filled = ui("Image_6");
    showKeyIcon(ui("ItemIcon"), "items", key);
    if (!key) {
        lang::setText(ui("Name"), "");
        lang::setText(ui("Num"), "");
        if (bar) bar->setVisible(false);
        if (filled) filled->setVisible(false);
        return;
    }
    const staticData::ItemRow* row = rowOf(key);
    lang::setText(ui("Name"), itemName(*key));
    if (filled) filled->setVisible(true);
    if (row && row->durable && wear) {
        const double max = mdl::getMaxDurable(mdl::current(), *key);
        // Wear counts upwards: with a maximum of 80 and a wear of 20 the bar stands at 75 percent.
        // Wear above the maximum would give a negative share, which is raised to 0 below.
        const double left = max > 0 ? (max - *wear) / max * 100 : 0;
        if (auto* progress = ui<engine::ui::LoadingBar>("pbDurable"))
            progress->setPercent(static_cast<float>(std::max(0.0, left)));
        if (bar) bar->setVisible(true);
        lang::setText(ui("Num"), "");
        return;
    }
    if (bar) bar->setVisible(false);
    if (row && row->type == "equip") {
        lang::setText(ui("Num"), typeName("equip"));
    } else {
        lang::setText(ui("Num"), staticData::numberText(amount));
    }
}

bool BagItem::canGive() const {
    return key_ && askGive(*key_);
}

// Asking uses up the frame: the first call in frame 120 returns true, further calls in that frame
// return false, and frame 121 starts again. Call it once per tap.
bool BagItem::firstTapThisFrame() {
    // One tap per frame on any cell; a new scene (or a reset director) starts afresh.
    static uint64_t lastFrame = 0;
    // Held weakly so that this static does not keep a replaced scene alive.
    static std::weak_ptr<engine::Node> lastScene;
    auto& director = engine::director();
    const auto scene = director.runningScenePtr();
    // The expiry test matters when no scene is running: an expired pointer locks to null and would
    // otherwise equal the null scene.
    const bool sameScene = !lastScene.expired() && lastScene.lock() == scene;
    if (sameScene && lastFrame == director.frames()) return false;
    lastFrame = director.frames();
    lastScene = scene;
    return true;
}

void BagItem::onClick() {
    if (!firstTapThisFrame()) return;
    if (pos_ >= 1) {
        // The slot is read again from the save, so the tap acts on what is there now and not on
        // the key last drawn.
        const auto found = mdl::getItemByPos(mdl::current(), box_, pos_);
        if (!found) return;
        const std::string key = found->stack->key;
        if (box_ == "bag") {
            if (askGive(key)) {
                event::dispatch(event::onGiveItem, pos_);
            } else {
                const auto record = ItemDetailRecord::at(box_, key, pos_, found->stack->seq);
                event::dispatch(event::onItemSelect, record);
            }
            return;
        }
        if (canMove_) takeIntoBag(key);
        return;
    }
    if (box_ == kVirtualCook && key_) {
        showDetails(ItemDetailRecord::at(box_, *key_, pos_));
        return;
    }
    if (box_ == kVirtualAch && key_) {
        ItemDetailRecord record = gift_;
        record.box = box_;
        record.pos = pos_;
        showDetails(record);
        return;
    }
    // Reached by cells without a slot that show a key: the tap empties the cell, then tells the
    // other listeners.
    if (key_) {
        key_.reset();
        refresh();
        event::dispatch(event::onItemChange);
    }
}

void BagItem::takeIntoBag(const std::string& key) {
    if (!mdl::checkAddItem(mdl::current(), "bag", key)) {
        ctr::notice::pushMessageKey("bagfull");
        return;
    }
    // The diary line is written only once the bag is known to have room, and boxes without a line
    // skip it.
    if (const char* line = takeLine(box_)) ctr::memory::record(line);
    ctr::player::moveItem(box_, "bag", pos_);
}

}  // namespace views
