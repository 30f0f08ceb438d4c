// The layout scan over the fixtures, whose Broken folder is broken on purpose;
// the shipped layouts are scanned with the game's own kinds by the app's tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "LayoutTestSupport.h"
#include "engine/layout/LayoutScan.h"

namespace fs = std::filesystem;
using namespace engine;

class LayoutScanTest : public layout_test::LayoutFixture {};

TEST_F(LayoutScanTest, FindsTheFaultyLayoutsAndOnlyThem) {
    const layout::ScanResult scan =
        layout::scanLayouts(fs::path(layout_test::fixturesRoot()) / "layout", "layout", layout::LoadContext{});
    EXPECT_GE(scan.layouts, 7);
    for (const char* broken : {"BadKind.json", "BadPlateInside.json", "MissingPlate.json", "SelfNest.json"}) {
        const bool found = std::any_of(scan.faults.begin(), scan.faults.end(), [&](const std::string& f) {
            return f.find(broken) != std::string::npos;
        });
        EXPECT_TRUE(found) << broken << " not reported; got:\n" << scan.report();
    }
    // Other tests keep fixtures here too; the sound ones of this test stay clean.
    for (const auto& f : scan.faults)
        EXPECT_TRUE(f.find("/Host/") == std::string::npos && f.find("/Common/") == std::string::npos) << f;
}
