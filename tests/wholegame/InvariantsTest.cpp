// The soak's checks themselves: each must see the fault it stands for, or a
// green soak would prove nothing.

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/models/gameData/Boxes.h"
#include "app/util/async.h"
#include "app/util/event.h"
#include "wholegame/Invariants.h"
#include "wholegame/screens/ScreenRun.h"

namespace {

// Starts one real game, shows that its save passes the checks, then plants faults in it one at a
// time and expects each to be reported. The faults go straight into the live save that
// `mdl::current()` returns by reference, so the order of the steps matters.
class SoakChecks : public wholegame::ScreenRun {};

TEST_F(SoakChecks, EachCheckSeesTheFaultItStandsFor) {
    startOnTheCover("Ann", 1);
    if (HasFatalFailure()) return;
    mdl::GameSave& save = mdl::current();
    EXPECT_EQ(wholegame::checkRoundTrip(save), std::nullopt);
    EXPECT_EQ(wholegame::checkAmounts(save), std::nullopt);

    mdl::ItemStack negative;
    negative.key = "wood";
    negative.amount = -2;
    save.box["bag"].things.push_back(negative);
    EXPECT_NE(wholegame::checkAmounts(save), std::nullopt) << "a negative stack";
    // The bad stack goes before the pool is spoiled; otherwise the next check could fail on the
    // stack and prove nothing about pools.
    save.box["bag"].things.pop_back();
    mdl::ResourcePool empty;
    empty.amount = -1;
    save.place.places["forest"].resource = mdl::Pools{{"tree", empty}};
    EXPECT_NE(wholegame::checkAmounts(save), std::nullopt) << "a negative pool";

    wholegame::ErrorLog log;
    async::create([]() -> async::Flow {
        co_await async::delay(0.1);
        throw std::runtime_error("boom");
    });
    EXPECT_TRUE(log.takeFlowFailures().empty()) << "nothing failed before the wait ended";
    // 0.2 outlasts the flow's delay of 0.1, so the throw falls inside this wait, while `log` is
    // alive.
    wholegame::Hands::wait(0.2);
    EXPECT_EQ(log.takeFlowFailures().size(), 1u) << "the exception that left the flow";
    EXPECT_TRUE(log.takeFlowFailures().empty()) << "each failure is told once";

    const auto before = wholegame::listenerCounts();
    event::Listener left = event::addEvent(event::onItemChange, [](engine::EventCustom&) {});
    EXPECT_EQ(wholegame::listenerCounts().at(::event::onItemChange.name),
              before.at(::event::onItemChange.name) + 1);
    // Takes the test's own listener off again, so that it doesn't outlive the count it was added
    // for.
    event::remove(left);
}

}  // namespace
