/*
 * Answers lookups over the design tables: recipes and sort lists are read from their tables
 * directly, while upgrade level keys and the links of a place come from indexes that link() has to
 * build first.
 */
#include "app/models/staticData/Registry.h"

namespace staticData {

const std::vector<std::string>& Registry::sortOf(std::string_view table) const {
    static const std::vector<std::string> none;
    auto found = sort.find(table);
    return found == sort.end() ? none : found->second;
}

std::optional<RecipeRef> Registry::recipeFor(std::string_view product) const {
    if (const RecipeRow* row = make.find(product)) return RecipeRef{"MAKE", row};
    if (const RecipeRow* row = alchemy.find(product)) return RecipeRef{"ALCHEMY", row};
    if (const RecipeRow* row = magic.find(product)) return RecipeRef{"MAGIC", row};
    return std::nullopt;
}

bool Registry::isUpgradeLevelKey(std::string_view key) const {
    return levelKeys_.find(key) != levelKeys_.end();
}

const std::vector<std::size_t>& Registry::linksOf(std::string_view place) const {
    static const std::vector<std::size_t> none;
    auto found = linksByPlace_.find(place);
    return found == linksByPlace_.end() ? none : found->second;
}

void Registry::link() {
    // Without clearing, a second call would list each link twice.
    linksByPlace_.clear();
    for (std::size_t i = 0; i < placeLink.size(); ++i) {
        // Link 3 from A to B puts index 3 under both places, so linksOf() finds it from either
        // end. The indexes are positions in placeLink and hold only while its order stays the
        // same.
        linksByPlace_[placeLink[i].a].push_back(i);
        // A link from a place to itself is listed once.
        if (placeLink[i].b != placeLink[i].a) linksByPlace_[placeLink[i].b].push_back(i);
    }
    levelKeys_.clear();
    for (const auto& chain : buildingUpdate) {
        for (const auto& level : chain.row) {
            levelKeys_.insert(level.key);
            if (level.row.science) levelKeys_.insert(*level.row.science);
        }
    }
}

}  // namespace staticData
