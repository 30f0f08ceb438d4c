// The item details popup and the discard confirmation: the buttons each place,
// type, taker in front and fight offer, the property chips and their colours,
// Use while a stack is left, Claim, Take off with a full bag, and each action
// acting once on the stack it showed.

#include "CustomNodes/RichText.h"
#include "CustomNodes/TableView.h"
#include "app/controllers/fight/FightApi.h"
#include "app/models/achievement/Claims.h"
#include "app/util/EventIds.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/GiveHandshake.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Dialog/DeleteItemDialog.h"
#include "app/views/Dialog/ItemInformation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/screens/InventoryStage.h"

namespace {

using inventory_test::InventoryStage;
using views::ItemDetailRecord;
using views::ItemInformation;

// A fight controller that only says a fight runs.
class RunningFight : public ctr::fight::FightApi {
public:
    void tofight(std::optional<std::string>, std::optional<mdl::KeySet>, OnWin) override {}
    void tofightRobber() override {}
    std::optional<std::string> getNightRandomMst() override { return std::nullopt; }
    bool isFighting() const override { return true; }
};

// Who answers the give question in front of the popup.
enum class Front { none, taker, bin };

// Fixture for the details popup. A test puts stacks into the bag, opens the popup on a record that
// says where the item lies, then calls its actions or taps its buttons and checks the bag, the
// equipment and whether the popup is closing. The helpers read the popup back as plain lists of
// button titles and chip markup.
class ItemDetailsTest : public InventoryStage {
protected:
    void TearDown() override {
        ctr::fight::install(nullptr);
        InventoryStage::TearDown();
    }
    // The property chips' runs, in order.
    static std::vector<std::string> chips(ItemInformation& popup) {
        std::vector<std::string> out;
        // Table order matters to the callers: a property's name chip comes directly before the
        // chip with its value.
        for (const auto& chip : dynamic_cast<customNodes::TableView*>(popup.ui("TableView"))->items())
            out.push_back(
                dynamic_cast<mvc::View&>(*chip).ui<customNodes::RichText>("richText")->parsingString());
        return out;
    }
    // Builds the exact markup of a chip. The comparison is by text, so even the case of the
    // colour's letters counts, as in "#33FF0A" beside "#ff0202".
    static std::string run(const char* colour, const std::string& word) {
        return std::string("<font color='") + colour + "' size='40'>" + word + "</font>";
    }
    // Shows the popup first and gives it its record afterwards; without the record it has no item
    // to describe. The pointer returned is borrowed from the scene.
    ItemInformation* open(const ItemDetailRecord& record) {
        auto* popup = ctr::screens::screenAs<ItemInformation>(scene->showTopDialog(ItemInformation::kScreen));
        popup->setKey(record);
        frames();  // the button row is built a frame later
        return popup;
    }
    // Positions count from 1 and the vector from 0, so position 2 reads element 1. The stack's
    // sequence number goes into the record as well, which lets the popup find the stack again
    // after it has moved.
    ItemInformation* openBag(int pos) {
        const auto& s = box("bag").things.at(pos - 1);
        return open(ItemDetailRecord::at("bag", s.key, pos, s.seq));
    }
    // Reads what a player would see: a hidden row gives an empty list, and hidden buttons inside a
    // visible row are left out.
    static std::vector<std::string> buttons(ItemInformation& popup) {
        std::vector<std::string> out;
        auto* row = popup.ui<views::ListButton>("btnList");
        if (!row->isVisible()) return out;
        for (auto* button : row->getChildren())
            if (button->isVisible()) out.push_back(button->titleText());
        return out;
    }
    bool isOpen() const { return scene->findDialog(ItemInformation::kScreen) != nullptr; }
};

TEST_F(ItemDetailsTest, ButtonsByPlaceTypeTakerAndFight) {
    // The slot numbers used by the cases below hold only if the bag starts empty.
    box("bag").things.clear();
    put("bag", "bread", 3);    // 1 usable food
    put("bag", "meleeHat");    // 2 equipment
    put("bag", "dungeonKey");  // 3 keep
    put("bag", "wood", 4);     // 4 material
    struct Case {
        ItemDetailRecord record;
        std::vector<std::string> shown;
        Front front = Front::none;
        bool fighting = false;
    };
    auto bag = [](int pos) {
        const auto& s = box("bag").things.at(pos - 1);
        return ItemDetailRecord::at("bag", s.key, pos, s.seq);
    };
    // An achievement gift lies in no box, hence position -1. It stands at 3 of the 10 points
    // needed and still has to show Claim. Its copy differs in one thing, a sign that is already in
    // the set of claimed ones.
    ItemDetailRecord gift = ItemDetailRecord::at(views::kVirtualAch, "gold", -1);
    gift.count = 5;
    gift.percent = 10;
    gift.percentnow = 3;
    gift.sign = "g";
    ItemDetailRecord claimed = gift;
    claimed.sign = "claimed";
    game().achievement.click.insert("claimed");
    Front front = Front::none;
    // Plays whoever stands in front. The listener reads `front` by reference, so each case can
    // change the answer without registering again.
    auto answers =
        event::addEvent(event::onCheckGive, [&](engine::EventCustom& e, const views::GiveAnswer& answer) {
            // Returning without an answer, and without stopping the event, is what having nobody
            // in front looks like to the popup.
            if (front == Front::none) return;
            e.stopPropagation();
            // Both kinds say yes, but the bin also names its box. That difference decides whether
            // an item that must be kept can be given.
            answer(true, front == Front::bin ? std::optional<std::string>("bigBox") : std::nullopt);
        });
    auto fight = std::make_shared<RunningFight>();
    // One item shows how the conditions combine. The key in slot 3 offers nothing alone or before
    // an ordinary taker, and Give before the bin, but never Drop. A fight takes Wear from the hat
    // and leaves Drop. An unknown key offers nothing and must not crash the popup.
    for (const Case& c :
         {Case{bag(1), {"Use", "Drop"}}, Case{bag(2), {"Wear", "Drop"}}, Case{bag(3), {}},
          Case{bag(4), {"Drop"}}, Case{bag(4), {"Give", "Drop"}, Front::taker},
          Case{bag(3), {}, Front::taker}, Case{bag(3), {"Give"}, Front::bin},
          Case{bag(2), {"Drop"}, Front::none, true},
          Case{ItemDetailRecord::at(views::kEquipBox, "meleeHat", 0), {"Take off"}},
          Case{ItemDetailRecord::at(views::kVirtualCook, "bread", -1), {}}, Case{gift, {"Claim"}},
          Case{claimed, {}}, Case{ItemDetailRecord::at("well", "water", 1), {"Obtain"}},
          Case{ItemDetailRecord::at("bag", "noSuchItem", 1), {}}}) {
        front = c.front;
        ctr::fight::install(c.fighting ? fight : nullptr);
        auto* popup = open(c.record);
        EXPECT_EQ(buttons(*popup), c.shown) << c.record.box << " " << c.record.key << " front "
                                            << static_cast<int>(c.front) << " fighting " << c.fighting;
        if (!staticData::get().item.find(c.record.key)) {
            EXPECT_EQ(popup->ui<engine::ui::Label>("Text_13")->string(), "") << "no row: nothing shows";
        }
        scene->closeDialog(ItemInformation::kScreen);
        // Lets the closing popup leave the scene before the next case opens the same screen.
        frames(15);
    }
    // Removed as soon as the cases are done: the popups opened below must not get an answer from
    // it, and it refers to a local variable of this test.
    event::remove(answers);
    ctr::fight::install(nullptr);
    // Worn items are recorded by key, so the hat in the bag loses its Wear button although it is a
    // separate piece.
    game().equip["meleeHat"] = "meleeHat";
    EXPECT_EQ(buttons(*open(bag(2))), std::vector<std::string>{"Drop"}) << "a worn key shows no Wear";
    scene->closeDialog(ItemInformation::kScreen);
    frames(15);

    // Claim is dimmed below the points, still tappable; reached, it looks normal.
    for (double reached : {3.0, 10.0}) {
        gift.percentnow = reached;
        auto* claim = open(gift)->ui<views::ListButton>("btnList")->getChildren().at(0);
        EXPECT_EQ(claim->isBright(), reached >= gift.percent) << reached;
        EXPECT_EQ(claim->titleColor(),
                  reached >= gift.percent ? (engine::Color3B{70, 47, 14}) : (engine::Color3B{119, 119, 119}));
        scene->closeDialog(ItemInformation::kScreen);
        frames(15);
    }
}

TEST_F(ItemDetailsTest, FoodChipsAreAWordEachColouredBySignFourToARowInEveryLanguage) {
    box("bag").things.clear();
    put("bag", "carrot");  // hunger +10, morale -2
    auto* popup = openBag(1);
    EXPECT_EQ(chips(*popup), (std::vector<std::string>{run("#FFFFFF", "Hunger"), run("#33FF0A", "+10"),
                                                       run("#FFFFFF", "Morale"), run("#ff0202", "-2")}));
    const auto& row = dynamic_cast<customNodes::TableView*>(popup->ui("TableView"))->items();
    // Fatal, since the loop and its distances mean nothing with another number of chips: two
    // properties, each with a name and a value.
    ASSERT_EQ(row.size(), 4u);
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i]->contentSize(), (engine::Size{150, 42})) << i;
        EXPECT_EQ(row[i]->position().y, row[0]->position().y) << "four to a row";
        if (i > 0) {
            // The chips are 150 wide, so a distance of at least 150 from one left edge to the next
            // means that neighbours do not overlap.
            EXPECT_GE(row[i]->position().x - row[i - 1]->position().x, 150) << "side by side";
        }
    }
    tap(*popup->ui("ly"));
    frames(15);
    EXPECT_TRUE(isOpen()) << "a tap outside the panel does nothing";
    scene->closeAllDialog();
    frames(15);

    // Chinese names are short: a chip a word, the name white.
    mdr::data().settings.lang = "cn";
    dynamic_cast<mdl::MemoryServices&>(mdl::services()).lang = "cn";
    popup = openBag(1);
    const auto words = chips(*popup);
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[1], run("#33FF0A", "+10"));
    EXPECT_NE(words[0].find("#FFFFFF"), std::string::npos) << words[0];
}

TEST_F(ItemDetailsTest, WeaponShowsItsTypeAndWhiteChipsWithWearLeft) {
    box("bag").things.clear();
    put("bag", "knife", 1, 3.7);
    auto* popup = openBag(1);
    EXPECT_EQ(popup->ui<engine::ui::Label>("Type")->string(), views::uiText("melee"));
    EXPECT_EQ(popup->ui<engine::ui::Label>("Text_13")->string(), views::itemName("knife"));
    // attack, durability and range, each with its value, all white
    const auto words = chips(*popup);
    EXPECT_GE(words.size(), 3u);
    const auto wear = std::find(words.begin(), words.end(), run("#FFFFFF", "Durability"));
    ASSERT_NE(wear, words.end());
    // The value is read from the chip after the name, so a name at the very end has to stop the
    // test before that access.
    ASSERT_NE(wear + 1, words.end());
    // 60 less 3.7 is 56.3, yet the chip says 57: a point of durability that has been used only in
    // part still counts as left.
    EXPECT_EQ(*(wear + 1), run("#FFFFFF", "57/60")) << "wear 3.7 of 60 leaves 57";
    // A word wider than its chip is drawn smaller inside it.
    const auto& cells = dynamic_cast<customNodes::TableView*>(popup->ui("TableView"))->items();
    for (const auto& chip : cells) {
        auto* text = dynamic_cast<mvc::View&>(*chip).ui("richText");
        // The drawn width is the content width times the scale, so a long word passes only if it
        // was really shrunk to fit.
        EXPECT_LE(text->contentSize().width * text->scaleX(), chip->contentSize().width)
            << dynamic_cast<mvc::View&>(*chip).ui<customNodes::RichText>("richText")->parsingString();
    }
    // Food colours its values by sign; a weapon's values must stay white throughout.
    for (const auto& word : words) EXPECT_NE(word.find("#FFFFFF"), std::string::npos) << word;
}

TEST_F(ItemDetailsTest, UseKeepsThePopupWhileAStackIsLeft) {
    box("bag").things.clear();
    put("bag", "bread", 2);
    game().player.states["full"].amount = 10;
    auto* popup = openBag(1);
    popup->onUse();
    EXPECT_EQ(box("bag").things.at(0).amount, 1);
    EXPECT_FALSE(popup->isClosing());
    popup->onUse();
    EXPECT_TRUE(box("bag").things.empty());
    EXPECT_TRUE(popup->isClosing()) << "the last unit closes it";
    // The popup is already closing and its stack is gone, so a late tap must do nothing.
    popup->onUse();
    EXPECT_TRUE(box("bag").things.empty());
    frames(15);

    put("bag", "scroll", 2);  // refused at home, and the popup still closes
    popup = openBag(1);
    popup->onUse();
    // Both scrolls are still there, so the use was refused. Unlike with the bread, a stack that is
    // left does not keep this popup open.
    EXPECT_EQ(box("bag").things.at(0).amount, 2);
    EXPECT_TRUE(popup->isClosing());
}

TEST_F(ItemDetailsTest, ActionsActOnceAndOnlyOnTheStackShown) {
    box("bag").things.clear();
    put("bag", "wood", 2);
    put("bag", "iron", 3);
    std::vector<int> given;
    // Records the slot number each give sends out and takes nothing from the bag, so the given
    // stack is still there in the second half of the test.
    auto taker = event::addEvent(event::onGiveItem,
                                 [&](engine::EventCustom&, const int& payload) { given.push_back(payload); });
    auto* popup = openBag(2);                            // the stone
    // The popup was opened on position 2, which no longer exists after this. It has to find its
    // stack again instead of trusting the position it was given.
    box("bag").things.erase(box("bag").things.begin());  // the stone moves up to slot 1
    popup->onGive();
    popup->onGive();  // a second tap while it fades out
    EXPECT_EQ(given, std::vector<int>{1}) << "given once, at the stone's new slot";
    event::remove(taker);

    frames(15);
    // The bag now holds the iron in slot 1 and this wood in slot 2.
    put("bag", "wood", 2);
    auto* again = openBag(2);  // wood, slot 2
    again->onDelete();
    auto* confirm = dialog<views::DeleteItemDialog>(views::DeleteItemDialog::kScreen);
    ASSERT_TRUE(confirm);
    box("bag").things.erase(box("bag").things.begin());  // the wood moves up to slot 1
    // The herb lands in slot 2, the position the wood had when the popup opened. A discard that
    // went by the old position would remove the herb.
    put("bag", "herb", 1);
    tap(*confirm->ui("btnOK"));
    // Once the wood is gone the herb moves up into slot 1, so a second press that acted again on
    // that slot would take it.
    tap(*confirm->ui("btnOK"));
    EXPECT_EQ(keys("bag"), std::vector<std::string>{"herb"}) << "the wood went, and only it";
    frames(15);
    EXPECT_FALSE(isOpen()) << "the popup closed on onItemDelete";
}

TEST_F(ItemDetailsTest, DiscardTakesTheWholeStackAndCancelKeepsIt) {
    box("bag").things.clear();
    for (const char* key : {"wood", "bark", "iron", "herb", "fruit"}) put("bag", key, 12);
    auto* popup = openBag(3);
    popup->onDelete();
    frames(13);
    auto* confirm = dialog<views::DeleteItemDialog>(views::DeleteItemDialog::kScreen);
    tap(*confirm->ui("btnCancel"));
    frames(15);
    EXPECT_EQ(box("bag").things.size(), 5u);
    // Cancel closes the confirmation alone; the details stay open, so the same popup can ask again
    // below.
    EXPECT_TRUE(isOpen());
    popup->onDelete();
    frames(13);
    tap(*dialog<views::DeleteItemDialog>(views::DeleteItemDialog::kScreen)->ui("btnOK"));
    // All 12 pieces of the third stack go at once, and the other four keep their order.
    EXPECT_EQ(keys("bag"), (std::vector<std::string>{"wood", "bark", "herb", "fruit"}));
}

TEST_F(ItemDetailsTest, TakingOffWithAFullBagKeepsTheBagInItsSize) {
    game().equip["meleeHat"] = "meleeHat";
    fillUp("bag");
    auto* popup = open(ItemDetailRecord::at(views::kEquipBox, "meleeHat", 0));
    popup->onEquipRemove();
    // The refusal must lose nothing: the bag does not grow beyond its size, the hat stays on, and
    // the popup remains open for another try.
    EXPECT_EQ(static_cast<int>(box("bag").things.size()), box("bag").size);
    EXPECT_TRUE(game().equip.contains("meleeHat"));
    EXPECT_FALSE(popup->isClosing());
    frames(2);
    EXPECT_EQ(toasts().size(), 1u);
    // Frees a single slot. The same popup then succeeds, and the hat goes to the end of the bag.
    box("bag").things.pop_back();
    popup->onEquipRemove();
    EXPECT_FALSE(game().equip.contains("meleeHat"));
    EXPECT_EQ(keys("bag").back(), "meleeHat");
}

TEST_F(ItemDetailsTest, ClaimAsksTheRulesAndClosesOnceTheGiftIsTaken) {
    // The first milestone gift of the shipped data, as its page's slot shows it.
    std::string giftRow;
    int page = 0;
    for (const auto& [key, row] : staticData::get().achievement) {
        // Searching for the first gift row keeps the test independent of particular keys in the
        // data.
        if (!row.isGift()) continue;
        giftRow = key;
        page = row.page.value_or(0);
        break;
    }
    ASSERT_FALSE(giftRow.empty());
    std::optional<achievement::Gift> shown;
    for (const achievement::Gift& gift : achievement::pageGifts(game(), page))
        if (gift.row == giftRow) shown = gift;
    // A gift that needed no points could be claimed in a new game, and the refusal checked first
    // would never happen.
    ASSERT_TRUE(shown && shown->percent > 0);
    ItemDetailRecord gift = ItemDetailRecord::at(views::kVirtualAch, shown->item, -1);
    gift.gift = shown->row;
    gift.count = shown->count;
    gift.percent = shown->percent;
    gift.sign = shown->sign;
    // With an empty bag, the amount found after the claim is exactly what the gift added.
    box("bag").things.clear();

    auto* popup = open(gift);
    popup->onGetItem();
    EXPECT_FALSE(popup->isClosing()) << "a new game has none of the page's points";
    scene->closeDialog(ItemInformation::kScreen);
    frames(15);

    // The page's achievements claimed until the gift's points are reached.
    while (achievement::pagePoints(game(), page) < shown->percent) {
        bool claimed = false;
        for (const std::string& key : achievement::listed(game())) {
            const staticData::AchievementRow* row = staticData::get().achievement.find(key);
            if (row && row->page.value_or(0) == page && game().achievement.click.insert(key).second)
                claimed = true;
        }
        // Without this check a pass that finds nothing new would repeat for ever.
        ASSERT_TRUE(claimed) << "the page never reaches the gift's points";
    }
    popup = open(gift);
    popup->onGetItem();
    EXPECT_TRUE(popup->isClosing());
    // The gift's sign joins the same set as the claimed achievements, and that is what makes a
    // later look at the gift show it as taken.
    EXPECT_TRUE(game().achievement.click.contains(shown->sign));
    EXPECT_DOUBLE_EQ(mdl::getItem(game(), "bag", shown->item)->stack->amount, shown->count);
    frames(40);
    EXPECT_EQ(toasts().size(), 1u) << "achievementnotenough, once";
}

}  // namespace
