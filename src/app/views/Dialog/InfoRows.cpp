/*
 * Fills the rows of two info dialogs from a row number. Each setKey turns its 1-based number into
 * an index of a constant table, takes the text key found there and looks up the static data with
 * it. The order of the tables is therefore the row numbering. A number outside the table leaves
 * the row as it was.
 */
#include "app/views/Dialog/InfoRows.h"

#include <array>

#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/Degrees.h"
#include "engine/ui/Image.h"

namespace views {

namespace {

constexpr std::array<const char*, 3> kDayParts = {"morning", "evening", "night"};
constexpr std::array<const char*, 4> kSeasons = {"spring", "summer", "autumn", "winter"};

// A band: its offset from comfort, its TEMP key and its colour.
struct Band {
    double offset;
    const char* key;
    engine::Color3B color;
};
constexpr engine::Color3B kComfort{255, 255, 255};
constexpr engine::Color3B kWarm{246, 54, 2};
constexpr engine::Color3B kCool{0, 191, 246};
// Row numbers index this table, so row 6 is the entry at index 5: 20 degrees below comfort, key
// "cold", in kCool.
constexpr std::array<Band, 7> kBands = {{{0, "nice", kComfort},
                                         {10, "warm", kWarm},
                                         {20, "hot", kWarm},
                                         {30, "veryHot", kWarm},
                                         {-10, "cool", kCool},
                                         {-20, "cold", kCool},
                                         {-30, "veryCold", kCool}}};

}  // namespace

void TimeItem::setKey(const std::string& kind, int n) {
    const auto& value = staticData::get().value;
    auto* clock = ui<engine::ui::Image>("clock");
    auto* season = ui<engine::ui::Image>("seasonPic");
    // The range is tested before n - 1 is used as an index; "time" with 4 matches neither branch
    // and changes nothing.
    if (kind == "time" && n >= 1 && n <= static_cast<int>(kDayParts.size())) {
        const staticData::DayPart* part = value.time.find(kDayParts[n - 1]);
        if (!part) return;
        if (part->name) lang::setText(ui("Name"), *part->name);
        if (part->desc2) lang::setText(ui("Desc"), *part->desc2);
        if (clock && part->pic) clock->loadTexture(*part->pic);
        if (clock) clock->setVisible(true);
        if (season) season->setVisible(false);
    } else if (kind == "season" && n >= 1 && n <= static_cast<int>(kSeasons.size())) {
        // One word serves three lookups: n = 3 gives the name text "autumn", the description
        // "autumn1" and the picture autumn.png.
        const std::string key = kSeasons[n - 1];
        lang::setText(ui("Name"), uiText(key));
        if (const lang::LangText* desc = value.season.find(key + "1")) lang::setText(ui("Desc"), *desc);
        if (season) {
            season->loadTexture("images/newnew/" + key + ".png");
            season->setVisible(true);
        }
        if (clock) clock->setVisible(false);
    }
}

void TempItem::setKey(int row) {
    if (row < 1 || row > static_cast<int>(kBands.size())) return;
    const Band& band = kBands[row - 1];
    if (auto* name = ui("Name")) {
        lang::setText(name, degreesText(kComfortCelsius + band.offset));
        name->setColor(band.color);
    }
    // A missing band row or description leaves the `Desc` text untouched.
    if (const staticData::TempRow* temp = staticData::get().temp.find(band.key); temp && temp->desc)
        lang::setText(ui("Desc"), *temp->desc);
}

}  // namespace views
