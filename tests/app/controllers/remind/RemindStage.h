#pragma once
// Shared by the badge tests: the work fixture's fresh game on the shipped tables,
// a badge that records what the rules set, and a count of `onRemindChange`.

#include <optional>

#include "app/controllers/remind/Badge.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/NewGame.h"
#include "app/util/EventIds.h"
#include "support/game/WorkFixture.h"

namespace remind_test {

// Records the last visibility and count a rule set; both unset until a rule touches it.
struct FakeBadge : ctr::remind::Badge {
    std::optional<bool> visible;
    std::optional<int> count;
    void setCount(int n) override {
        count = n;
        visible = n > 0;
    }
    void setVisible(bool shown) override { visible = shown; }
};

class RemindTest : public rules_test::WorkTest {
protected:
    void SetUp() override {
        WorkTest::SetUp();
        remindListener_ =
            ::event::addEvent(::event::onRemindChange, [this](engine::EventCustom&) { ++remindChanges; });
    }
    void TearDown() override {
        ::event::remove(remindListener_);
        WorkTest::TearDown();
    }
    // A fresh new game on the tables in place, for each case of a table.
    static void freshGame() {
        auto fresh = std::make_shared<mdl::GameSave>();
        ASSERT_TRUE(mdl::init(*fresh));
        mdl::install(fresh);
    }

    int remindChanges = 0;

private:
    ::event::Listener remindListener_;
};

}  // namespace remind_test
