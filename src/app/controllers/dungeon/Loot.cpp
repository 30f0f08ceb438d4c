/*
 * Works out what a find contains and hands it over. Loot travels as a RequireList: getReward draws
 * one for a chest, giveLoot puts it in the register box and opens the dialog over it, and lootText
 * only words it for the diary. The dialog is a view of the box, so goods survive when it cannot
 * open.
 */
#include "app/controllers/dungeon/Loot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/controllers/player/Items.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/LootScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/staticData/Chest.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace ctr::dungeon {

namespace {

std::string nameIn(const std::string& key, std::string_view language) {
    const staticData::ItemRow* row = staticData::get().item.find(key);
    return row && row->name ? row->name->get(language) : key;
}

}  // namespace

mdl::RequireList getReward(int floor) {
    return staticData::drawChest(staticData::get(), floor, engine::random());
}

// Floor 32 stops at k = 2 and gives 3, floor 33 needs k = 3 and gives 4; floor 1 and below give 2.
int trapLootAmount(int floor) {
    // ceil(F^0.2) is the least k with k^5 >= F; pow() alone lands just above 2 at floor 32.
    long long k = 1;
    while (k * k * k * k * k < floor) ++k;
    return static_cast<int>(k) + 1;
}

lang::LangText lootText(const mdl::RequireList& loot) {
    lang::LangText text;
    for (std::string_view language : lang::kLanguages) {
        std::string line;
        for (const auto& entry : loot) {
            if (!line.empty()) line += " ";
            // Cap and rounding touch the text alone: 250 reads as 100 and 2.7 as 2, while the loot
            // keeps its amounts.
            line += nameIn(entry.key, language) + " " +
                    mdl::numberText(std::floor(std::min(entry.amount, 100.0)));
        }
        if (language == "cn") text.cn = line;
        if (language == "en") text.en = line;
        if (language == "tn") text.tn = line;
    }
    return text;
}

void giveLoot(mdl::GameSave& save, const mdl::RequireList& loot, const std::optional<lang::LangText>& title) {
    // The box is emptied before the new goods go in, so anything the player left there from an
    // earlier find is lost. The dialog opens once the box is filled.
    player::clearRegister();
    mdl::addItemGet(save, "register", loot);
    openLootDialog(title);
    ::event::dispatch(::event::onItemChange);
}

void openLootDialog(const std::optional<lang::LangText>& title) {
    screens::DialogHost* host = screens::host();
    auto* loot =
        host ? screens::screenAs<screens::LootScreen>(host->showDialog(screens::kVictoryDialog)) : nullptr;
    if (!loot) {
        engine::log::error("dungeon: no loot dialog to show; the goods wait in the register box");
        return;
    }
    if (title) loot->setTitle(*title);
}

}  // namespace ctr::dungeon
