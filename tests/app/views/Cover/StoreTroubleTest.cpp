// Saves that cannot be kept, told to the player: a store file the cover cannot
// open, read or write (cut, random bytes, another program's database, a
// read-only file or folder, a held write lock, another copy of the game, no
// data folder), a save that fails during play (a full store, a held lock), a
// stored game that cannot be decoded or comes from a newer version, and the
// quit question that names what quitting loses. Each ends with a message on
// screen, found by name, the store file left byte for byte, and nothing lost
// that the game had said was saved.

#include <gtest/gtest.h>

#include <functional>

#include "CustomNodes/RichText.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "app/models/gameData/SaveJson.h"
#include "app/models/staticData/StaticData.h"
#include "app/scenes/BackKeyRule.h"
#include "app/scenes/CoverScene.h"
#include "app/util/event.h"
#include "app/views/Dialog/ContinueDialog.h"
#include "engine/storage/FolderLock.h"
#include "engine/ui/Label.h"
#include "support/ScopedEnv.h"
#include "support/StoreFiles.h"
#include "support/TempDir.h"
#include "support/screens/FlowStage.h"

namespace {

using flow_test::kFade;
using testing_support::fileBytes;
// Puts a real store file in a temporary folder, spoils or blocks it, and checks what the cover and
// the running game tell the player. A test usually leaves a closed store behind with storeAGame,
// changes something, then opens the cover over the same path with enterCover. The label, toast and
// question helpers read the screen, and expected texts are looked up by key, so the cases hold
// keys and not wording. The data folder and the installed store are global, so they must be
// released before the temporary folder goes.
constexpr const char* kStoreDialog = ctr::screens::kStoreDialog;
constexpr const char* kConfirm = "Dialog.ContinueDialog";

class StoreTroubleTest : public flow_test::FlowStage {
protected:
    void SetUp() override {
        FlowStage::SetUp();
        // Only the path is set here; the file appears when a test first opens a store in the
        // folder.
        file = folder.path() / mdl::kStoreFile;
    }
    void TearDown() override {
        FlowStage::TearDown();
        // Must happen here and not later: the folder member is destroyed after TearDown, and an
        // open store would still be using it.
        mdl::useDataFolder(std::nullopt);
        mdl::installStore(nullptr);
    }

    // A store in the temporary folder holding a game of a named hero, as a session leaves it.
    void storeAGame(const std::string& name = "Ann") {
        // Leaves the session ended and the store closed, so a caller may cut, lock or replace the
        // file straight away. A failed assertion returns only from this helper, and the calling
        // test runs on.
        mdl::useDataFolder(folder.path().string());
        startGame();
        mdl::current().playerName = name;
        mdl::current().profession = "hunter";
        ctr::init::saveGame();
        ASSERT_FALSE(ctr::init::isSaveFailing());
        ctr::init::exit();
        mdl::useDataFolder(folder.path().string());  // closes the store and frees the folder
    }
    // The cover over the store in the temporary folder.
    void enterCover() {
        // Setting the same folder again drops any open store, so the cover has to open the file
        // itself and meets whatever the test did to it.
        mdl::useDataFolder(folder.path().string());
        makeGame();
        app->enterScene("CoverScene");
        advance(kFade);
    }
    // The text of a label of the open saves' trouble screen ("" when it is not open).
    std::string storeText(const char* node) const {
        auto* host = ctr::screens::host();
        auto* dialog = host ? host->findDialog(kStoreDialog) : nullptr;
        auto* label = dialog ? dialog->ui<engine::ui::Label>(node) : nullptr;
        // No screen host, no dialog, no such label and a hidden label all give the empty string,
        // so a match with a real text also proves the label is visible.
        return label && label->isVisible() ? label->string() : std::string();
    }
    mvc::View* storeDialog() const {
        auto* host = ctr::screens::host();
        return host ? host->findDialog(kStoreDialog) : nullptr;
    }
    // The key must exist in the ui texts, because the lookup's result is dereferenced at once;
    // message() has the same precondition for its own table.
    static std::string ui(const char* key) { return lang::get(*staticData::ui().text(key)); }
    static std::string message(const char* key) {
        return lang::get(*staticData::get().value.message.find(key));
    }
    // The toasts on screen now.
    static std::vector<std::string> toasts() {
        // Looks only at direct children of the scene's node and picks toasts by view name, so text
        // shown in dialogs is not mixed in.
        std::vector<std::string> texts;
        for (const auto& child : util::getScene()->node().children())
            if (auto* view = dynamic_cast<mvc::View*>(child.get());
                view && view->getName() == "Common.Message")
                texts.push_back(view->ui<customNodes::RichText>("txtMessage")->parsingString());
        return texts;
    }
    bool toasted(const char* key) const {
        const auto shown = toasts();
        // Compares the whole text, so this suits messages shown exactly as stored, with nothing
        // filled in.
        return std::find(shown.begin(), shown.end(), message(key)) != shown.end();
    }
    // The key of the confirmation open now ("" when none).
    static std::string questionKey() {
        // Tests compare the key and not the shown text. A dialog that is open without a key also
        // gives the empty string.
        auto* confirm = dialog<views::ContinueDialog>(kConfirm);
        return confirm && confirm->key() ? *confirm->key() : std::string();
    }

    // GoogleTest builds a new fixture for each test, so no test finds another's store file; cases
    // looped inside one test do share it and must clean up themselves.
    testing_support::TempDir folder;
    std::filesystem::path file;
};

TEST_F(StoreTroubleTest, AStoreTheCoverCannotUseIsToldAndNoGameStartsOverIt) {
    // The answer is a shared_ptr<void> because it can own a lock, a permission change or a folder
    // claim and still run the right destructor. Null means the damage is in the file itself and
    // nothing has to stay in force.
    struct Case {
        const char* name;
        const char* message;
        // Spoils the store (or its folder) and answers what stays in force while the cover is tried.
        std::function<std::shared_ptr<void>(const std::filesystem::path& file,
                                            const std::filesystem::path& dir)>
            spoil;
    };
    auto cut = [](std::size_t bytes) {
        // Keeps the first bytes of the file. substr stops at the end of the text, so the stored
        // file must be longer than the given count for the case to cut anything.
        return [bytes](const std::filesystem::path& file,
                       const std::filesystem::path&) -> std::shared_ptr<void> {
            testing_support::writeBytes(file, fileBytes(file).substr(0, bytes));
            return nullptr;
        };
    };
    const Case cases[] = {
        {"cut at 4 KB", "store_damaged", cut(4096)},
        {"cut at 10 KB", "store_damaged", cut(10000)},
        {"random bytes", "store_damaged",
         [](const std::filesystem::path& file, const std::filesystem::path&) -> std::shared_ptr<void> {
             testing_support::writeBytes(file, testing_support::randomBytes(16384));
             return nullptr;
         }},
        {"another program's database", "store_damaged",
         [](const std::filesystem::path& file, const std::filesystem::path&) -> std::shared_ptr<void> {
             // Removed first so that the new database holds the notes table alone; otherwise the
             // table would be added to the game's own store.
             std::filesystem::remove(file);
             testing_support::runSql(file, "CREATE TABLE notes (body TEXT)");
             return nullptr;
         }},
        {"a read-only file", "store_readonly",
         [](const std::filesystem::path& file, const std::filesystem::path&) -> std::shared_ptr<void> {
             auto obey = std::make_shared<testing_support::ObeyFilePermissions>();
             auto readOnly = std::make_shared<testing_support::ReadOnly>(file);
             // The pair keeps both guards alive. Its second member is destroyed first, so the
             // read-only state is undone while the permission guard is still in force.
             return std::make_shared<std::pair<decltype(obey), decltype(readOnly)>>(obey, readOnly);
         }},
        {"a read-only folder", "store_readonly",
         [](const std::filesystem::path&, const std::filesystem::path& dir) -> std::shared_ptr<void> {
             auto obey = std::make_shared<testing_support::ObeyFilePermissions>();
             // Here the folder is protected and the file's own permissions are untouched, yet the
             // player must get the same message as for a read-only file.
             auto readOnly = std::make_shared<testing_support::ReadOnly>(dir);
             return std::make_shared<std::pair<decltype(obey), decltype(readOnly)>>(obey, readOnly);
         }},
        {"a held write lock", "store_locked",
         [](const std::filesystem::path& file, const std::filesystem::path&) -> std::shared_ptr<void> {
             return std::make_shared<testing_support::HeldWriteLock>(file);
         }},
        {"another copy of the game", "store_running",
         [](const std::filesystem::path&, const std::filesystem::path& dir) -> std::shared_ptr<void> {
             engine::FolderLock::Outcome outcome{};
             // The lock is taken within this process and plays the other copy. It can be had only
             // because storeAGame freed the folder at its end.
             return engine::FolderLock::take(dir.string(), outcome);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeAGame();
        const std::string saved = mdl::encodeSave(mdl::current());
        std::shared_ptr<void> inForce = c.spoil(file, folder.path());
        // Read after the spoiling, since the promise is about the file as the cover finds it and
        // not about the healthy save.
        const std::string before = fileBytes(file);
        enterCover();
        ASSERT_NE(storeDialog(), nullptr);
        EXPECT_EQ(storeText("Desc"), ui(c.message));
        EXPECT_NE(storeText("Detail").find(folder.path().string()), std::string::npos) << storeText("Detail");
        // Start, under the trouble screen, starts nothing.
        ctr::player::continueGame();
        ctr::player::newGame();
        EXPECT_FALSE(ctr::init::isGameStarted());
        EXPECT_NE(sceneAs<scenes::CoverScene>(), nullptr);
        tap(*storeDialog()->ui("btnQuit"));
        EXPECT_TRUE(engine::director().exitRequested());
        // Let go before the clean-up below: in a folder that is still read-only the file could not
        // be removed.
        inForce.reset();
        engine::director().reset();
        // Detaches the store before the bytes are compared, so anything written on closing would
        // show up as a difference.
        mdl::useDataFolder(std::nullopt);
        EXPECT_EQ(fileBytes(file), before) << "the store file is left byte for byte";
        std::filesystem::remove(file);
    }
}

TEST_F(StoreTroubleTest, RetryPicksUpALockThatWentAwayAndTheStoredGameGoesOn) {
    storeAGame("Bea");
    auto lock = std::make_unique<testing_support::HeldWriteLock>(file);
    // Without a lock really held the cover would simply open the store, and the steps below would
    // test nothing.
    ASSERT_TRUE(lock->held());
    enterCover();
    ASSERT_NE(storeDialog(), nullptr);
    tap(*storeDialog()->ui("btnRetry"));
    advance(0.1);
    EXPECT_NE(storeDialog(), nullptr) << "still locked";
    EXPECT_TRUE(toasted("store_still"));
    // The lock is the one thing that changes between the two taps, so the different outcome comes
    // from Retry opening the store again.
    lock.reset();
    tap(*storeDialog()->ui("btnRetry"));
    advance(kFade);
    EXPECT_EQ(storeDialog(), nullptr);
    EXPECT_TRUE(util::getScene()->ui("btnNewGame")->isVisible()) << "the cover shows what the store holds";
    tap(*util::getScene()->ui("btnContinue"));
    advance(kFade);
    ASSERT_TRUE(ctr::init::isGameStarted());
    EXPECT_EQ(mdl::current().playerName, "Bea");
}

TEST_F(StoreTroubleTest, NoDataFolderIsToldWithWhereItWasTried) {
    // A plain file stands where the home folder should be, so no folder can be created beneath it.
    folder.write("not-a-folder", "");
    const std::string home = (folder.path() / "not-a-folder").string();
    testing_support::ScopedEnv homeVar("HOME", home.c_str());
    testing_support::ScopedEnv dataHome("XDG_DATA_HOME", home.c_str());
    // With no folder given, the game works out its own from the environment, so both variables
    // must be set before this line and the cover.
    mdl::useDataFolder(std::nullopt);
    makeGame();
    app->enterScene("CoverScene");
    advance(kFade);
    ASSERT_NE(storeDialog(), nullptr);
    EXPECT_EQ(storeText("Desc"), ui("store_nofolder"));
    // The path shown is built from HOME: for a home of /tmp/x/not-a-folder it reads
    // /tmp/x/not-a-folder/.local/share/wildhome/wildhome/.
    EXPECT_EQ(storeText("Detail"), home + "/.local/share/wildhome/wildhome/");
    EXPECT_EQ(folder.entryCount(), 1u) << "nothing is written anywhere else";
}

// One session passes through saves that work, fail, work again, and a trip away from home. The
// order matters, because the failing state and the place carry over from step to step and decide
// which quit question appears.
TEST_F(StoreTroubleTest, AFailedSaveIsToldOnceRetriedAndTheQuitQuestionSaysWhatIsLost) {
    mdl::useDataFolder(folder.path().string());
    continueStoredGame("Cy");
    ASSERT_TRUE(ctr::init::isGameStarted());
    const std::string safe = mdl::encodeSave(mdl::current());
    ctr::init::saveGame();
    event::dispatch(event::onKeyBack);
    EXPECT_EQ(questionKey(), "exit_desc") << "at home with saves working nothing is lost";
    // The second back press dismisses the question, and the same game goes on.
    event::dispatch(event::onKeyBack);
    advance(kFade);

    auto lock = std::make_unique<testing_support::HeldWriteLock>(file);
    // Changes the game so that its encoded save differs from the one taken above; the last
    // comparison with that text depends on it.
    mdl::current().time.day = 40;
    ctr::init::saveGame();
    advance(0.1);
    EXPECT_TRUE(ctr::init::isSaveFailing());
    EXPECT_TRUE(toasted("savefail_locked"));
    // Waits until the first toast has left the screen, so the empty list below shows that the
    // second failure added none.
    advance(3);
    ctr::init::saveGame();
    advance(0.1);
    EXPECT_TRUE(toasts().empty()) << "a failure is told once";
    event::dispatch(event::onKeyBack);
    EXPECT_EQ(questionKey(), "exit_nosave_desc");
    event::dispatch(event::onKeyBack);
    advance(kFade);

    lock.reset();
    ctr::init::saveGame();
    advance(0.1);
    EXPECT_FALSE(ctr::init::isSaveFailing());
    EXPECT_TRUE(toasted("save")) << "the save that works again says so";
    EXPECT_EQ(mdl::store()->get(mdl::saveKey()), mdl::encodeSave(mdl::current()));
    EXPECT_NE(mdl::store()->get(mdl::saveKey()), safe);

    // Saving works again here, so it is the place alone that changes the question.
    mdl::current().place.curCity = "forest";
    event::dispatch(event::onKeyBack);
    EXPECT_EQ(questionKey(), "exit_away_desc") << "away from home the trip is lost";
    event::dispatch(event::onKeyBack);
    advance(kFade);
    EXPECT_FALSE(scenes::closeWindowNow()) << "the window's close button asks too";
    EXPECT_EQ(questionKey(), "exit_away_desc");
    EXPECT_TRUE(scenes::closeWindowNow()) << "pressed again while asked, it closes";
}

TEST_F(StoreTroubleTest, AFullStoreDuringPlayKeepsTheLastSave) {
    mdl::useDataFolder(folder.path().string());
    continueStoredGame("Di");
    // The store as full as the game's would be on a full disk: the next larger save has no room.
    const std::string saved = mdl::store()->get(mdl::saveKey());
    // Reopens the file with a limit of its present size plus 8192 bytes: a file of 40960 bytes
    // could grow to 49152 and no further.
    mdl::installStore(engine::KeyValueStore::open(
        file.string(), nullptr, static_cast<int64_t>(std::filesystem::file_size(file)) + 8192));
    ASSERT_NE(mdl::store(), nullptr);
    // The entries run from 24 to 27 characters, 106890 in all, far more than the 8192 spare bytes
    // can take.
    for (int i = 0; i < 4000; ++i)
        mdl::current().statistics.push_back("a long statistic entry " + std::to_string(i));
    ctr::init::saveGame();
    advance(0.1);
    EXPECT_TRUE(toasted("savefail_full"));
    EXPECT_EQ(mdl::store()->get(mdl::saveKey()), saved) << "the last save stands whole";
}

TEST_F(StoreTroubleTest, AStoredGameThatCannotBeReadOffersToKeepItOrStartAnew) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string& text)> spoil;
        const char* message;
    };
    // On a save of {"a":1} the first spoiler drops the closing brace, and the second gives
    // {"isDead":"no","a":1}, which is sound JSON with a string in that field.
    const Case cases[] = {
        {"cut by one byte", [](const std::string& t) { return t.substr(0, t.size() - 1); },
         "load_unreadable"},
        {"a field in the wrong shape",
         [](const std::string& t) { return "{\"isDead\":\"no\"," + t.substr(1); }, "load_unreadable"},
        {"a newer version",
         [](const std::string& t) {
             // Replaces everything up to the first comma, so {"version":1,"a":2} becomes
             // {"version":7,"future":{"x":1},"a":2}: still sound JSON, but with a higher version
             // and an unknown field.
             return "{\"version\":7,\"future\":{\"x\":1}," + t.substr(t.find(',') + 1);
         },
         "load_newer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeAGame("Ed");
        mdl::useDataFolder(folder.path().string());
        const std::string spoiled = c.spoil(mdl::store()->get(mdl::saveKey()));
        // Written through the store and not into the file, so the database stays sound and only
        // the saved text is bad. That is why the cover opens without complaint.
        ASSERT_TRUE(mdl::store()->set(mdl::saveKey(), spoiled));
        enterCover();
        EXPECT_EQ(storeDialog(), nullptr) << "the store itself is fine";
        tap(*util::getScene()->ui("btnContinue"));
        advance(kFade);
        ASSERT_NE(storeDialog(), nullptr) << "Start says why it cannot go on";
        EXPECT_EQ(storeText("Desc"), ui(c.message));
        EXPECT_FALSE(storeText("Detail").empty());
        EXPECT_FALSE(ctr::init::isGameStarted());
        // The failed load must not have touched the stored text, as the player has not yet chosen
        // to give it up.
        EXPECT_EQ(mdl::store()->get(mdl::saveKey()), spoiled);

        tap(*storeDialog()->ui("btnNewGame"));
        advance(kFade);
        EXPECT_EQ(questionKey(), ctr::screens::kNewGameLostDesc);
        tap(*dialog<views::ContinueDialog>(kConfirm)->ui("btnOK"));
        advance(kFade);
        EXPECT_TRUE(ctr::init::isGameStarted());
        // The unreadable text moves to a key derived from the save's own, so the new game can take
        // the normal key without destroying it.
        EXPECT_EQ(mdl::store()->get(mdl::keptAsideKey(mdl::saveKey())), spoiled) << "a copy is kept aside";
        ctr::init::exit();
        engine::director().reset();
        mdl::useDataFolder(std::nullopt);
        std::filesystem::remove(file);
    }
}

}  // namespace
