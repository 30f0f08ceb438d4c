// Draws the cover (without and with a save), the name entry with a Chinese name typed and the profession
// ring with the software renderer, and keeps the pictures (in WH_SHOT_DIR when
// set, else a temporary folder). Each must show more than its backdrop.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/views/Cover/FlowStage.h"
#include "app/views/Dialog/InputNameDialog.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Theme.h"
#include "support/TempDir.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

class CoverShotsTest : public flow_test::FlowStage {
protected:
    void SetUp() override {
        FlowStage::SetUp();
        engine::ui::setTheme(nullptr);  // the game's theme, read from res/
        const char* dir = std::getenv("WH_SHOT_DIR");
        folder = dir && *dir ? std::filesystem::path(dir) : temp.path();
    }
    void TearDown() override {
        engine::ui::setTheme(nullptr);
        FlowStage::TearDown();
    }
    // Shoots the running scene; answers how many colours the picture holds.
    std::size_t shoot(const std::string& file) {
        const std::string path = (folder / file).string();
        EXPECT_TRUE(engine::renderSceneToPng(kWidth, kHeight, path)) << path;
        auto* scene = engine::director().runningScene();
        auto image = engine::renderToPixels(*scene, {1080, 1920}, kWidth, kHeight);
        std::set<uint32_t> colours;
        if (image)
            for (const auto& p : image->pixels)
                colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        return colours.size();
    }

    testing_support::TempDir temp;
    std::filesystem::path folder;
};

TEST_F(CoverShotsTest, CoverNameEntryAndProfessionRing) {
    makeGame();
    app->enterScene("CoverScene");
    EXPECT_GT(shoot("cover.png"), 50u);

    startGame();
    app->enterScene("MainScene");
    ctr::player::inputName();
    auto* entry = dialog<views::InputNameDialog>("Dialog.InputNameDialog");
    ASSERT_NE(entry, nullptr);
    auto* field = entry->ui<engine::ui::TextField>("txtName");
    field->setString("");
    tap(*field);
    engine::director().input().textInput("独行的阿山");
    advance(0.6);
    EXPECT_GT(shoot("name_entry.png"), 50u);

    field->detach();
    field->setString("独行的阿山");
    tap(*entry->ui("btnOK"));
    advance(0.3);
    EXPECT_GT(shoot("profession_ring.png"), 50u);

    ctr::init::saveGame();
    ctr::player::exitToCover();
    EXPECT_GT(shoot("cover_with_save.png"), 50u);
}

}  // namespace
