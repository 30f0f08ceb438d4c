#pragma once
// A stage for runs through the real screens: the game's own application over
// every registered screen and the shipped design data, entered on the cover, the
// game's own network client speaking to loopback servers (no notices; a posted
// score is ranked 7th), and the hands that play it. A new game starts as a player starts one: the cover's
// start button, the name typed, the profession chosen, the opening story read.

#include <functional>
#include <string>

#include "app/models/gameData/GameSave.h"
#include "app/net/GameNetClient.h"
#include "support/net/FakeHttpServer.h"
#include "support/screens/FlowStage.h"
#include "wholegame/screens/Hands.h"

namespace wholegame {

class ScreenRun : public flow_test::FlowStage {
protected:
    // The game's rule seams as its start-up sets them: the fight and the dungeon controllers, the
    // badge and quest-icon rules, the toast queue of achievements.
    void SetUp() override;
    void TearDown() override;
    // From the cover to home in a new game of the named hero, with the random source seeded; of
    // the profession named (else the one offered first).
    void startOnTheCover(const std::string& name, uint64_t seed, const std::string& profession = {});
    // A stored game continued from the cover to home: a new game of a hunter past the tutorial,
    // shaped by `prepare` (items, buildings, sciences, the place) before it is saved.
    void continueOnTheCover(const std::function<void(mdl::GameSave&)>& prepare, uint64_t seed = 1);

    // Whether the game's network client has a request out.
    bool netBusy() const { return client_ && client_->pending() > 0; }
    // Runs the clock until the ranking server's answer to the posted score has finished the game
    // (the reply crosses a real loopback socket: up to 10 s of wall time); true when it has.
    bool awaitFinish();
    // The requests the ranking server got for the path ("/Z7RankServer/addrank").
    std::size_t rankRequests(const std::string& path) const;

    Hands hands;

private:
    testing_support::FakeHttpServer noticeServer_;  // both outlive the client
    testing_support::FakeHttpServer rankServer_;
    std::shared_ptr<net::GameNetClient> client_;
};

}  // namespace wholegame
