// The profession portrait: its picture and the lock of professions whose
// achievement is not marked complete in the lasting marks.

#include <gtest/gtest.h>

#include "CommonStage.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/views/Common/ProfessionItem.h"
#include "engine/ui/Image.h"

namespace {

// Sets up two professions, one free and one that asks for the achievement "food50", over an empty
// set of lasting data. The test changes the marks directly and calls setKey to make the portrait
// read them again.
class ProfessionItemTest : public common_widgets_test::CommonStage {
protected:
    void SetUp() override {
        CommonStage::SetUp();
        auto registry = std::make_shared<staticData::Registry>();
        staticData::ProfessionRow free, foodie;
        foodie.requireAchievement = "food50";
        registry->profession.add("hunter", free);
        registry->profession.add("foodie", foodie);
        staticData::install(registry);
        mdr::install(std::make_shared<mdr::RomData>());
        start();
    }
    void TearDown() override {
        staticData::install(nullptr);
        mdr::install(nullptr);
        CommonStage::TearDown();
    }
};

TEST_F(ProfessionItemTest, LockFollowsTheAchievementMarkAndSetKeyReplacesPictureAndLock) {
    auto portrait = app->createViewAs<views::ProfessionItem>("Common.ProfessionItem");
    auto* lock = portrait->ui("islock");
    struct Case {
        std::optional<mdr::Mark> mark;
        bool locked;
    };
    // Only a mark that is present and true unlocks; a missing mark and a false one both lock.
    for (const Case& c :
         {Case{std::nullopt, true}, Case{mdr::Mark(false), true}, Case{mdr::Mark(true), false}}) {
        // A new empty map drops the mark of the round before. The key stays the same each time, so
        // setKey has to work the lock out afresh even for an unchanged key.
        mdr::data().achievement.things = mdr::Marks{};
        if (c.mark) (*mdr::data().achievement.things)["food50"] = *c.mark;
        portrait->setKey("foodie");
        EXPECT_EQ(lock->isVisible(), c.locked);
    }
    // This empties the optional itself, which is a different state from the empty map used in the
    // loop.
    mdr::data().achievement.things.reset();
    portrait->setKey("foodie");
    EXPECT_TRUE(lock->isVisible()) << "no marks at all lock too";
    // The same portrait is reused, so the lock left by "foodie" must be taken off, even with no
    // marks stored.
    portrait->setKey("hunter");
    EXPECT_FALSE(lock->isVisible());
    // The portrait's own picture, under the profession's icon where the set has one.
    EXPECT_TRUE(portrait->ui<engine::ui::Image>("img")->texture().ends_with("images/profession/hunter.png"))
        << portrait->ui<engine::ui::Image>("img")->texture();
}

}  // namespace
