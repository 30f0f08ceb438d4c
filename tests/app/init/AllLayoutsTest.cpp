// Builds every layout the game ships with the game's own custom kinds, so that
// a broken screen file fails here rather than when a player opens it.

#include <gtest/gtest.h>

#include <filesystem>

#include "CustomNodes/CustomNodes.h"
#include "engine/layout/LayoutScan.h"
#include "engine/storage/FileSystem.h"
#include "support/StageFixture.h"

namespace fs = std::filesystem;

class AllLayoutsTest : public testing_support::StageFixture {};

TEST_F(AllLayoutsTest, EveryLayoutUnderResBuildsWithoutFaults) {
    auto& files = engine::FileSystem::instance();
    files.clearSearchRoots();
    files.addSearchRoot("src/");
    files.addSearchRoot("res/");
    engine::layout::LoadContext context;
    customNodes::registerAll(context.customKinds);
    const auto scan = engine::layout::scanLayouts(fs::path(files.resourceRoot()) / "res", "res", context);
    EXPECT_TRUE(scan.faults.empty()) << scan.faults.size() << " fault(s) in " << scan.layouts
                                     << " layout(s):\n"
                                     << scan.report();
}
