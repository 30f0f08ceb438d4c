// Builds every layout the game ships, so that a broken screen file fails here
// rather than when a player opens it. A layout file is a JSON object holding
// "layout": 1; other JSON files under res/ (data tables, skeletons, the theme)
// are checked by their own tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LayoutTestSupport.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/storage/FileSystem.h"
#include "support/StageFixture.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Every .json file below the folder, by its path relative to it, in a stable order.
std::vector<std::string> jsonFilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path().lexically_relative(folder).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// "Dialog/ContinueDialog.json" -> "Dialog.ContinueDialog".
std::string dottedName(std::string relative) {
    relative.erase(relative.size() - std::string(".json").size());
    std::replace(relative.begin(), relative.end(), '/', '.');
    return relative;
}

// What a scan found: the faults, one line each, and how many layouts it built.
struct ScanResult {
    std::vector<std::string> faults;
    int layouts = 0;

    std::string report() const {
        std::string text;
        for (const auto& f : faults) text += f + "\n";
        return text;
    }
};

// Builds every layout file below folder; the file system must resolve dotted
// names to the files of that folder.
ScanResult scanLayouts(const fs::path& folder, const std::string& label) {
    ScanResult result;
    // Faults are collected; the console would only repeat them.
    log::setSink([](log::Level, std::string_view) {});
    for (const std::string& relative : jsonFilesBelow(folder)) {
        const std::string shown = label + "/" + relative;
        std::optional<std::string> text = readFile((folder / relative).string());
        std::string parseError;
        std::optional<json::Json> doc = text ? json::parse(*text, &parseError) : std::nullopt;
        if (!doc) {
            // Text that names the marker was meant to be a layout.
            if (!text || text->find("\"layout\"") != std::string::npos)
                result.faults.push_back(shown + ": " +
                                        (text ? "not valid JSON: " + parseError : "unreadable"));
            continue;
        }
        if (!doc->is_object()) continue;
        if (!doc->contains("layout")) {
            if (doc->contains("root"))
                result.faults.push_back(shown + ": holds a \"root\" but not \"layout\": 1");
            continue;
        }
        ++result.layouts;
        std::vector<std::string> errors;
        // No provider and no view factory: the tree and its timeline are checked alone.
        if (!layout::load(dottedName(relative), layout::LoadContext{}, &errors) && errors.empty())
            errors.push_back(shown + ": not built");
        result.faults.insert(result.faults.end(), errors.begin(), errors.end());
    }
    log::setSink({});
    return result;
}

}  // namespace

class AllLayoutsTest : public testing_support::StageFixture {};

TEST_F(AllLayoutsTest, EveryLayoutUnderResBuildsWithoutFaults) {
    const ScanResult scan = scanLayouts(fs::path(FileSystem::instance().resourceRoot()) / "res", "res");
    EXPECT_TRUE(scan.faults.empty()) << scan.faults.size() << " fault(s) in " << scan.layouts
                                     << " layout(s):\n"
                                     << scan.report();
    RecordProperty("layouts", scan.layouts);
}

// The same scan over the fixtures, whose Broken folder is broken on purpose.
class LayoutScanTest : public layout_test::LayoutFixture {};

TEST_F(LayoutScanTest, FindsTheFaultyLayoutsAndOnlyThem) {
    const ScanResult scan = scanLayouts(fs::path(layout_test::fixturesRoot()) / "layout", "layout");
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
