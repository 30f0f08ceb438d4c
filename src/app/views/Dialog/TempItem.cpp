/*
 * Turns a row number into a fixed band and writes its reading, colour and effect into the row.
 */
#include "app/views/Dialog/TempItem.h"

#include <array>

#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "app/views/Common/Degrees.h"

namespace views {

namespace {

// A band: its offset from comfort, its TEMP key and its colour.
struct Band {
    double offset;
    const char* key;
    engine::Color3B color;
};
constexpr engine::Color3B kComfort{255, 255, 255};
constexpr engine::Color3B kWarm{246, 54, 2};
constexpr engine::Color3B kCool{0, 191, 246};
// The order here is the order on screen, as row n reads entry n - 1.
constexpr std::array<Band, 7> kBands = {{{0, "nice", kComfort},
                                         {10, "warm", kWarm},
                                         {20, "hot", kWarm},
                                         {30, "veryHot", kWarm},
                                         {-10, "cool", kCool},
                                         {-20, "cold", kCool},
                                         {-30, "veryCold", kCool}}};

}  // namespace

void TempItem::setKey(int row) {
    // A row outside 1 to 7 leaves the layout's own texts.
    if (row < 1 || row > static_cast<int>(kBands.size())) return;
    const Band& band = kBands[row - 1];
    if (auto* name = ui("Name")) {
        // Row 3 reads comfort plus 20 degrees, row 6 comfort minus 20.
        lang::setText(name, degreesText(kComfortCelsius + band.offset));
        name->setColor(band.color);
    }
    // Without a data row or description, Desc stays unchanged.
    if (const staticData::TempRow* temp = staticData::get().temp.find(band.key); temp && temp->desc)
        lang::setText(ui("Desc"), *temp->desc);
}

}  // namespace views
