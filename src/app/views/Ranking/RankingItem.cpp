/*
 * Fills one ranking row's nodes from a stored copy of its data; setData and a change of language
 * both end in show, which redraws everything from that copy.
 */
#include "app/views/Ranking/RankingItem.h"

#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Home/UiText.h"
#include "app/views/Ranking/RankTexts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace views {

namespace {
// The smallest size a long name is drawn at before it is cut.
constexpr float kLeastNameSize = 24;
}  // namespace

void RankingItem::onCreate() {
    addEvent(event::onLanguage, &RankingItem::onLanguage);
    // Read before fitText can shrink the label; read later, a long name's reduced size would
    // become the starting size for the next one.
    if (auto* name = ui<engine::ui::Label>("Name")) nameSize_ = name->fontSize();
}

void RankingItem::setData(const ctr::screens::RankRow& row) {
    row_ = row;
    show();
}

void RankingItem::show() {
    if (auto* name = ui<engine::ui::Label>("Name")) fitText(*name, row_.name, nameSize_, kLeastNameSize);
    lang::setText(ui("Num"), std::to_string(row_.rank));
    lang::setText(ui("Time"), survivalTime(row_.time, uiText("dayDesc"), uiText("hourDesc")));
    if (auto* flag = ui<engine::ui::Image>("Area")) {
        const auto image = flagImage(row_.area);
        // Hidden when the code gives no image, so no earlier flag remains.
        flag->setVisible(image.has_value());
        if (image) flag->loadTexture(*image);
    }
}

}  // namespace views
