// Writes the seed saves of the save and settings fuzz targets with the game's
// own save code: a new game, a game played far (every table's keys in use), and
// the settings of a new and of a long-used device.
//   fuzz_seeds <corpus folder>   writes <folder>/save/*.json and <folder>/settings/*.json

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/models/gameData/NewGame.h"
#include "app/models/gameData/SaveJson.h"
#include "app/models/romData/RomJson.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/FileSource.h"
#include "app/models/staticData/Loader.h"
#include "engine/base/Log.h"

namespace {

namespace fs = std::filesystem;

bool write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// A new game carried far: every box full, every place seen, events done,
// science learned, deep in the dungeon, with memories, skills and a name.
mdl::GameSave lateGame(const staticData::Registry& data) {
    mdl::GameSave save = mdl::newGameState(data);
    save.time = {287, 17.5, "winter"};
    int64_t seq = 0;
    auto items = data.item.begin();
    for (auto& [key, box] : save.box) {
        for (int slot = static_cast<int>(box.things.size()); slot < box.size && items != data.item.end();
             ++slot) {
            mdl::ItemStack stack;
            stack.key = (items++)->key;
            stack.amount = 1 + slot % 7;
            stack.seq = ++seq;
            if (slot % 3 == 0) stack.durable = 40.5;
            box.things.push_back(stack);
        }
    }
    save.seqItem = seq;
    for (const auto& science : data.science) {
        save.box["scienceTable"].learned.insert(science.key);
        save.remind.science.insert(science.key);
    }
    for (auto& [key, place] : save.place.places) {
        place.visited = true;
        place.created = true;
    }
    int64_t order = 0;
    for (const auto& event : data.event) {
        save.event.things.insert(event.key);
        save.event.value[event.key] = {true, ++order, 1 + order % 3, std::nullopt};
    }
    save.event.order = order + 1;
    for (const auto& memory : data.memory) {
        save.memory.push_back({memory.key,
                               {static_cast<int>(save.memory.size()) + 1, 8, "spring"},
                               {std::string("wood"), 3.0}});
    }
    for (const auto& skill : data.skill) save.skill[skill.key] = 3;
    for (const auto& cook : data.cook) save.cook[cook.name] = 1;
    save.dungeon = {12, 4, 12, {}};
    for (int floor = 1; floor <= 12; ++floor) save.dungeon.stairData[floor] = floor * 8.5;
    save.statistics = {"day_100", "boss_1", "dungeon_12"};
    save.playerName = "Wanderer";
    if (!data.profession.empty()) save.profession = data.profession.begin()->key;
    save.guideNo = 99;
    save.shared = true;
    save.finishGame = false;
    return save;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    engine::log::setLevel(engine::log::Level::Error);
    const fs::path out = argv[1];
    const staticData::LoadResult loaded =
        staticData::loadAll(staticData::folderFiles(WH_RESOURCE_ROOT "/res"));
    if (!loaded.findings.empty()) {
        std::fprintf(stderr, "the shipped design data has findings\n");
        return 1;
    }
    const mdl::GameSave fresh = mdl::newGameState(*loaded.registry);
    mdr::init();
    mdr::RomData used = mdr::data();
    used.settings = {false, "en"};
    const bool ok = write(out / "save/new-game.json", mdl::encodeSave(fresh)) &&
                    write(out / "save/late-game.json", mdl::encodeSave(lateGame(*loaded.registry))) &&
                    write(out / "settings/new-device.json", engine::json::dump(mdr::toJson(mdr::data()))) &&
                    write(out / "settings/used-device.json", engine::json::dump(mdr::toJson(used)));
    return ok ? 0 : 1;
}
