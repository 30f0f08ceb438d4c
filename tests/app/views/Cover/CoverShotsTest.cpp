// Draws the cover (without and with a save), the name entry with a Chinese name typed and the profession
// ring with the software renderer, and keeps the pictures (in WH_SHOT_DIR when
// set, else a temporary folder). Each must show more than its backdrop.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "app/views/Dialog/ContinueDialog.h"
#include "app/views/Dialog/InputNameDialog.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Theme.h"
#include "support/StoreFiles.h"
#include "support/TempDir.h"
#include "support/screens/FlowStage.h"

namespace {

// Renders screens off-screen at half the 1080 x 1920 design size, saves them as PNG files and
// judges them by their pixels. Most shots go through shoot, which writes the picture and counts
// its colours; a blank or nearly blank screen stays under the limit of 50. The bag test instead
// compares two renderings of one region. Each test first brings the game to the wanted screen with
// the flow helpers and advances time so that dialogs have settled before they are drawn.
constexpr int kWidth = 540, kHeight = 960;

class CoverShotsTest : public flow_test::FlowStage {
protected:
    void SetUp() override {
        FlowStage::SetUp();
        engine::ui::setTheme(nullptr);  // the game's theme, read from res/
        const char* dir = std::getenv("WH_SHOT_DIR");
        // An empty variable counts as unset, so the pictures then go to the temporary folder
        // rather than to the working directory.
        folder = dir && *dir ? std::filesystem::path(dir) : temp.path();
    }
    void TearDown() override {
        // Drops the theme this fixture loaded before the base class tears down, so it does not
        // carry over to later tests.
        engine::ui::setTheme(nullptr);
        FlowStage::TearDown();
    }
    // Shoots the running scene; answers how many colours the picture holds.
    std::size_t shoot(const std::string& file) {
        // Draws the scene twice, once into the file and once into memory for counting. When the
        // second drawing fails the set stays empty and the answer is 0, which fails the caller's
        // limit.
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
    // The tap gives the field the focus, so that the text sent to the director's input arrives
    // there.
    tap(*field);
    engine::director().input().textInput("独行的阿山");
    advance(0.6);
    EXPECT_GT(shoot("name_entry.png"), 50u);

    // Ends the typing and sets the name directly, so the profession ring is reached with a known
    // name however the typed text came out.
    field->detach();
    field->setString("独行的阿山");
    tap(*entry->ui("btnOK"));
    advance(0.3);
    EXPECT_GT(shoot("profession_ring.png"), 50u);

    // Saved before leaving, so that the cover drawn next is the one with a save.
    ctr::init::saveGame();
    ctr::player::exitToCover();
    EXPECT_GT(shoot("cover_with_save.png"), 50u);
}

TEST_F(CoverShotsTest, NothingOfTheHomeShowsThroughTheBagPanel) {
    makeGame();
    startGame();
    app->enterScene("MainScene");
    auto* host = ctr::screens::host();
    ASSERT_NE(host, nullptr);
    advance(0.5);  // the tutorial's hand points at the way out, hanging over the log
    auto* scene = engine::director().runningScene();
    // The bag's band at the foot of the screen, drawn with and without everything beneath it.
    auto band = [&] {
        auto image = engine::renderToPixels(*scene, {1080, 1920}, kWidth, kHeight);
        std::vector<uint32_t> out;
        if (!image) return out;
        // The band is 640 design units high: 640 * 960 / 1920 = 320 pixels, so rows 640 to 959 are
        // read, row 0 being the top.
        for (int y = kHeight - 640 * kHeight / 1920; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const auto p = image->at(x, y);
                out.push_back(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
            }
        return out;
    };
    // Shows or hides the home's layers and the siblings of the bag in Bottom. The bag must be open
    // when this runs, because its node is looked up in order to be spared.
    auto beneath = [&](bool shown) {
        auto* view = util::getScene();
        for (const char* layer : {"Main", "Panel_bottom"}) view->ui(layer)->setVisible(shown);
        for (const auto& child : view->ui("Bottom")->children())
            if (child.get() != &host->findDialog("Bag.BagView")->node()) child->setVisible(shown);
    };
    struct Case {
        const char* name;
        const char* above;  // a screen opened with the bag beside it, or none
    };
    for (const Case c :
         {Case{"home_with_bag.png", nullptr}, Case{"home_with_equipment.png", "Equip.EquipView"}}) {
        SCOPED_TRACE(c.name);
        if (c.above) {
            host->showTopDialog(c.above);
        } else {
            host->onBagShowNow(false);
        }
        advance(0.5);
        EXPECT_GT(shoot(c.name), 50u);
        // Both bands come from the same moment, with no time advanced in between, so a moving
        // animation cannot make them differ. Any difference is then something shining through the
        // panel.
        const auto seen = band();
        beneath(false);
        const auto alone = band();
        // Restored before the checks, so that closing the dialogs and the next case work on a
        // complete screen.
        beneath(true);
        // Two failed renderings would both be empty and compare equal, so an empty band has to
        // fail here.
        ASSERT_FALSE(seen.empty());
        EXPECT_TRUE(seen == alone) << "the home, the log's buttons and badges or the hand show through";
        host->closeAllDialog();
        advance(0.5);
    }
}

TEST_F(CoverShotsTest, TheNameEntrysSecondLook) {
    makeGame();
    startGame();
    app->enterScene("MainScene");
    ctr::screens::host()->showTopDialog("Dialog.InputNameDialog_new");
    advance(0.5);
    // Keeps the 9:16 shape: 540 gives a height of 960, and 1080 gives 1920.
    for (const int width : {540, 1080}) {
        const std::string path =
            (folder / ("name_entry_second_look_" + std::to_string(width) + ".png")).string();
        EXPECT_TRUE(engine::renderSceneToPng(width, width * 16 / 9, path)) << path;
    }
    EXPECT_GT(shoot("name_entry_second_look.png"), 50u);
}

TEST_F(CoverShotsTest, TheSavesTroubleScreenInTwoLanguagesAndSizes) {
    testing_support::TempDir data;
    struct Case {
        const char* name;
        // Runs between two calls of useDataFolder, so it changes a finished save that the game
        // then has to open.
        std::function<void()> spoil;  // with the data folder in place and a game stored in it
    };
    const Case cases[] = {
        {"store_damaged",
         [&] {
             testing_support::writeBytes(data.path() / mdl::kStoreFile, testing_support::randomBytes(8192));
         }},
        {"store_newer",
         [] {
             const std::string text = mdl::store()->get(mdl::saveKey());
             // Replaces everything up to the first comma with version 9 and keeps the rest. This
             // relies on the version being the first member of the stored text.
             mdl::store()->set(mdl::saveKey(), "{\"version\":9," + text.substr(text.find(',') + 1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mdl::useDataFolder(data.path().string());
        startGame();
        ctr::init::saveGame();
        ctr::init::exit();
        mdl::useDataFolder(data.path().string());
        c.spoil();
        // The folder is set again after the spoiling, so that the cover meets the altered data as
        // a new start would.
        mdl::useDataFolder(data.path().string());
        makeGame();
        app->enterScene("CoverScene");
        // With a store problem the dialog must come up by itself. A store that opens but holds a
        // save from a newer version reveals it when the game is continued, hence the tap.
        if (!mdl::storeProblem()) tap(*util::getScene()->ui("btnContinue"));
        advance(0.5);
        ASSERT_NE(ctr::screens::host()->findDialog("Dialog.StoreDialog"), nullptr);
        for (const char* language : {"cn", "en"}) {
            mdr::setLanguage(language);
            advance(0.1);
            for (const int width : {540, 1080}) {
                const std::string path =
                    (folder / (std::string(c.name) + "_" + language + "_" + std::to_string(width) + ".png"))
                        .string();
                EXPECT_TRUE(engine::renderSceneToPng(width, width * 16 / 9, path)) << path;
            }
        }
        EXPECT_GT(shoot(std::string(c.name) + ".png"), 50u);
        // The question before a new game replaces the stored one, and the quit's longest warning.
        if (!mdl::storeProblem()) {
            tap(*ctr::screens::host()->findDialog("Dialog.StoreDialog")->ui("btnNewGame"));
            advance(0.5);
            auto* confirm = dialog<views::ContinueDialog>("Dialog.ContinueDialog");
            ASSERT_NE(confirm, nullptr);
            // One open dialog serves for both texts, as setKey swaps its message. OK is not
            // pressed, so nothing is replaced.
            for (const char* key : {"newgame_lost_desc", "exit_nosave_desc"}) {
                confirm->setKey(key);
                for (const char* language : {"cn", "en"}) {
                    mdr::setLanguage(language);
                    advance(0.1);
                    EXPECT_TRUE(engine::renderSceneToPng(
                        kWidth, kHeight, (folder / (std::string(key) + "_" + language + ".png")).string()));
                }
            }
        }
        // The scene goes first, then the data folder is let go, and then the file is deleted, so
        // the next case starts with an empty folder.
        engine::director().reset();
        mdl::useDataFolder(std::nullopt);
        std::filesystem::remove(data.path() / mdl::kStoreFile);
    }
    mdl::installStore(nullptr);
}

}  // namespace
