#include "app/views/Ranking/RankingItem.h"

#include "app/util/lang.h"
#include "app/views/Home/UiText.h"
#include "engine/ui/Image.h"

namespace views {

void RankingItem::onCreate() {
    addEvent("onLanguage");
}

void RankingItem::setData(const RankRow& row) {
    row_ = row;
    show();
}

void RankingItem::show() {
    lang::setText(ui("Name"), row_.name);
    lang::setText(ui("Num"), std::to_string(row_.rank));
    lang::setText(ui("Time"), survivalTime(row_.time, uiText("dayDesc"), uiText("hourDesc")));
    if (auto* flag = ui<engine::ui::Image>("Area")) {
        const auto image = flagImage(row_.area);
        flag->setVisible(image.has_value());
        if (image) flag->loadTexture(*image);
    }
}

}  // namespace views
