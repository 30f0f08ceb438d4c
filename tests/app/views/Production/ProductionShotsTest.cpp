// Pictures of the fire pit, the tool table, the mural and the farm at the two
// screen sizes in the three languages, kept in WH_SHOT_DIR when set (else a
// temporary folder). Each screen's frame lies within the dialog layer, its rows
// within their list, and the picture shows more than the backdrop.

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "ProductionStage.h"
#include "app/models/gameData/Production.h"
#include "app/models/gameData/Services.h"
#include "app/util/EventIds.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "support/TempDir.h"

namespace {

// Opens production screens over a painted backdrop, with stock, research and crops set up to fill
// them, then renders them to PNG files while checking their bounds. shootAll takes a whole screen
// through three languages and shootDialog a dialog through two. Both change the language through
// speak, which stays in force afterwards, so a later step starts in the last one used.
class ProductionShotsTest : public production_test::ProductionStage {
protected:
    void SetUp() override {
        const char* dir = std::getenv("WH_SHOT_DIR");
        // An empty variable counts as unset, so the pictures then go to the temporary folder too.
        dir_ = dir && *dir ? std::string(dir) : temp_.path().string();
        ProductionStage::SetUp();
        // The theme is set for the whole engine, not for this scene, so it is cleared here and
        // again in TearDown to keep it from passing between tests.
        engine::ui::setTheme(nullptr);
        auto back = engine::ui::Image::create("images/newnew/main_di.png");
        back->setAnchorPoint({0, 0});
        back->setContentSize({1080, 1920});
        // Order -1 draws the backdrop behind the scene's other children.
        scene->addChild(back, -1);
    }
    void TearDown() override {
        engine::ui::setTheme(nullptr);
        ProductionStage::TearDown();
    }
    // Sets the language both in newly installed services and in the settings, and dispatches last
    // so that listeners already find the new value in both.
    static void speak(const std::string& language) {
        auto services = std::make_shared<mdl::MemoryServices>();
        services->lang = language;
        mdl::installServices(services);
        mdr::data().settings.lang = language;
        event::dispatch(event::onLanguage);
    }
    // The world box of a node.
    static engine::Rect box(const engine::Node& node) {
        // Converts two opposite corners and takes their difference, so the size includes scaling
        // by parents: a node 100 wide under a scale of 0.5 gives a box 50 wide.
        const auto size = node.contentSize();
        const engine::Vec2 a = node.convertToWorldSpace({0, 0});
        const engine::Vec2 b = node.convertToWorldSpace({size.width, size.height});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    static bool inside(const engine::Rect& inner, const engine::Rect& outer) {
        // Allows one unit on each edge for rounding. Against a right edge of 1080, a box ending at
        // 1080.8 passes and one ending at 1082 fails.
        const float slack = 1;
        return inner.origin.x >= outer.origin.x - slack && inner.origin.y >= outer.origin.y - slack &&
               inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + slack &&
               inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + slack;
    }
    // Shoots the screen in both languages at both sizes and checks what a player would see.
    void shootAll(mvc::View& screen, const std::string& frame, const std::string& list,
                  const std::string& name, bool large = true) {
        for (const char* language : {"cn", "en", "tn"}) {
            speak(language);
            frames(90);
            // Spans x from 0 to 1080 and y from 436 to 1736 in world units.
            const engine::Rect layer{0, 436, 1080, 1300};
            EXPECT_TRUE(inside(box(*screen.ui(frame)), layer)) << name << " " << language;
            const engine::Rect listBox = box(*screen.ui(list));
            // Only widths are compared; a row may lie above or below the visible part of a
            // scrolling list.
            for (const auto& item : screen.ui<engine::ui::ListView>(list)->items())
                EXPECT_LE(box(*item).size.width, listBox.size.width + 1)
                    << name << ": a row wider than its list";
            EXPECT_FALSE(text(screen, "Text_13").empty());
            // The large size once per script: traditional Chinese lays out as simplified does.
            std::vector<std::pair<int, int>> sizes{{540, 960}};
            // With large set this makes five files: two sizes for "cn" and "en", one for "tn".
            // Without it there are three.
            if (large && std::string(language) != "tn") sizes.emplace_back(1080, 1920);
            for (auto [w, h] : sizes) {
                // Gives names such as fire_pit_cn_540.png; the name must differ between screens or
                // a later picture replaces an earlier one.
                const std::string file =
                    dir_ + "/" + name + "_" + language + "_" + std::to_string(w) + ".png";
                ASSERT_TRUE(engine::renderSceneToPng(w, h, file));
            }
            auto image = engine::renderToPixels(*engine::director().runningScene(), {1080, 1920}, 540, 960);
            ASSERT_TRUE(image);
            std::set<uint32_t> colours;
            // Packs a colour into one number, leaving alpha out: red 1, green 2, blue 3 becomes
            // 66051. More than 50 distinct values are needed to pass.
            for (const auto& p : image->pixels)
                colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
            EXPECT_GT(colours.size(), 50u) << name << " " << language;
        }
    }

    // The dialog in front, in two languages at the small size: its panel within the screen.
    void shootDialog(mvc::View& dialog, const std::string& name) {
        for (const char* language : {"cn", "en"}) {
            speak(language);
            frames(30);
            // The bound is the full 1080 by 1920 screen, not the narrower layer that shootAll
            // uses.
            EXPECT_TRUE(inside(box(*dialog.ui("Panel_5")), {0, 0, 1080, 1920})) << name;
            ASSERT_TRUE(engine::renderSceneToPng(540, 960, dir_ + "/" + name + "_" + language + "_540.png"));
        }
    }

    testing_support::TempDir temp_;
    std::string dir_;
};

TEST_F(ProductionShotsTest, FirePitToolTableMuralAndFarm) {
    put("bag", "water", 8);
    put("bag", "fruit", 3);
    put("bigBox", "wood", 1500);
    put("bag", "iron", 5);
    learn("tool");
    learn("cookup_1");
    game().cook["jam"] = 1;
    auto* fire = open<mvc::View>("Cook.CookView");
    shootAll(*fire, "Panel_5", "lvContent", "fire_pit");
    // The dialog is opened by touching the first row, so the list must have at least one row for
    // the stock set up above.
    tap(*rows<mvc::View>(*fire, "lvContent").front()->ui("Btn"));
    shootDialog(*dialog<mvc::View>("Dialog.CookDialog"), "servings");
    scene->closeAllDialog();
    frames(15);

    auto* tools = open<mvc::View>("Make.MakeView");
    shootAll(*tools, "make", "List", "tool_table");
    tap(*rows<mvc::View>(*tools, "List").front()->ui("Btn"));
    shootDialog(*dialog<mvc::View>("Dialog.CompleteDialog"), "production_confirm");
    scene->closeAllDialog();
    frames(15);

    game().building["scienceTable"].own = true;
    auto* mural = open<mvc::View>("Science.ScienceView");
    shootAll(*mural, "science", "List", "mural");
    tap(*rows<mvc::View>(*mural, "List").front()->ui("Btn"));
    shootDialog(*dialog<mvc::View>("Dialog.CompleteDialog1"), "research_confirm");
    scene->closeAllDialog();
    frames(15);

    auto& farm = game().building["farm"];
    farm.own = true;
    farm.size = 4;
    // Gives the farm an empty slot list before planting, so the picture shows just the two crops
    // added below.
    farm.list = mdl::SlotList{};
    mdl::addCrop(game(), "wheatCrop");
    mdl::addCrop(game(), "fruitCrop");
    // Writes the finished state straight into the first crop instead of letting hours pass, so one
    // picture shows a ripe crop beside one still growing.
    auto& ripe = farm.list->at(1);
    ripe.over = true;
    ripe.getKey = "wheat";
    ripe.getValue = 12;
    farm.list->at(2).time = 20;
    auto* crops = open<mvc::View>("Crop.CropView");
    shootAll(*crops, "Panel_2", "List", "farm");
}

// The other members of the two families, at the small size.
TEST_F(ProductionShotsTest, StandRackAndBarrel) {
    put("bag", "gold", 4);
    put("bag", "water", 30);
    for (const char* building : {"magicTable", "alchemyTable", "alco"}) game().building[building].own = true;
    game().building["alco"].size = 2;
    const std::pair<const char*, const char*> screens[] = {
        {"Magic.MagicView", "make"}, {"Alchemy.AlchemyView", "Panel_16"}, {"Alco.AlcoView", "Panel_2"}};
    for (const auto& [screen, frame] : screens) {
        auto* view = open<mvc::View>(screen);
        // The file name is the part before the dot, so "Magic.MagicView" is saved under "Magic".
        // Passing false leaves out the large size.
        shootAll(*view, frame, "List", std::string(screen).substr(0, std::string(screen).find('.')), false);
        scene->closeAllDialog();
        frames(15);
    }
}

}  // namespace
