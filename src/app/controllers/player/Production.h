#pragma once
// The home's production (`ctr::player`): the tool table, the alchemy and magic
// tables, the fire pit, the traps, the farm and the wine barrel, and taking a
// ready yield out of a slot. A refused call changes nothing and shows nothing:
// the screens test first and toast.

#include <optional>
#include <string>
#include <string_view>

#include "app/models/gameData/GameSave.h"

namespace ctr::player {

// The workshops whose orders take hours per unit.
enum class Workshop { Make, Alchemy, Magic, Cook };

// The hours an order costs, exactly as the action charges them, for the confirm and cooking
// dialogs to show: the recipe's hours x quantity, the tool table's scaled by 0.8 per 'makeSpeed'
// level, the fire pit's base hours (a dish key of COOK) x (1 - 0.15 x 'cookerUpdate' level).
// Nothing for an unknown recipe or a quantity below 1.
std::optional<double> chargedHours(const mdl::GameSave& save, Workshop workshop, std::string_view key,
                                   double quantity);

// Makes `quantity` items of a MAKE recipe: paid now, the items after the hours.
void make(const std::string& key, int quantity);
// The same at the alchemy table (ALCHEMY).
void alchemy(const std::string& key, int quantity);
// The same at the magic altar (MAGIC).
void magic(const std::string& key, int quantity);

// The fire pit lists each dish it shows in the cook record (0 until it is first cooked): notes the
// dish there and answers its mark.
int showDish(const std::string& dish);
// Cooks `servings` of the dish of two ingredients; the ingredients are paid when the hours are
// over. `dish` is the recipe row the player chose (two rows may share a pair); without it the
// first row of the pair is taken. A dish whose row is not made of the pair is refused.
// Ingredients gone by the end of the hours make no dish: a toast says so and the game is saved.
void cook(const std::string& first, const std::string& second, int servings,
          std::optional<std::string> dish = std::nullopt);

// Baits the first free trap slot (no hours pass).
void addTrap(const std::string& key);
// Plants a crop in the first free farm slot; it grows during its own planting hours.
void addCrop(const std::string& key);
// Starts a brew in the first free wine-barrel slot.
void addAlco(const std::string& key);
// Takes the yield of a ready slot of "farm", "alco" or "trap" into the bag; a full bag
// leaves it in its slot and toasts.
void getProductItem(const std::string& building, int slot);

}  // namespace ctr::player
