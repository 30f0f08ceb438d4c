#pragma once
// The recipe screens as one family: the tool table, the sacrificial stand, the
// herbal rack and the mural differ only in their design table, their captions,
// the row they list, and whether rows come one per frame and follow the bag.
// Each member is described once here; the screen and row bases read it.

#include <string>
#include <vector>

#include "app/controllers/remind/RecipeMarks.h"
#include "app/models/gameData/GameSave.h"

namespace views {

// The design table a member lists.
enum class RecipeTable { Make, Magic, Alchemy, Science };

struct RecipeFamily {
    RecipeTable table;
    ctr::remind::Kind kind;   // whose seen marks
    const char* building;     // BUILDING row: the title
    const char* rowScreen;    // the row view
    const char* tabs;         // UI caption list of the four tabs; null: one list without tabs
    const char* pageRule;     // badge rule of the tab badges
    const char* markRule;     // badge rule of a row's new mark
    const char* nameCaption;  // header nodes over the name, the hours (null: none) and the needs
    const char* timeCaption;
    const char* needCaption;
    bool perFrame;    // rows come one per frame
    bool chips;       // a row's needs are chips in `tvRichText` (else the rich text `Require`)
    bool followsBag;  // rows redraw needs and look on `onItemChange`
};

// The member of a table.
const RecipeFamily& recipeFamily(RecipeTable table);

// The keys a member lists on a tab now, in display order: the rows whose gates pass (a science
// also neither hidden nor learned), of that tab where the member has tabs.
std::vector<std::string> listedKeys(const RecipeFamily& family, const mdl::GameSave& save, int tab);
// What one unit (or the research) of a key needs; empty for a key without a row.
const staticData::RequireList& recipeNeeds(RecipeTable table, const std::string& key);
// Its hours for one unit as the design gives them; 0 without a row.
double recipeHours(RecipeTable table, const std::string& key);

}  // namespace views
