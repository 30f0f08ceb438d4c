#pragma once
// A fresh settings save, run-time state and game-save services over an
// in-memory store, with the events, toasts and console lines of each test
// recorded. The small design tables below are enough for the achievement
// rules and the professions; tests that need none leave them out.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/achievement/GameServices.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/gameData/Services.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/tempData/TempData.h"
#include "app/util/audio.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/storage/Json.h"
#include "engine/storage/KeyValueStore.h"
#include "support/StageFixture.h"

namespace models_test {

using lang::LangText;
using staticData::AchievementRow;

// One ordinary achievement row.
inline AchievementRow row(int page, std::optional<std::string> type, std::optional<double> num, double point,
                          std::optional<std::string> require = std::nullopt) {
    AchievementRow r;
    r.page = page;
    r.type = std::move(type);
    r.num = num;
    r.point = point;
    r.require = std::move(require);
    return r;
}

// One milestone gift row.
inline AchievementRow gift(int page, std::string item, double count, double percent, std::string sign) {
    AchievementRow r;
    r.page = page;
    r.type = "reward";
    r.key = std::move(item);
    r.count = count;
    r.percent = percent;
    r.sign = std::move(sign);
    return r;
}

// The design tables of these tests: a chain of kill achievements, a monster kill, a weapon-type
// target, a counter that unlocks a profession, a one-shot achievement that unlocks another, the
// gifts of page 1, and a new game of two bag slots.
inline std::shared_ptr<staticData::Registry> registry() {
    auto r = std::make_shared<staticData::Registry>();
    struct Named {
        staticData::Table<AchievementRow>& table;
        // Ordinary rows are named after their key, so toasts tell them apart.
        void add(const std::string& key, AchievementRow row) {
            if (!row.isGift()) row.name = LangText{"成就" + key, key, key};
            table.add(key, std::move(row));
        }
    } a{r->achievement};
    a.add("kill1", row(1, "kill", 1, 15));
    a.add("kill100", row(1, "kill", 100, 15, "kill1"));
    a.add("kill1000", row(1, "kill", 500, 30, "kill100"));
    AchievementRow robberHead = row(1, "killmst", std::nullopt, 15);
    robberHead.mst = "robberHead";
    a.add("kill_robberHead", robberHead);
    AchievementRow melee = row(1, std::nullopt, 1, 14);
    melee.weapontype = "melee";
    a.add("melee1", melee);
    a.add("food5", row(3, "cook", 5, 20));
    a.add("placeall", row(4, "once", std::nullopt, 30));
    a.add("g1_75", gift(1, "torch", 2, 75, "gift1_75"));
    a.add("g1_180", gift(1, "bread", 1, 180, "gift1_180"));
    a.add("g3_75", gift(3, "torch", 1, 75, "gift3_75"));
    r->sort["ACHIEVEMENT"] = {"kill1",  "kill100", "kill1000", "kill_robberHead",
                              "melee1", "food5",   "placeall"};

    staticData::ProfessionRow beginner;
    beginner.name = LangText{"新手", "Beginner", "新手"};
    r->profession.add("beginner", beginner);
    staticData::ProfessionRow hunter;
    hunter.name = LangText{"猎人", "Hunter", "獵人"};
    hunter.effect = {{"damage", 0.2}};
    r->profession.add("hunter", hunter);
    staticData::ProfessionRow survivor;
    survivor.name = LangText{"幸存者", "Survivor", "倖存者"};
    survivor.effect = {{"hp", 0.5}};
    r->profession.add("survivor", survivor);
    staticData::ProfessionRow foodie;
    foodie.name = LangText{"吃货", "Food Junkie", "吃貨"};
    foodie.effect = {{"eat", 0.1}};
    foodie.requireAchievement = "food5";
    r->profession.add("foodie", foodie);
    staticData::ProfessionRow traveller;
    traveller.name = LangText{"旅行家", "Traveler", "旅行家"};
    traveller.effect = {{"ps", 0.1}};
    traveller.requireAchievement = "placeall";
    r->profession.add("traveller", traveller);

    r->value.message.add("achievedone", LangText{"完成成就：%s", "Achievement done: %s", "完成成就：%s"});

    r->init.states.add("hp", staticData::StatePreset{100, std::nullopt});
    r->init.states.add("ps", staticData::StatePreset{80, std::nullopt});
    r->init.boxes.add("bag", staticData::BoxPreset{2, {}, {}, std::nullopt, false});
    return r;
}

// The interface texts these tests read.
inline std::shared_ptr<staticData::UiTable> ui() {
    auto t = std::make_shared<staticData::UiTable>();
    t->texts.add("unlockChar2", LangText{"解锁新角色：%s", "New character unlocked: %s", "解鎖新角色：%s"});
    return t;
}

class LastingFixture : public testing_support::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        mdl::installStore(std::shared_ptr<engine::KeyValueStore>(engine::KeyValueStore::open(":memory:")));
        mdr::setup(true);
        mdt::install(nullptr);
        diary = std::make_shared<mdl::MemoryServices>();
        achievement::bindGameServices(diary);
        achievement::bindToast([this](const std::string& line) { toasts.push_back(line); });
        mdl::install(nullptr);
        audio::enable(true);
        for (const char* name : {::event::onLanguage.name, ::event::onSound.name,
                                 ::event::onRemindChange.name, ::event::onPlayerData.name}) {
            engine::director().events().addFixedListener(
                name, [this, name](engine::EventCustom&) { events.emplace_back(name); });
        }
        engine::log::setSink([this](engine::log::Level level, std::string_view line) {
            if (level >= engine::log::Level::Warn) console.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::log::setSink({});
        achievement::bindToast({});
        mdl::installServices(nullptr);
        mdl::install(nullptr);
        mdt::install(nullptr);
        mdr::setup(true);
        lang::setup();
        staticData::install(nullptr);
        staticData::installUi(nullptr);
        // A fresh private store, so nothing after this test reaches the device's.
        mdl::installStore(std::shared_ptr<engine::KeyValueStore>(engine::KeyValueStore::open(":memory:")));
        audio::enable(true);
        StageFixture::TearDown();
    }

    // Installs the design tables above.
    void useTables() {
        staticData::install(registry());
        staticData::installUi(ui());
    }

    // The stored text of a key ("" when none).
    static std::string stored(const std::string& key = mdr::kStorageKey) { return mdl::store()->get(key); }
    static void storeText(const std::string& text, const std::string& key = mdr::kStorageKey) {
        ASSERT_TRUE(mdl::store()->set(key, text));
    }
    // The stored settings decoded (null when there are none or they cannot be decoded).
    static engine::json::Json storedJson() {
        return engine::json::parse(stored()).value_or(engine::json::Json());
    }
    // How often an event was dispatched since the last clear.
    int count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }

    std::shared_ptr<mdl::MemoryServices> diary;
    std::vector<std::string> events;
    std::vector<std::string> toasts;
    std::vector<std::string> console;
};

}  // namespace models_test
