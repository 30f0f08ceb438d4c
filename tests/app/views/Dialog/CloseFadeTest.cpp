// Every question of the game during its own close fade: a tap that comes after
// the player closed it (or answered it) acts on nothing, and a second close tap
// leaves the running fade alone, so the dialog is gone 0.2 s after the first.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/controllers/dungeon/DungeonApi.h"
#include "app/controllers/dungeon/DungeonController.h"
#include "app/controllers/fight/FightApi.h"
#include "app/controllers/player/Travel.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/DungeonScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/views/Dialog/BuildInformation.h"
#include "app/views/Dialog/CompleteDialog.h"
#include "app/views/Dialog/CompleteDialog1.h"
#include "app/views/Dialog/DeleteItemDialog.h"
#include "app/views/Dialog/FixedConfirm.h"
#include "app/views/Dialog/HomeDescDialog.h"
#include "app/views/Dialog/ItemDetailRecord.h"
#include "app/views/Dialog/ItemInformation.h"
#include "app/views/Dialog/PlaceDescDialog.h"
#include "app/views/Dialog/ProfessionDialog.h"
#include "app/views/Dialog/RobberDialog.h"
#include "app/views/Dialog/UpdateDialog.h"
#include "support/game/FakeFightApi.h"
#include "support/screens/FlowStage.h"

namespace {

namespace scr = ctr::screens;

// What a question did: its answers, or a count of what its OK carried out.
using Effects = std::vector<int>;

// Opens questions over a running main scene, taps one control, taps another halfway through the
// close fade, and compares what was carried out. An opener shows its dialog and wires a listener
// or close callback that notes results in a list; tapTwice does the tapping and gone tells whether
// the dialog has left the screen. The rows of a test share one game, so openers set up the goods
// and state they count. The list must outlive the dialog, since the callbacks hold a reference to
// it.
class CloseFadeTest : public flow_test::FlowStage {
protected:
    void SetUp() override {
        FlowStage::SetUp();
        startGame();
        makeGame();
        app->enterScene("MainScene");
        host = scr::host();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests may
        // use the host without checking it.
        ASSERT_NE(host, nullptr);
    }
    static double amount(const char* box, const char* key) {
        // The cast picks the read-only lookup. A box that does not exist counts as holding
        // nothing.
        const mdl::ItemBox* b = mdl::findBox(static_cast<const mdl::GameSave&>(mdl::current()), box);
        double sum = 0;
        if (b)
            for (const auto& s : b->things)
                if (s.key == key) sum += s.amount;
        return sum;
    }
    // The bag holds exactly this much of the item, in one stack at its end.
    static void holdOnly(const char* key, double n) {
        auto& things = mdl::findBox(mdl::current(), "bag")->things;
        // Old stacks go first, because a leftover from an earlier row would change the counts the
        // openers rely on. The bag itself must exist.
        std::erase_if(things, [key](const mdl::ItemStack& s) { return s.key == key; });
        mdl::addItem(mdl::current(), "bag", key, n);
    }
    // Opens the question and lets it fade in; taps the first control, lets half a close fade run
    // and taps the second. The dialog is held only by the screen meanwhile.
    template <class Open>
    std::weak_ptr<engine::Node> tapTwice(const Open& open, Effects& seen, const char* first,
                                         const char* second) {
        auto view = open(*host, seen);
        std::weak_ptr<engine::Node> weak = view->nodePtr();
        advance(flow_test::kFade);
        // Drops what opening the dialog printed, so a later look at the console sees only what
        // came from the taps onward.
        console.clear();
        tap(*view->ui(first));
        // The fade lasts 0.2 s, which is 12 frames, so after six the dialog is still on screen and
        // its buttons can still be hit.
        engine::director().stepFrames(6);
        tap(*view->ui(second));
        return weak;
    }
    static bool gone(const std::weak_ptr<engine::Node>& weak) {
        // Either the node was destroyed, or something still holds it but it no longer hangs in the
        // scene; both count as gone.
        return weak.expired() || !weak.lock()->parent();
    }

    scr::DialogHost* host = nullptr;
};

// Opens one question as its opener does; its effects are noted in `seen`.
using Opener = std::function<std::shared_ptr<mvc::View>(scr::DialogHost&, Effects& seen)>;

std::shared_ptr<mvc::View> confirm(scr::DialogHost& host, Effects& seen) {
    auto view = host.showTopDialog(scr::kContinueDialog);
    // The listener notes the answer itself: 1 for OK, 0 for cancel or close. An answer given twice
    // would leave two entries.
    scr::screenAs<scr::ConfirmScreen>(view)->setKey("exit_desc").setOKListener([&seen](int a) {
        seen.push_back(a);
    });
    return view;
}

template <class Fixed>
Opener fixed(const char* screen) {
    // The listener of these dialogs runs for OK only, so a cancelled question leaves the list
    // empty. The reference cast throws if the screen is of another type, so a wrong pairing cannot
    // pass unnoticed.
    return [screen](scr::DialogHost& host, Effects& seen) {
        auto view = host.showTopDialog(screen);
        dynamic_cast<Fixed&>(*view).setListener([&seen] { seen.push_back(1); });
        return view;
    };
}

TEST_F(CloseFadeTest, ATapDuringTheCloseFadeActsOnNothing) {
    // The discard, build and level-up dialogs count what their OK did: stacks dropped, costs paid.
    const Opener discard = [](scr::DialogHost& host, Effects& seen) {
        holdOnly("wood", 3);
        const auto& things = mdl::findBox(mdl::current(), "bag")->things;
        // holdOnly has just put the wood at the end, so the last stack is the right one.
        const auto& wood = things.back();
        auto view = host.showTopDialog(views::DeleteItemDialog::kScreen);
        // Positions count from one, so the last stack's position equals the number of stacks: with
        // three in the bag the wood is at 3.
        dynamic_cast<views::DeleteItemDialog&>(*view).setKey(
            views::ItemDetailRecord::at("bag", "wood", static_cast<int>(things.size()), wood.seq));
        // Looks at the bag when the dialog closes and notes 1 if the wood is gone, 0 if it is
        // still there. A second close would add a second entry.
        view->closeCallback = [&seen] { seen.push_back(amount("bag", "wood") == 0 ? 1 : 0); };
        return view;
    };
    const Opener build = [](scr::DialogHost& host, Effects& seen) {
        holdOnly("bark", 2);
        mdl::current().building["sleepPlace"].own = false;  // each row builds the bed afresh
        auto view = host.showDialog("Dialog.BuildInformation");
        dynamic_cast<views::BuildInformation&>(*view).setKey("sleepPlace");
        // The two pieces of bark are used up by one build, so an empty stock means the bed was
        // paid for.
        view->closeCallback = [&seen] { seen.push_back(amount("bag", "bark") == 0 ? 1 : 0); };
        return view;
    };
    const Opener levelUp = [](scr::DialogHost& host, Effects& seen) {
        holdOnly("wood", 4);
        holdOnly("part", 4);
        auto view = host.showDialog(views::UpdateDialog::kScreen);
        dynamic_cast<views::UpdateDialog&>(*view).setKey("bigBoxUpdate").setOKListener([&seen] {
            seen.push_back(1);
        });
        return view;
    };
    // The production and research confirms hand their quantity to the opener, which is all OK does.
    const Opener produce = [](scr::DialogHost& host, Effects& seen) {
        holdOnly("wood", 5);
        auto view = host.showDialog(views::CompleteDialog::kScreen);
        dynamic_cast<views::CompleteDialog&>(*view)
            .setKey("arrow", ctr::player::Workshop::Make)
            .setOKListener([&seen](int n) { seen.push_back(n); });
        return view;
    };
    const Opener research = [](scr::DialogHost& host, Effects& seen) {
        holdOnly("wood", 16);
        holdOnly("part", 8);
        auto view = host.showDialog(views::CompleteDialog1::kScreen);
        dynamic_cast<views::CompleteDialog1&>(*view).setKey("beacon").setOKListener(
            [&seen](int n) { seen.push_back(n); });
        return view;
    };
    // The travel questions count the journeys Go started.
    auto travel = [](const char* screen, const char* place) -> Opener {
        // Screen and place are captured by value, because the opener runs long after this call has
        // returned.
        return [screen, place](scr::DialogHost& host, Effects& seen) {
            auto view = host.showDialog(screen);
            dynamic_cast<views::TravelDialog&>(*view).setKey(place);
            view->closeCallback = [&seen] {
                // A journey shows in one of two ways, depending on how far it has come: still
                // under way, or already arrived somewhere other than home.
                seen.push_back(ctr::player::isTravelling() || mdl::current().place.curCity != "home" ? 1 : 0);
            };
            return view;
        };
    };
    // The rope jump counts the ropes it used, on the dungeon's first floor with a deeper one reached.
    const Opener jump = [](scr::DialogHost& host, Effects& seen) {
        // Installed once and kept for the later rope rows; the end of the test takes it down
        // again.
        if (!ctr::dungeon::controller()) ctr::dungeon::install(ctr::dungeon::DungeonController::create());
        mdl::GameSave& save = mdl::current();
        save.place.curPos = "dungeon";
        // Standing on floor 1 with floor 3 reached gives the jump a deeper floor to go to.
        save.dungeon.stairCount = 1;
        save.dungeon.deepest = 3;
        holdOnly(ctr::dungeon::kRope, 2);
        auto view = host.showDialog(scr::kJumpDungeonDialog);
        view->closeCallback = [&seen] {
            // Two ropes less what is left: one jump leaves one and notes 1, while a tap acting
            // twice would leave none and note 2.
            seen.push_back(2 - static_cast<int>(amount("bag", ctr::dungeon::kRope)));
        };
        return view;
    };
    // The forced fight counts the fights against the thief it started.
    auto fights = std::make_shared<game_support::FakeFightApi>();
    const Opener robber = [fights](scr::DialogHost& host, Effects& seen) {
        ctr::fight::install(fights);
        // The rows share one fake, so its count starts again at each opening.
        fights->robberFights = 0;
        mdl::current().robber.waiting = true;
        auto view = host.showDialog(scr::kRobberDialog);
        scr::screenAs<scr::RobberScreen>(view)->setFight(true);
        // The callback holds its own share of the fake, so the count can still be read whenever
        // the dialog closes.
        view->closeCallback = [&seen, fights] { seen.push_back(fights->robberFights); };
        return view;
    };
    const Opener barter = fixed<views::TradeDialog>("Dialog.TradeDialog");
    const Opener loot = fixed<views::DropItemDialog>("Dialog.DropItemDialog");
    struct Case {
        const char* name;
        Opener open;
        const char* first;
        const char* second;
        // Compared as a whole list, so the number of entries matters too: an OK that acts twice
        // gives {1, 1} and fails against {1}. Openers that note on closing give {0} when nothing
        // was done, and the barter and loot questions give {}.
        Effects effects;
    };
    const Case cases[] = {
        {"confirm: cancel, then OK", confirm, "btnCancel", "btnOK", {0}},
        {"confirm: close, then OK", confirm, "btnClose", "btnOK", {0}},
        {"confirm: OK, then cancel", confirm, "btnOK", "btnCancel", {1}},
        {"confirm: OK twice", confirm, "btnOK", "btnOK", {1}},
        {"barter question: cancel, then OK", barter, "btnCancel", "btnOK", {}},
        {"barter question: close, then OK", barter, "btnClose", "btnOK", {}},
        {"barter question: OK twice", barter, "btnOK", "btnOK", {1}},
        {"loot question: cancel, then OK", loot, "btnCancel", "btnOK", {}},
        {"loot question: close, then OK", loot, "btnClose", "btnOK", {}},
        {"loot question: OK twice", loot, "btnOK", "btnOK", {1}},
        {"discard: cancel, then OK", discard, "btnCancel", "btnOK", {0}},
        {"discard: OK twice", discard, "btnOK", "btnOK", {1}},
        {"build: close, then build", build, "btnClose", "btnBuild", {0}},
        {"build: build twice", build, "btnBuild", "btnBuild", {1}},
        {"level-up: close, then OK", levelUp, "btnClose", "btnOK", {}},
        {"level-up: OK twice", levelUp, "btnOK", "btnOK", {1}},
        {"production: close, then produce", produce, "btnClose", "btnOK", {}},
        {"research: close, then learn", research, "btnClose", "btnOK", {}},
        {"rope jump: close, then OK", jump, "btnClose", "btnOK", {0}},
        {"rope jump: OK twice", jump, "btnOK", "btnOK", {1}},
        {"forced fight: fight twice", robber, "btnFight", "btnFight", {1}},
        {"special place's journey: close, then go",
         travel(views::HomeDescDialog::kScreen, "market"),
         "btnClose",
         "btnOK",
         {0}},
        {"place's journey: close, then go",
         travel(views::PlaceDescDialog::kScreen, "forest"),
         "btnClose",
         "btnOK",
         {0}},
        // Last: the journey it starts takes the player away from home.
        {"place's journey: go twice",
         travel(views::PlaceDescDialog::kScreen, "forest"),
         "btnOK",
         "btnOK",
         {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Effects seen;
        const auto weak = tapTwice(c.open, seen, c.first, c.second);
        // Longer than the rest of the fade, so callbacks that run on closing have noted their
        // result before it is compared.
        advance(0.5);
        EXPECT_EQ(seen, c.effects);
        EXPECT_TRUE(gone(weak)) << "the question is gone";
        // Clears leftovers while the list still exists and lets them finish fading, so the next
        // row starts on an empty screen.
        host->closeAllDialog();
        advance(1);
    }
    // Both are global, so they are removed here and not left for the next test.
    ctr::dungeon::install(nullptr);
    ctr::fight::install(nullptr);
}

TEST_F(CloseFadeTest, ASecondCloseTapDoesNotStartTheFadeOver) {
    struct Case {
        const char* name;
        Opener open;
    };
    const Case cases[] = {
        {"profession information",
         [](scr::DialogHost& host, Effects&) {
             auto view = host.showTopDialog("Dialog.ProfessionDialog");
             dynamic_cast<views::ProfessionDialog&>(*view).setKey("beginner");
             return view;
         }},
        {"reward collection",
         [](scr::DialogHost& host, Effects&) { return host.showTopDialog("Dialog.ShopDialog"); }},
        {"item details",
         [](scr::DialogHost& host, Effects&) {
             auto view = host.showTopDialog(views::ItemInformation::kScreen);
             // Needs a bag that is not empty, which the new game provides; the first stack has
             // position 1.
             const auto& stick = mdl::findBox(mdl::current(), "bag")->things.front();
             dynamic_cast<views::ItemInformation&>(*view).setKey(
                 views::ItemDetailRecord::at("bag", stick.key, 1, stick.seq));
             return view;
         }},
        {"confirm", confirm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Effects seen;
        const auto weak = tapTwice(c.open, seen, "btnClose", "btnClose");
        // Seven frames have now passed since the first tap, but only one since the second.
        engine::director().stepFrames(1);
        // Well into the fade out (seven frames), not back at its start.
        auto* view = dynamic_cast<mvc::View*>(weak.lock().get());
        ASSERT_NE(view, nullptr);
        // The fade out begins at frame 12 of the timeline. Seven frames in, it stands near 19;
        // started over by the second tap, it would be near 13, so 17 tells the two apart.
        EXPECT_GE(view->getResourceUI()->animation()->currentFrame(), 12 + 5);
        // Makes 13 frames since the first tap, just past the 12 of the fade. A fade started over
        // at the sixth frame would need 18 and still be on screen.
        engine::director().stepFrames(6);
        EXPECT_TRUE(gone(weak)) << "gone 0.2 s after the first tap";
        EXPECT_FALSE(consoleMentions("not find")) << "the close button is wired to the dialog";
        host->closeAllDialog();
        advance(1);
    }
}

}  // namespace
