// Pictures of the fire pit, the tool table, the mural and the farm at the two
// screen sizes in Chinese and English, kept in WH_SHOT_DIR when set (else a
// temporary folder). Each screen's frame lies within the dialog layer, its rows
// within their list, and the picture shows more than the backdrop.

#include <cstdlib>
#include <set>

#include "ProductionStage.h"
#include "app/models/gameData/Production.h"
#include "app/models/gameData/Services.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "support/TempDir.h"

namespace {

class ProductionShotsTest : public production_test::ProductionStage {
protected:
    void SetUp() override {
        const char* dir = std::getenv("WH_SHOT_DIR");
        dir_ = dir && *dir ? std::string(dir) : temp_.path().string();
        ProductionStage::SetUp();
        engine::ui::setTheme(nullptr);
        auto back = engine::ui::Image::create("images/newnew/main_di.png");
        back->setAnchorPoint({0, 0});
        back->setContentSize({1080, 1920});
        scene->addChild(back, -1);
    }
    void TearDown() override {
        engine::ui::setTheme(nullptr);
        ProductionStage::TearDown();
    }
    static void speak(const std::string& language) {
        auto services = std::make_shared<mdl::MemoryServices>();
        services->lang = language;
        mdl::installServices(services);
        mdr::data().settings.lang = language;
        event::dispatch("onLanguage");
    }
    // The world box of a node.
    static engine::Rect box(const engine::Node& node) {
        const auto size = node.contentSize();
        const engine::Vec2 a = node.convertToWorldSpace({0, 0});
        const engine::Vec2 b = node.convertToWorldSpace({size.width, size.height});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    static bool inside(const engine::Rect& inner, const engine::Rect& outer) {
        const float slack = 1;
        return inner.origin.x >= outer.origin.x - slack && inner.origin.y >= outer.origin.y - slack &&
               inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + slack &&
               inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + slack;
    }
    // Shoots the screen in both languages at both sizes and checks what a player would see.
    void shootAll(mvc::View& screen, const std::string& frame, const std::string& list,
                  const std::string& name) {
        for (const char* language : {"cn", "en"}) {
            speak(language);
            frames(90);
            const engine::Rect layer{0, 436, 1080, 1300};
            EXPECT_TRUE(inside(box(*screen.ui(frame)), layer)) << name << " " << language;
            const engine::Rect listBox = box(*screen.ui(list));
            for (const auto& item : screen.ui<engine::ui::ListView>(list)->items())
                EXPECT_LE(box(*item).size.width, listBox.size.width + 1)
                    << name << ": a row wider than its list";
            EXPECT_FALSE(text(screen, "Text_13").empty());
            for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
                const std::string file =
                    dir_ + "/" + name + "_" + language + "_" + std::to_string(w) + ".png";
                ASSERT_TRUE(engine::renderSceneToPng(w, h, file));
            }
            auto image = engine::renderToPixels(*engine::director().runningScene(), {1080, 1920}, 540, 960);
            ASSERT_TRUE(image);
            std::set<uint32_t> colours;
            for (const auto& p : image->pixels)
                colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
            EXPECT_GT(colours.size(), 50u) << name << " " << language;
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
    scene->closeAllDialog();
    frames(15);

    auto* tools = open<mvc::View>("Make.MakeView");
    shootAll(*tools, "make", "List", "tool_table");
    scene->closeAllDialog();
    frames(15);

    game().building["scienceTable"].own = true;
    auto* mural = open<mvc::View>("Science.ScienceView");
    shootAll(*mural, "science", "List", "mural");
    scene->closeAllDialog();
    frames(15);

    auto& farm = game().building["farm"];
    farm.own = true;
    farm.size = 4;
    farm.list = mdl::SlotList{};
    mdl::addCrop(game(), "wheatCrop");
    mdl::addCrop(game(), "fruitCrop");
    auto& ripe = farm.list->at(1);
    ripe.over = true;
    ripe.getKey = "wheat";
    ripe.getValue = 12;
    farm.list->at(2).time = 20;
    auto* crops = open<mvc::View>("Crop.CropView");
    shootAll(*crops, "Panel_2", "List", "farm");
}

}  // namespace
