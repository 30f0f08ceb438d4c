/*
 * Answers quest pages by touch: six page screens are searched in a fixed order for an open one,
 * the answer's word is turned into a list of button names, and the first of these that can be
 * touched is touched. The same six screens are registered by addPages, so a new page has to be
 * added both there and in the search list.
 */
#include "wholegame/screens/QuestHands.h"

#include <array>
#include <map>
#include <vector>

#include "app/controllers/screens/QuestPage.h"
#include "app/views/Dialog/QuestCampDialog.h"
#include "app/views/Dialog/QuestGiveDialog.h"
#include "app/views/Dialog/QuestNeedGiveDialog.h"
#include "app/views/Dialog/QuestNeedItemDialog.h"
#include "app/views/Dialog/QuestNormal.h"
#include "app/views/Dialog/QuestThiefDialog.h"
#include "engine/ui/Widget.h"
#include "wholegame/screens/Hands.h"

namespace wholegame {

namespace scr = ctr::screens;

namespace {

constexpr std::array<const char*, 6> kPages = {scr::kQuestNormal,     scr::kQuestNeedItemDialog,
                                               scr::kQuestGiveDialog, scr::kQuestNeedGiveDialog,
                                               scr::kQuestCampDialog, scr::kQuestThiefDialog};

// The buttons that give each answer, the first one shown is touched: OK on a story page and the
// camp's join, take on a reward page, give on a hand-over; the plate's close or the camp's leave.
const std::map<std::string, std::vector<const char*>>& buttons() {
    static const std::map<std::string, std::vector<const char*>> table{
        {"ok", {"btnOK", "btnGet", "btnGive"}},
        {"close", {"btnClose", "btnLeave"}},
        {"fight", {"btnFight"}},
        {"give", {"btnGive"}},
        {"kill", {"btnKill"}},
    };
    return table;
}

}  // namespace

views::QuestPageView* QuestHands::page(std::string* screen) const {
    for (const char* name : kPages) {
        auto* open = openDialog<views::QuestPageView>(name);
        // A page on its way out is passed over and the search goes on, so another page already
        // open behind it is found.
        if (!open || open->isClosing()) continue;
        // Written only on a find: with no page open the caller's string keeps its old value.
        if (screen) *screen = name;
        return open;
    }
    return nullptr;
}

bool QuestHands::answer(const std::string& value) {
    views::QuestPageView* open = page();
    auto found = buttons().find(value);
    if (!open || found == buttons().end()) return false;
    for (const char* name : found->second) {
        auto* button = open->ui<engine::ui::Widget>(name);
        // A hidden or disabled button passes the turn to the next name: for "ok" on a page showing
        // only btnGive, btnOK and btnGet are skipped and btnGive is touched.
        if (button && button->isVisibleInTree() && button->isEnabled()) {
            touchCentre(*button);
            return true;
        }
    }
    return false;
}

void QuestHands::addPages(mvc::ViewRegistry& registry, const std::string& root) {
    registry.add<views::QuestNormal>(root + "." + scr::kQuestNormal)
        .add<views::QuestNeedItemDialog>(root + "." + scr::kQuestNeedItemDialog)
        .add<views::QuestGiveDialog>(root + "." + scr::kQuestGiveDialog)
        .add<views::QuestNeedGiveDialog>(root + "." + scr::kQuestNeedGiveDialog)
        .add<views::QuestCampDialog>(root + "." + scr::kQuestCampDialog)
        .add<views::QuestThiefDialog>(root + "." + scr::kQuestThiefDialog);
}

}  // namespace wholegame
