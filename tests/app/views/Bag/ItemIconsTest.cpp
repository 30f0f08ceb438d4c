// Item pictures in the bag: a bag of twenty different items, drawn by the
// software renderer over a small icon set of our own, shows in every cell the
// icon of that cell's item, in the item's colour; without an entry a cell
// keeps its plain look. Then pictures of the screens with the installed set,
// for a person to look at.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "CustomNodes/TableView.h"
#include "app/util/EventIds.h"
#include "app/views/Dialog/ItemInformation.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "support/IconPictures.h"
#include "support/TempDir.h"
#include "support/screens/InventoryStage.h"

namespace {

using inventory_test::InventoryStage;
namespace icons = engine::ui::icons;

std::string fixtureText(const std::string& name) {
    const char* root = std::getenv("WH_TEST_FIXTURES");
    std::ifstream in(std::string(root ? root : "tests/fixtures") + "/icons/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Twenty goods, each with its own shape of the fixture set and its own colour (two of them with
// the longest names, which wrap).
struct Good {
    const char* key;
    const char* icon;
    engine::Color4B tint;
};
constexpr Good kGoods[] = {
    {"wood", "block", {200, 40, 40, 255}},         {"bark", "disc", {40, 40, 200, 255}},
    {"iron", "wedge", {200, 40, 200, 255}},        {"hay", "bar", {40, 200, 200, 255}},
    {"silk", "block", {250, 130, 20, 255}},        {"fur", "disc", {120, 20, 160, 255}},
    {"bone", "wedge", {20, 120, 250, 255}},        {"horn", "bar", {250, 20, 120, 255}},
    {"bighpPotion", "block", {160, 160, 20, 255}}, {"paper", "disc", {20, 160, 100, 255}},
    {"herb", "wedge", {100, 20, 20, 255}},         {"dragonOverHang", "block", {20, 20, 100, 255}},
    {"carrot", "disc", {230, 90, 160, 255}},       {"egg", "wedge", {90, 160, 230, 255}},
    {"meat", "bar", {170, 60, 250, 255}},          {"fish", "block", {60, 250, 170, 255}},
    {"water", "disc", {250, 60, 60, 255}},         {"axe", "wedge", {60, 60, 250, 255}},
    {"knife", "block", {130, 70, 30, 255}},        {"evilSword", "disc", {30, 130, 70, 255}},
};

std::string hex(engine::Color4B c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

class ItemIconsTest : public InventoryStage {
protected:
    void TearDown() override {
        icons::install(nullptr, nullptr);
        InventoryStage::TearDown();
    }
    // The fixture set with a map giving each good its icon and colour.
    static void installFixtureIcons(size_t mapped) {
        std::string error;
        std::shared_ptr<engine::ui::IconSet> set =
            engine::ui::IconSet::parse(fixtureText("icons.json"), "icons.json", &error);
        ASSERT_TRUE(set) << error;
        std::string items;
        for (size_t i = 0; i < mapped; ++i) {
            items += std::string(i ? "," : "") + "\"" + kGoods[i].key + "\": {\"icon\": \"" + kGoods[i].icon +
                     "\", \"tint\": \"" + hex(kGoods[i].tint) + "\"}";
        }
        auto map = engine::ui::IconMap::parse("{\"items\": {" + items + "}}", "map.json", {}, &error);
        ASSERT_TRUE(map) << error;
        icons::install(set, std::make_shared<engine::ui::IconMap>(std::move(*map)));
    }
    void openFullBag() {
        mdl::ItemBox& bag = box("bag");
        bag.things.clear();
        bag.size = 20;
        for (const Good& good : kGoods) put("bag", good.key, 2);
        scene->onBagShowNow(false);
        frames(30);
    }
    customNodes::TableView* grid() {
        return dynamic_cast<customNodes::TableView*>(dialog<mvc::View>("Bag.BagView")->ui("Box"));
    }
    // A design-space rectangle of a node (its own box through its world transform).
    static engine::Rect worldRect(engine::Node& node) {
        const engine::Vec2 a = node.convertToWorldSpace({0, 0});
        const engine::Vec2 b =
            node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // Pixels of colour c (within a few levels) inside a design rectangle, at 540 x 960.
    static int pixelsOf(const engine::PixelImage& image, const engine::Rect& r, engine::Color4B c) {
        return testing_support::pixelsOf(image, r, c, 1920, 0.5f, 6);
    }
};

TEST_F(ItemIconsTest, EveryCellOfAFullBagShowsItsItemsIconInItsColour) {
    installFixtureIcons(std::size(kGoods));
    openFullBag();
    auto* cells = grid();
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->items().size(), std::size(kGoods));
    engine::ui::ScrollView* scroll = nullptr;
    for (engine::Node* up = dynamic_cast<engine::Node*>(cells)->parent(); up && !scroll; up = up->parent())
        scroll = dynamic_cast<engine::ui::ScrollView*>(up);
    ASSERT_TRUE(scroll);

    // The panel shows some rows at a time: look at the top, then scrolled to the bottom.
    std::set<size_t> seen;
    for (int pass = 0; pass < 2; ++pass) {
        auto image = engine::renderToPixels(*scene, {1080, 1920}, 540, 960);
        ASSERT_TRUE(image);
        const engine::Rect view = worldRect(*scroll);
        for (size_t i = 0; i < cells->items().size(); ++i) {
            engine::Node& cell = *cells->items()[i];
            const engine::Rect r = worldRect(cell);
            if (r.minY() < view.minY() || r.maxY() > view.maxY()) continue;
            seen.insert(i);
            SCOPED_TRACE(kGoods[i].key);
            // The item's own colour fills a share of its cell, and no other good's shape shows there.
            EXPECT_GT(pixelsOf(*image, r, kGoods[i].tint), 80);
            // The icon sits clear: no stroke of the name or the count on it, while both are written
            // in the cell.
            auto* shown = dynamic_cast<mvc::View*>(&cell);
            ASSERT_TRUE(shown);
            const engine::Rect icon = worldRect(*shown->ui("ItemIcon"));
            EXPECT_GT(pixelsOf(*image, icon, kGoods[i].tint), 80);
            for (const char* text : {"Name", "Num"}) {
                auto* label = shown->ui<engine::ui::Label>(text);
                const engine::Color3B c = label->displayedColor();
                const engine::Color4B ink{c.r, c.g, c.b, 255};
                EXPECT_EQ(pixelsOf(*image, icon, ink), 0) << text << " over the icon";
                const engine::Rect box = worldRect(*label);
                EXPECT_TRUE(label->isVisibleInTree() &&
                            r.contains({(box.minX() + box.maxX()) / 2, (box.minY() + box.maxY()) / 2}))
                    << text << " not written in the cell";
            }
            for (size_t j = 0; j < std::size(kGoods); ++j) {
                if (j == i) continue;
                // (a few blended edge pixels may come near another colour by chance)
                EXPECT_LT(pixelsOf(*image, r, kGoods[j].tint), 10) << kGoods[j].key;
            }
        }
        scroll->scrollToBottom(0, false);
        frames(5);
    }
    EXPECT_EQ(seen.size(), std::size(kGoods)) << "some cells were never in sight";
}

TEST_F(ItemIconsTest, ACellWithoutAnIconKeepsItsPlainLookAndAnEmptiedCellDropsIt) {
    installFixtureIcons(1);  // only the wood has a picture
    openFullBag();
    auto* cells = grid();
    ASSERT_TRUE(cells);
    auto* first = dynamic_cast<mvc::View*>(cells->items()[0].get());
    auto* second = dynamic_cast<mvc::View*>(cells->items()[1].get());
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->ui("ItemIcon")->isVisible());
    EXPECT_FALSE(second->ui("ItemIcon")->isVisible());
    EXPECT_TRUE(second->ui("Name")->isVisible());

    box("bag").things.erase(box("bag").things.begin());
    event::dispatch(event::onItemChange);
    frames(5);
    auto* now = dynamic_cast<mvc::View*>(grid()->items()[0].get());
    ASSERT_TRUE(now);
    EXPECT_FALSE(now->ui("ItemIcon")->isVisible()) << "the bark took the wood's place and has no picture";
}

TEST_F(ItemIconsTest, TheDetailsShowTheItemsIconBesideItsDescriptionAndNoneWithoutOne) {
    installFixtureIcons(1);  // only the wood has a picture
    openFullBag();
    for (const size_t i : {size_t{0}, size_t{1}}) {
        SCOPED_TRACE(kGoods[i].key);
        const auto& stack = box("bag").things[i];
        auto* popup = ctr::screens::screenAs<views::ItemInformation>(
            scene->showTopDialog(views::ItemInformation::kScreen));
        ASSERT_TRUE(popup);
        popup->setKey(views::ItemDetailRecord::at("bag", stack.key, static_cast<int>(i) + 1, stack.seq));
        frames(30);
        auto* shown = dialog<mvc::View>(views::ItemInformation::kScreen);
        ASSERT_TRUE(shown);
        engine::Node* icon = shown->ui("ItemIcon");
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->isVisibleInTree(), i == 0);
        auto image = engine::renderToPixels(*scene, {1080, 1920}, 540, 960);
        ASSERT_TRUE(image);
        const engine::Rect at = worldRect(*icon);
        if (i == 0) {
            EXPECT_GT(pixelsOf(*image, at, kGoods[i].tint), 400);
            // The description is written beside the picture, not over it.
            const engine::Rect desc = worldRect(*shown->ui("Desc"));
            EXPECT_TRUE(desc.minX() >= at.maxX() || desc.maxY() <= at.minY() || desc.minY() >= at.maxY());
        }
        scene->closeAllDialog();
        frames(20);
    }
}

// Pictures with the installed set and the shipped map (skipped without the set).
class ItemIconShots : public ItemIconsTest {
protected:
    void SetUp() override {
        path_ = icons::installedSetPath();
        if (!std::filesystem::exists(path_))
            GTEST_SKIP() << "no icon set at " << path_ << " (run tools/setup)";
        ItemIconsTest::SetUp();
        engine::ui::setTheme(nullptr);
        std::string error;
        std::shared_ptr<engine::ui::IconSet> set = engine::ui::IconSet::open(path_, &error);
        ASSERT_TRUE(set) << error;
        icons::install(set, nullptr);  // the shipped map, read from res/
        const char* dir = std::getenv("WH_SHOT_DIR");
        dir_ = dir && *dir ? std::string(dir) : temp_.path().string();
        auto back = engine::ui::Image::create("images/newnew/main_di.png");
        back->setAnchorPoint({0, 0});
        back->setContentSize({1080, 1920});
        scene->addChild(back, -1);
    }
    // Each language's pictures; `fill` opens again a screen that writes its texts only once.
    void shoot(const std::string& name, const std::function<void()>& fill = {}) {
        frames(30);
        for (const char* language : {"en", "cn"}) {
            mdr::data().settings.lang = language;
            dynamic_cast<mdl::MemoryServices&>(mdl::services()).lang = language;
            event::dispatch(event::onLanguage);
            if (fill) fill();
            frames(5);
            for (const int width : {540, 1080}) {
                const std::string file =
                    dir_ + "/icons_" + name + "_" + language + "_" + std::to_string(width) + ".png";
                EXPECT_TRUE(engine::renderSceneToPng(width, width * 16 / 9, file)) << file;
            }
        }
    }
    std::string path_;
    testing_support::TempDir temp_;
    std::string dir_;
};

TEST_F(ItemIconShots, BagBinDetailsAndEquipment) {
    openFullBag();
    shoot("bag");
    scene->closeAllDialog();
    frames(20);

    mdl::ItemBox& bin = box("bigBox");
    bin.things.clear();
    for (const Good& good : kGoods) put("bigBox", good.key, 5);
    scene->showDialog("Bag.BigBoxView");
    shoot("bin");
    scene->closeAllDialog();
    frames(20);

    const auto& sword = box("bag").things[19];
    shoot("details_weapon", [&] {
        scene->closeAllDialog();
        frames(20);
        auto* popup = ctr::screens::screenAs<views::ItemInformation>(
            scene->showTopDialog(views::ItemInformation::kScreen));
        popup->setKey(views::ItemDetailRecord::at("bag", sword.key, 20, sword.seq));
        frames(30);
    });
    scene->closeAllDialog();
    frames(20);

    game().equip["meleeHat"] = "meleeHat";
    scene->showTopDialog("Equip.EquipView");
    shoot("equipment");
}

}  // namespace
