/*
 * Fills a row by kind and number: day parts come from the time table, seasons from a UI text and
 * the season table. An unknown kind or a number out of range changes nothing.
 */
#include "app/views/Dialog/TimeItem.h"

#include <array>

#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "engine/ui/Image.h"

namespace views {

namespace {

constexpr std::array<const char*, 3> kDayParts = {"morning", "evening", "night"};
constexpr std::array<const char*, 4> kSeasons = {"spring", "summer", "autumn", "winter"};

}  // namespace

void TimeItem::setKey(const std::string& kind, int n) {
    const auto& value = staticData::get().value;
    auto* clock = ui<engine::ui::Image>("clock");
    auto* season = ui<engine::ui::Image>("seasonPic");
    if (kind == "time" && n >= 1 && n <= static_cast<int>(kDayParts.size())) {
        const staticData::DayPart* part = value.time.find(kDayParts[n - 1]);
        // Leaves before the pictures are switched, so both keep their visibility.
        if (!part) return;
        if (part->name) lang::setText(ui("Name"), *part->name);
        if (part->desc2) lang::setText(ui("Desc"), *part->desc2);
        if (clock && part->pic) clock->loadTexture(*part->pic);
        if (clock) clock->setVisible(true);
        if (season) season->setVisible(false);
    } else if (kind == "season" && n >= 1 && n <= static_cast<int>(kSeasons.size())) {
        // One key serves three lookups: season 2 gives the name text "summer", the effect
        // "summer1" and the picture "images/newnew/summer.png".
        const std::string key = kSeasons[n - 1];
        lang::setText(ui("Name"), uiText(key));
        if (const lang::LangText* desc = value.season.find(key + "1")) lang::setText(ui("Desc"), *desc);
        if (season) {
            season->loadTexture("images/newnew/" + key + ".png");
            season->setVisible(true);
        }
        // Both pictures share one spot, so each branch hides the other's.
        if (clock) clock->setVisible(false);
    }
}

}  // namespace views
