// Every production screen follows a change of language: its title, its header
// captions and its rows' names, while the tab shown and the rows stay.

#include "ProductionStage.h"
#include "app/util/EventIds.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Common/ProductionLook.h"

namespace {

// Opens seven production screens in English, switches the language to "cn" while each is open, and
// compares texts and row pointers from before and after. The texts must change in place: the same
// row objects stay and the second tab remains chosen where the screen has tabs.
class ProductionLanguageTest : public production_test::ProductionStage {};

TEST_F(ProductionLanguageTest, TitlesCaptionsAndRowsFollowTheLanguage) {
    for (const char* building : {"farm", "alco", "scienceTable", "magicTable", "cooker"})
        game().building[building].own = true;
    learn("magicWeapon");
    game().building["farm"].size = 2;
    game().building["alco"].size = 2;
    struct Case {
        const char* screen;
        const char* building;
        const char* caption;  // a header caption and its UI key
        const char* captionKey;
        const char* list;
        const char* rowName;  // the label of a row that shows a name
    };
    const Case cases[] = {
        {"Cook.CookView", "cooker", "Text_2", "need", "lvContent", "txtName"},
        {"Make.MakeView", "makeTable", "Text_1", "name", "List", "Name"},
        {"Magic.MagicView", "magicTable", "Text_3", "time", "List", "Name"},
        {"Alchemy.AlchemyView", "alchemyTable", "Need", "need", "List", "Name"},
        {"Science.ScienceView", "scienceTable", "Text_2", "need", "List", "Name"},
        {"Crop.CropView", "farm", "Name", "take", "List", "ItemGet"},
        {"Alco.AlcoView", "alco", "Acquire", "take", "List", "ItemGet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Set again for each case, because the case before it left the language at "cn".
        mdr::data().settings.lang = "en";
        auto* view = open<mvc::View>(c.screen);
        frames(40);
        auto* tabs = view->ui<views::GroupButton>("TabList");
        if (tabs) {
            // Tab buttons are indexed from 0 while curIndex counts from 1, so at(1) is the tab
            // that later reads as 2.
            tap(*tabs->tabs().at(1));
            frames(40);
        }
        std::vector<mvc::View*> before = rows<mvc::View>(*view, c.list);
        ASSERT_FALSE(before.empty());
        // Copied as a string now, since the same label is read again after the switch.
        const std::string englishRow = text(*before.front(), c.rowName);

        mdr::data().settings.lang = "cn";
        // No frames run between this dispatch and the checks, so the views must update their texts
        // within the dispatch. Moving off the first tab earlier shows that the update does not
        // reset the choice.
        event::dispatch(event::onLanguage);
        EXPECT_EQ(text(*view, "Text_13"), views::buildingName(c.building));
        EXPECT_EQ(text(*view, c.caption), views::uiText(c.captionKey));
        // Compares pointers, not texts: a list rebuilt with equal rows would fail.
        EXPECT_EQ(rows<mvc::View>(*view, c.list), before) << "the rows stay";
        EXPECT_NE(text(*before.front(), c.rowName), englishRow);
        if (tabs) {
            EXPECT_EQ(tabs->curIndex(), 2) << "the tab shown stays";
            EXPECT_EQ(tabs->tabs().size(), 4u);
        }
        scene->closeAllDialog();
        frames(15);
    }
}

}  // namespace
