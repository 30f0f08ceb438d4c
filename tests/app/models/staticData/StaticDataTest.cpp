// The global seam over the registry: install, init and initUI, and the
// development check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataHelpers.h"
#include "app/models/staticData/StaticData.h"
#include "engine/base/Log.h"

namespace staticData {
namespace {

// Captures console lines while alive.
class LogCapture {
public:
    LogCapture() {
        engine::log::setSink([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::log::setSink({}); }
    bool has(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;
};

// The shipped files, with or without the development-tree mark.
FileSource shippedTree(bool development) {
    FileSource files = test::shippedFiles();
    files.exists = [development](const std::string& relative) {
        return development && relative == ".project";
    };
    return files;
}

TEST(StaticData, InstallReplacesTheRegistry) {
    install(nullptr);
    EXPECT_TRUE(get().item.empty());
    EXPECT_TRUE(get().sort.empty());
    auto registry = std::make_shared<Registry>();
    registry->item.add("stick", ItemRow{});
    install(registry);
    EXPECT_TRUE(get().item.contains("stick"));
    EXPECT_EQ(shared(), registry);
    install(nullptr);
}

// Runs before any test that loads the tables whole: once they have loaded, later
// calls share them and read no file.
TEST(StaticData, InitAnswersFalseOnEveryCallWhileATableIsBroken) {
    install(nullptr);
    FileSource broken = shippedTree(false);
    FileSource whole = broken;
    broken.read = [whole](const std::string& relative) -> std::optional<std::string> {
        if (relative == "data/ITEM.json") return "not json";
        return whole.read(relative);
    };
    LogCapture log;
    EXPECT_FALSE(init(broken));
    EXPECT_FALSE(init(broken)) << "a second game does not start on empty tables";
    EXPECT_TRUE(get().item.empty()) << "broken tables are not put in place";
    EXPECT_TRUE(log.has("ITEM.json"));
    ASSERT_TRUE(init(whole)) << "mended files are read again";
    EXPECT_FALSE(get().item.empty());
}

TEST(StaticData, InitSharesTablesAndRereadsTheTexts) {
    LogCapture log;
    ASSERT_TRUE(init(shippedTree(false)));
    auto first = shared();
    const UiTable* firstUi = &ui();
    EXPECT_EQ(ui().get("continue", "en"), "Start Game");
    ASSERT_TRUE(init(shippedTree(false)));
    EXPECT_EQ(shared(), first) << "later games install the same tables";
    EXPECT_NE(&ui(), firstUi) << "the interface texts are read again";
    EXPECT_FALSE(log.has("错误道具")) << "no development check outside a development tree";
}

TEST(StaticData, UnreadableTextsKeepTheOnesHeld) {
    ASSERT_TRUE(initUI(test::shippedFiles()));
    const UiTable* held = &ui();
    LogCapture log;
    FileSource broken = test::shippedFiles();
    broken.read = [](const std::string&) -> std::optional<std::string> { return "not json"; };
    EXPECT_FALSE(initUI(broken));
    EXPECT_EQ(&ui(), held);
    EXPECT_TRUE(log.has("res/data/const/UI.json"));
}

// The shipped data has no drop without an item, so the check is shown on a copy with one.
TEST(StaticData, DevelopmentCheckReportsDropsWithoutItems) {
    Registry broken = *test::shipped().registry;
    MstRow sky = *broken.mst.find("skyLord");
    sky.chanceGet.push_back({"noSuchThing", 0.1});
    broken.mst.add("skyLord", sky);
    LogCapture log;
    EXPECT_GT(checkData(broken, *test::shipped().ui), 0u);
    EXPECT_TRUE(log.has("错误道具 skyLord noSuchThing"));
    EXPECT_TRUE(log.has("data: res/data/ITEM.json: row noSuchThing"));
}

}  // namespace
}  // namespace staticData
