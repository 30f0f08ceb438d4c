// The fire pit and its servings dialog: the pages a new game and a cooking
// science list, ingredients counted over the bag and the storage bin, rows that
// brighten when an ingredient arrives, and the servings dialog's tests, hours
// and cooking (the dish chosen, also where two dishes share their ingredients).

#include <cstdio>

#include "CustomNodes/RichText.h"
#include "ProductionStage.h"
#include "app/controllers/player/Production.h"
#include "app/models/romData/SettingsSave.h"
#include "app/util/EventIds.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Cook/CookItem.h"
#include "app/views/Cook/CookView.h"
#include "app/views/Dialog/CookDialog.h"
#include "engine/ui/Button.h"
#include "support/TextFit.h"

namespace {

using views::CookItem;
using views::CookView;

class FirePitTest : public production_test::ProductionStage {
protected:
    CookView* fire() { return open<CookView>(CookView::kScreen); }
    static std::vector<std::string> dishes(CookView& view) {
        std::vector<std::string> out;
        for (CookItem* row : rows<CookItem>(view, "lvContent")) out.push_back(row->recipe().name);
        return out;
    }
    // Looks only at the rows of the page now shown and answers null for any other dish, so a test
    // must turn to the dish's page first.
    static CookItem* row(CookView& view, const std::string& dish) {
        for (CookItem* r : rows<CookItem>(view, "lvContent"))
            if (r->recipe().name == dish) return r;
        return nullptr;
    }
    static std::string needs(CookItem& r) {
        return r.ui<customNodes::RichText>("rtxtRequire")->parsingString();
    }
    // Opens the servings dialog by tapping the dish's own button, so the dialog gets its recipe
    // from the row. The dish must be on the page shown.
    views::CookDialog* servings(CookView& view, const std::string& dish) {
        tap(*row(view, dish)->ui("Btn"));
        frames(15);
        return dialog<views::CookDialog>(views::CookDialog::kScreen);
    }
};

TEST_F(FirePitTest, PagesOfANewGameAndAfterTheFirstCookingScience) {
    CookView* view = fire();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->page(), CookView::LV1);
    const std::vector<std::vector<std::string>> pages{
        {"jam", "jams", "bread"},
        {"meatSoap", "bakeWing", "barbecue", "barbecues", "fullFamilyTong"},
        {"juice", "coffee", "flowerTea", "beanJelly"},
        {"hotWater"},
    };
    // Pages are numbered from 1 and the expected lists from 0, hence the `page - 1`.
    for (int page = 1; page <= 4; ++page) {
        view->onTabListIndex(page);
        EXPECT_EQ(dishes(*view), pages[page - 1]) << "page " << page;
        EXPECT_FALSE(view->ui("Tips")->isVisible());
        for (CookItem* r : rows<CookItem>(*view, "lvContent")) {
            EXPECT_FALSE(r->ui("imgDone")->isVisible()) << r->recipe().name;
            // `at` throws for a dish without an entry, so this checks two things: drawing the row
            // has put the dish in the record, and the value 0 says it has not been cooked.
            EXPECT_EQ(game().cook.at(r->recipe().name), 0) << "a drawn dish is listed in the record";
        }
    }
    learn("cookup_1");
    // The screen is closed and opened again so that its rows are built with the science just
    // learned.
    scene->closeAllDialog();
    view = fire();
    view->onTabListIndex(4);
    EXPECT_EQ(dishes(*view), (std::vector<std::string>{"hotWater", "vegSoap", "boilEgg"}));

    // The tab already shown rebuilds nothing; a number that is no page changes nothing.
    CookItem* first = rows<CookItem>(*view, "lvContent").front();
    // The row's address serves as the proof: a rebuild would put new rows in the list. 4 is the
    // page already shown, and 7 lies outside the pages 1 to 4.
    view->onTabListIndex(4);
    view->onTabListIndex(7);
    EXPECT_EQ(rows<CookItem>(*view, "lvContent").front(), first);
    EXPECT_EQ(view->page(), 4);
}

TEST_F(FirePitTest, IngredientsCountOverBagAndBinAndRowsBrightenWhenOneArrives) {
    emptyHome();
    // The water lies in the bin and the wood in the bag, so both must be searched. The scarcer one
    // decides: 3 water and 5 wood at one each make 3 servings.
    put("bigBox", "water", 3);
    put("bag", "wood", 5);
    CookView* view = fire();
    view->onTabListIndex(4);
    CookItem* hot = row(*view, "hotWater");
    ASSERT_NE(hot, nullptr);
    EXPECT_NE(needs(*hot).find("3/1"), std::string::npos) << needs(*hot);
    EXPECT_NE(needs(*hot).find("5/1"), std::string::npos);
    EXPECT_EQ(hot->recipe().count, 3);
    EXPECT_TRUE(bright(*hot));

    // Bag and bin now hold 1503 water, which the line shows as 999. The wood has become the
    // scarcer one, so the servings rise from 3 to 5, not to 999.
    put("bag", "water", 1500);
    event::dispatch(event::onItemChange);
    EXPECT_NE(needs(*hot).find("999/1"), std::string::npos) << "above 999 shows 999";
    EXPECT_EQ(hot->recipe().count, 5) << "servings follow the real amounts";

    view->onTabListIndex(1);
    CookItem* jam = row(*view, "jam");
    EXPECT_FALSE(bright(*jam));
    EXPECT_NE(needs(*jam).find("#ff0202"), std::string::npos) << "a missing ingredient is red";
    // One ingredient goes to the bag and the other to the bin, and the row must add them up. Two
    // flowers with one fruit still make a single serving.
    put("bag", "flower", 2);
    put("bigBox", "fruit", 1);
    event::dispatch(event::onItemChange);
    EXPECT_TRUE(bright(*jam));
    EXPECT_EQ(jam->recipe().count, 1);
}

TEST_F(FirePitTest, ServingsDialogRefusesWithTheRightToastAndStaysOpen) {
    emptyHome();
    CookView* view = fire();
    // No tab is chosen first because the screen opens on page 1, where jam is listed.
    auto* dialog = servings(*view, "jam");
    ASSERT_NE(dialog, nullptr);
    auto* picker = dialog->ui<views::NumUpDown>("ndNumAddDec");
    // The picker rests at 1 even though nothing can be cooked, so OK has an order to refuse.
    EXPECT_EQ(picker->getValue(), 1);
    EXPECT_FALSE(picker->ui("Add")->isVisible()) << "no serving possible: both arrows hidden";
    EXPECT_FALSE(picker->ui("Dec")->isVisible());
    tap(*dialog->ui("btnOK"));
    showToasts();
    EXPECT_EQ(toasts(), std::vector<std::string>{message("notenough")});
    EXPECT_EQ(scene->findDialog(views::CookDialog::kScreen), dialog) << "a refused OK leaves it open";

    // Nothing in the bag: the ingredients' counts read red and Produce is dimmed, until they come.
    auto count = [&](const char* cell) { return dialog->ui<mvc::View>(cell)->ui("Num")->color(); };
    auto* produce = dialog->ui<engine::ui::Button>("btnOK");
    // The green channel tells the colours apart: the red for a shortage is #ff0202, whose green
    // part is 2, while a cell that is not short has a green part above 200.
    EXPECT_EQ(count("ndItem1").g, 2) << "red, not the cell's green";
    EXPECT_EQ(count("ndItem2").g, 2);
    EXPECT_FALSE(produce->isBright());
    // The ingredients arrive one at a time, each with its event, to show that a cell is coloured
    // by its own ingredient while Produce waits for both.
    put("bag", "flower", 1);
    event::dispatch(event::onItemChange);
    EXPECT_GT(count("ndItem1").g, 200) << "held: green again";
    EXPECT_EQ(count("ndItem2").g, 2) << "the fruit is still short";
    put("bag", "fruit", 1);
    event::dispatch(event::onItemChange);
    EXPECT_TRUE(produce->isBright());
    EXPECT_GT(count("ndItemGet").g, 200) << "the dish's count never reads short";
    box("bag").things.clear();
    event::dispatch(event::onItemChange);

    // A full bag without a stack of the dish is reported first, even with ingredients short.
    fillUp("bag");
    // The bag is full of other things and holds neither flower nor fruit, so both refusals would
    // apply. Only the last toast is read, since the earlier refusal has left one as well.
    tap(*dialog->ui("btnOK"));
    showToasts();
    EXPECT_EQ(toasts().back(), message("bagfull"));
    // A refused OK must not mark the dish as cooked; the entry exists from drawing the row and
    // still reads 0.
    EXPECT_FALSE(game().cook.at("jam"));
}

TEST_F(FirePitTest, ServingsShowTheChargedHoursAndCookTheDishChosen) {
    emptyHome();
    put("bag", "carrot", 5);
    put("bag", "fruit", 5);
    // Learned before the screen opens, so that page 3 lists mixJuice when its row is looked up.
    learn("cookup_2");
    CookView* view = fire();
    view->onTabListIndex(3);
    auto* dialog = servings(*view, "mixJuice");
    ASSERT_NE(dialog, nullptr);
    auto* picker = dialog->ui<views::NumUpDown>("ndNumAddDec");
    // 9 is more than the 5 carrots and 5 fruit allow, so the picker must stop at 5.
    picker->setValue(9);
    EXPECT_EQ(picker->getValue(), 5) << "at most the servings the row could cook";
    EXPECT_FALSE(picker->ui("Add")->isVisible());
    // n servings' hours, rounded once to one decimal after multiplying.
    for (int n : {1, 3, 5}) {
        picker->setValue(n);
        // The expected hours come from the controller's own calculation for n servings, so the
        // dialog is held to what the cooking will charge. The decimal is always printed here: two
        // hours would read "2.0 h".
        const double hours = *ctr::player::chargedHours(game(), ctr::player::Workshop::Cook, "mixJuice", n);
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.1f h", hours);
        EXPECT_EQ(text(*dialog, "txtTime"), expected) << n;
    }
    picker->setValue(2);
    // Taken before the tap because the dialog closes itself: afterwards the raw pointer may point
    // to a destroyed object, while the weak one can still be asked.
    std::weak_ptr<engine::Node> shown = dialog->nodePtr();
    tap(*dialog->ui("btnOK"));
    // The mark is set by the tap itself; the juice arrives only after the hours have passed.
    EXPECT_EQ(game().cook.at("mixJuice"), 1) << "marked when the player confirms";
    passHours();
    EXPECT_EQ(held("bag", "mixJuice"), 2);
    EXPECT_EQ(held("bag", "vegSalads"), 0) << "the dish of the dialog, not the other one of the pair";
    // Two servings at one carrot each leave 3 of the 5.
    EXPECT_EQ(held("bag", "carrot"), 3);
    EXPECT_TRUE(shown.expired() || !shown.lock()->parent()) << "the dialog closed itself";
    EXPECT_TRUE(row(*view, "mixJuice")->ui("imgDone")->isVisible())
        << "the done mark with the cooking's item change";
    learn("cookup_1");
    // Turning the page builds its rows from the record, so a mark wrongly given to the other dish
    // with the same ingredients would show here.
    view->onTabListIndex(1);
    EXPECT_FALSE(row(*view, "vegSalads")->ui("imgDone")->isVisible());
}

TEST_F(FirePitTest, LanguageChangeKeepsThePageAndRedrawsItsTexts) {
    emptyHome();
    CookView* view = fire();
    // The tabs are indexed from 0, so index 2 is the third tab and opens page 3; `curIndex` below
    // counts from 1 like the pages.
    tap(*view->ui<views::GroupButton>("TabList")->tabs().at(2));
    EXPECT_EQ(view->page(), 3);
    // Kept as a copy of the text, so it can be compared after the row has been redrawn in the
    // other language.
    const std::string english = text(*row(*view, "juice"), "txtName");
    // The setting is written directly, so the open screen hears of the new language only through
    // the event.
    mdr::data().settings.lang = "cn";
    event::dispatch(event::onLanguage);
    EXPECT_EQ(view->page(), 3);
    EXPECT_EQ(view->ui<views::GroupButton>("TabList")->curIndex(), 3);
    EXPECT_NE(text(*row(*view, "juice"), "txtName"), english);
    EXPECT_EQ(text(*view, "Text_1"), "名称");
}

// Every dish of every page, all cooking learned, laid out with the real font: the longest names
// and ingredient lines stay in their rows and clear of each other, in Chinese and English.
TEST_F(FirePitTest, TheLongestDishNamesStayInTheirRows) {
    const testing_support::RealFontMetrics metrics;
    for (const char* science : {"cookup_1", "cookup_2", "cookup_3"}) learn(science);
    for (const char* language : {"cn", "en"}) {
        // The language is set before the screen opens, so every text is laid out in it from the
        // start.
        mdr::setLanguage(language);
        CookView* view = fire();
        ASSERT_NE(view, nullptr);
        for (int page = 1; page <= 4; ++page) {
            view->onTabListIndex(page);
            frames(2);
            // Each text out of place is reported as its own non-fatal failure, labelled with
            // language and page, so one run lists them all.
            for (const std::string& spill : testing_support::textSpills(
                     view->node(), std::string(language) + " page " + std::to_string(page)))
                ADD_FAILURE() << spill;
        }
        // The screen is closed before the language changes, so the next round measures a newly
        // built one.
        scene->closeDialog(CookView::kScreen);
        frames(15);
    }
}

}  // namespace
