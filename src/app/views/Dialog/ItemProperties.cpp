/*
 * Turns an item key into the texts and chips of a dialog. fillItemProperties picks the item's
 * amounts, has them formatted as a stat line, splits that line at white space and wraps each word
 * in a font tag whose colour chipColour chooses. The joined markup goes to the table helper in one
 * call. A key without an item row yields an empty description or caption and leaves the grid
 * untouched.
 */
#include "app/views/Dialog/ItemProperties.h"

#include <sstream>

#include "app/models/gameData/RequireTexts.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/ProductionLook.h"
#include "packages/mvc/View.h"

namespace views {

namespace {

constexpr const char* kWhite = "#FFFFFF";
constexpr const char* kGreen = "#33FF0A";
constexpr const char* kRed = "#ff0202";

bool isPack(const std::string& type) {
    return type == "shopitem" || type == "shopscience" || type == "shareitem" || type == "aditem";
}

// Gains green, losses red, everything else white; weapons, tools and packs are all white.
const char* chipColour(const std::string& word, bool bySign) {
    if (!bySign) return kWhite;
    // The minus is looked for first, so a word holding both signs is red.
    if (word.find('-') != std::string::npos) return kRed;
    if (word.find('+') != std::string::npos) return kGreen;
    return kWhite;
}

}  // namespace

void showItemTitle(mvc::View& dialog, const std::string& key) {
    const staticData::ItemRow* item = staticData::get().item.find(key);
    showTitle(dialog, itemName(key));
    lang::setText(dialog.ui("Desc"), item && item->desc ? lang::get(*item->desc) : std::string());
}

std::string itemTypeCaption(const std::string& key) {
    const staticData::ItemRow* item = staticData::get().item.find(key);
    if (!item) return {};
    const std::string type = item->type.value_or("");
    // A weapon without a weapon type falls through to the name of its general type.
    if (type == "weapon" && item->weaponType) return uiText(*item->weaponType);
    return typeName(type);
}

void fillItemProperties(engine::Node* grid, const std::string& key, double remaining, double maximum) {
    const staticData::ItemRow* item = staticData::get().item.find(key);
    if (!item) return;
    const std::string type = item->type.value_or("");
    const bool pack = isPack(type);
    // Stands in for a missing list, so amounts can stay a reference and no list is copied.
    const staticData::RequireList none;
    const staticData::RequireList& amounts =
        pack ? (item->require ? *item->require : none) : (item->effect ? *item->effect : none);
    const bool bySign = !(pack || type == "weapon" || type == "tool");
    auto run = [bySign](const std::string& text, const std::string& colourBy) {
        return std::string("<font color='") + chipColour(colourBy, bySign) + "' size='40'>" + text +
               "</font>";
    };
    // One chip a word in every language; a word too long for its chip is drawn smaller by the chip.
    std::string markup;
    std::istringstream words(mdl::getEffectStrNew(amounts, *item, remaining, maximum));
    // "Food +5" gives two runs, a white "Food" and a green "+5"; on a tool both would be white.
    for (std::string word; words >> word;) markup += run(word, word);
    util::fillTableViewNew(grid, markup, true);
}

}  // namespace views
