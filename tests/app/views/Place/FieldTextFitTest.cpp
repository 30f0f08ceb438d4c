// The gathering dialog with the longest texts of the place table (the longest spot name as its
// title, the spot whose cost and yield read longest in its table) in each language, laid out
// with the real font: no text leaves its box or runs into the next column. The pictures are kept
// (in WH_SHOT_DIR when set, else a temporary folder) at both phone sizes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "WorldStage.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/views/Dialog/KaiCaiDialog.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Theme.h"
#include "support/TempDir.h"
#include "support/TextFit.h"

namespace {

class FieldTextFitTest : public world_test::WorldStage {
protected:
    void SetUp() override {
        WorldStage::SetUp();
        newGame();
        engine::ui::setTheme(nullptr);
        const char* dir = std::getenv("WH_SHOT_DIR");
        folder = dir && *dir ? std::filesystem::path(dir) : temp.path();
    }
    void TearDown() override {
        engine::ui::setTheme(nullptr);
        WorldStage::TearDown();
    }

    const testing_support::RealFontMetrics metrics;
    testing_support::TempDir temp;
    std::filesystem::path folder;
};

TEST_F(FieldTextFitTest, TheGatheringTableHoldsTheLongestSpots) {
    for (const char* code : {"cn", "en", "tn"}) {
        mdr::setLanguage(code);
        // The spot of the longest name, and the one whose cost and yield read longest.
        const staticData::Spot* longestName = nullptr;
        const staticData::Spot* longestTable = nullptr;
        size_t name = 0, table = 0;
        for (const auto& [key, place] : staticData::get().place)
            for (const staticData::Spot& spot : place.resource) {
                if (spot.name && spot.name->get(code).size() > name)
                    name = spot.name->get(code).size(), longestName = &spot;
                const size_t cells = mdl::getRequireStr(mdl::current(), spot.require).size() +
                                     mdl::getRequireStr(mdl::current(), spot.things).size();
                if (cells > table) table = cells, longestTable = &spot;
            }
        ASSERT_TRUE(longestName && longestTable);
        for (const staticData::Spot* spot : {longestName, longestTable}) {
            SCOPED_TRACE(std::string(code) + " " + spot->key);
            auto view = game->scene().showDialog(views::KaiCaiDialog::kScreen);
            auto* dialog = dynamic_cast<views::KaiCaiDialog*>(view.get());
            ASSERT_NE(dialog, nullptr);
            dialog->setKey(spot->key, *spot);
            game->advance(0.5);
            for (const std::string& spill : testing_support::textSpills(dialog->node(), "gathering"))
                ADD_FAILURE() << spill;
            for (int width : {540, 1080}) {
                const std::string path = (folder / ("fit_gathering_" + spot->key + "_" + code + "_" +
                                                    std::to_string(width) + ".png"))
                                             .string();
                EXPECT_TRUE(engine::renderSceneToPng(width, width * 16 / 9, path)) << path;
            }
            game->scene().closeDialog(views::KaiCaiDialog::kScreen);
            game->advance(0.5);
        }
    }
}

}  // namespace
