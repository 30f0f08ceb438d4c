/*
 * Shows the slots of the box `bigBox` as a grid that grows a few cells per frame, and moves bag
 * stacks into that box. Entering the view or a building change starts or continues the fill;
 * `curBoxCount_` remembers how far it got, and `filling_` keeps two fills from running at once.
 * Single stacks arrive through the check-then-give event pair, whole loads through the button row,
 * and both end in `moveItem`. The bag panel is asked for on entry and hidden again on close.
 */
#include "app/views/Bag/BigBoxView.h"

#include <algorithm>

#include "CustomNodes/TableView.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Build.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/util/smart.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/GiveHandshake.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Dialog/UpdateDialog.h"
#include "engine/ui/ListView.h"

namespace views {

namespace {

constexpr const char* kBin = "bigBox";
constexpr const char* kChain = "bigBoxUpdate";
constexpr const char* kLastLevel = "bigBoxSize_20";

// A save without the bin counts as size 0, so no cells are made for it.
int binSize() {
    const mdl::ItemBox* bin = mdl::findBox(static_cast<const mdl::GameSave&>(mdl::current()), kBin);
    return bin ? bin->size : 0;
}

}  // namespace

void BigBoxView::onCreate() {
    addEvent(event::onBuildData, &BigBoxView::onBuildData);
    addEvent(event::onGiveItem, &BigBoxView::onGiveItem);
    addEvent(event::onCheckGive, &BigBoxView::onCheckGive);
    addEvent(event::onLanguage, &BigBoxView::onLanguage);
}

void BigBoxView::onEnterView() {
    addCells();
    const staticData::BuildingRow* row = staticData::get().building.find(kBin);
    lang::setText(ui("Text_13"), row && row->name ? lang::get(*row->name) : std::string(kBin));
    queueButtons();
    if (auto* host = ctr::screens::host()) host->onBagShowNow(true);
}

void BigBoxView::onLanguage() {
    const staticData::BuildingRow* row = staticData::get().building.find(kBin);
    lang::setText(ui("Text_13"), row && row->name ? lang::get(*row->name) : std::string(kBin));
    queueButtons();
}

void BigBoxView::onBuildData() {
    addCells();
    queueButtons();
}

// The callbacks capture nothing and cast the view they are handed to this class, so the row has to
// be refreshed with a `BigBoxView`.
void BigBoxView::queueButtons() {
    auto* row = ui<ListButton>("btnList");
    if (!row) return;
    // The level-up button is left out once the science check passes for the last level.
    if (!mdl::checkScience(mdl::current(), kLastLevel))
        row->addButton(uiText("lvup"), [](mvc::View& host) { static_cast<BigBoxView&>(host).onUpgrade(); });
    row->addButton(uiText("pushitem"), [](mvc::View& host) { static_cast<BigBoxView&>(host).onDown(); });
    row->refresh(*this);
}

void BigBoxView::addCells() {
    // A fill under way picks up slots added meanwhile.
    if (filling_) return;
    auto* grid = dynamic_cast<customNodes::TableView*>(ui("Box"));
    if (!grid) return;
    int added = 0;
    // A bin of 10 slots gets 4, 4 and 2 cells over three frames; if it later grows to 14, only
    // cells 11 to 14 are added.
    while (curBoxCount_ < binSize() && added < kCellsPerFrame) {
        auto view = smart::createView(BagItem::kScreen);
        auto* cell = dynamic_cast<BoxCell*>(view.get());
        if (!cell) return;
        // Counted before binding, because box positions start at 1.
        ++curBoxCount_;
        cell->setPos(kBin, curBoxCount_);
        grid->addItem(view->nodePtr());
        ++added;
    }
    if (added > 0)
        if (auto* list = ui<engine::ui::ListView>("ListView_1")) list->relayout();
    if (curBoxCount_ < binSize()) {
        filling_ = true;
        // Bound to the bin: the fill ends with it when it leaves the scene.
        scheduleOnce(0, [this] {
            // Cleared first, or the guard at the top of `addCells` would end the fill here.
            filling_ = false;
            addCells();
        });
    }
}

// Agrees to whatever is offered without looking at the room left; a full bin shows only when the
// move itself is tried.
void BigBoxView::onCheckGive(engine::EventCustom& event, const GiveAnswer& answer) {
    event.stopPropagation();
    if (answer) answer(true, std::string(kBin));
}

void BigBoxView::onGiveItem(int pos) {
    ctr::player::moveItem("bag", kBin, pos);
}

void BigBoxView::onDown() {
    const mdl::ItemBox* bag = mdl::findBox(static_cast<const mdl::GameSave&>(mdl::current()), "bag");
    if (!bag) return;
    bool refused = false;
    // Runs from the end so that a stack leaving the list cannot shift those still to be visited: 3
    // stacks go in the order 3, 2, 1. A refusal does not stop the loop, since another stack may
    // still fit.
    for (int pos = static_cast<int>(bag->things.size()); pos >= 1; --pos)
        if (!ctr::player::moveItem("bag", kBin, pos)) refused = true;
    if (refused) ctr::notice::pushMessageKey("bagfull");
}

void BigBoxView::onUp() {
    const mdl::GameSave& save = mdl::current();
    const mdl::ItemBox* bag = mdl::findBox(save, "bag");
    const mdl::ItemBox* bin = mdl::findBox(save, kBin);
    if (!bag || !bin) return;
    for (int pos = static_cast<int>(bag->things.size()); pos >= 1; --pos) {
        // Positions count from 1, the vector from 0.
        const std::string& key = bag->things[pos - 1].key;
        const bool held = std::any_of(bin->things.begin(), bin->things.end(),
                                      [&](const mdl::ItemStack& stack) { return stack.key == key; });
        if (held) ctr::player::moveItem("bag", kBin, pos);
    }
}

void BigBoxView::onUpgrade() {
    auto* host = ctr::screens::host();
    if (!host) return;
    if (auto* confirm = ctr::screens::screenAs<UpdateDialog>(host->showDialog(UpdateDialog::kScreen))) {
        // The listener captures nothing, so confirming does not depend on this view still being
        // open.
        confirm->setKey(kChain).setOKListener([] { ctr::player::buildingUpdate(kChain); });
    }
}

void BigBoxView::onClose() {
    if (auto* host = ctr::screens::host()) host->onBagHide();
}

}  // namespace views
