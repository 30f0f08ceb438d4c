// The account portal's dialogs on the cover: the field rules, what is handed to
// the portal bridge (and what is never kept), the way between the two dialogs
// and the login panel, and which request may still answer.

#include <gtest/gtest.h>

#include "app/controllers/screens/Portal.h"
#include "app/scenes/CoverScene.h"
#include "app/util/EventIds.h"
#include "app/views/Dialog/LoginDialog.h"
#include "app/views/Dialog/RegisterDialog.h"
#include "engine/ui/TextField.h"
#include "support/screens/FlowStage.h"

namespace {

namespace scr = ctr::screens;
// Tests the portal's rules first as plain functions, then the two dialogs on the cover scene with
// a recording bridge in the portal's place. Text is set in the fields, a button is tapped, and the
// bridge's list shows whether anything was sent. After a hand-over the tests look for the password
// in the field, the kept record, the console and the stored data. Events stand in for the cover's
// login panel and the portal's reply, so no real service is needed.
constexpr const char* kLogin = "Dialog.LoginDialog";
constexpr const char* kRegister = "Dialog.RegisterDialog";

// Joins n copies of the unit, which may be a character of several bytes; n of 0 gives an empty
// string.
std::string repeat(const std::string& unit, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += unit;
    return out;
}

TEST(PortalRulesTest, EmailUserNameAndPasswordRules) {
    struct Case {
        std::string text;
        bool email;
    };
    // The address needs something before an "@", then something before and after a dot that
    // follows it; a further "@" or trailing dots do no harm. The last two rows fix the length
    // limit: 26 + 4 = 30 bytes pass and 27 + 4 = 31 do not.
    const Case emails[] = {{"a@b.c", true},
                           {"a@b@c.d", true},
                           {"a@b.c..", true},
                           {"@b.c", false},
                           {"a@b.", false},
                           {"a@.b", false},
                           {"a.b@c", false},
                           {"", false},
                           {repeat("a", 26) + "@b.c", true},
                           {repeat("a", 27) + "@b.c", false}};
    for (const Case& c : emails) EXPECT_EQ(scr::checkEmail(c.text), c.email) << c.text;
    // Length is counted in bytes, not characters: this character takes 3 in UTF-8, so ten make 30
    // and pass.
    EXPECT_TRUE(scr::checkUserName(repeat("火", 10)));
    EXPECT_FALSE(scr::checkUserName(repeat("火", 11))) << "33 bytes";
    EXPECT_FALSE(scr::checkUserName(""));
    // Six characters are the least that pass, and 31 are already too many.
    EXPECT_FALSE(scr::checkPassword("12345"));
    EXPECT_TRUE(scr::checkPassword("123456"));
    EXPECT_FALSE(scr::checkPassword(repeat("x", 31)));
    EXPECT_TRUE(scr::confirmPassword("secret1", "secret1"));
    EXPECT_FALSE(scr::confirmPassword("secret1", "secret2"));
}

TEST(PortalRulesTest, OnlyTheOpenRequestOnTimeMayAnswer) {
    scr::RequestWindow window;
    // Each begin opens a new request and returns its number; expire and finish name the request
    // they mean.
    const unsigned first = window.begin();
    window.expire(first);
    EXPECT_FALSE(window.finish(first)) << "a reply after the overlay gave up signs nobody in";
    const unsigned second = window.begin();
    const unsigned third = window.begin();
    EXPECT_FALSE(window.finish(second)) << "superseded";
    // A late timeout of the replaced request must not close the one now open, so the third can
    // still finish, once.
    window.expire(second);
    EXPECT_TRUE(window.finish(third));
    EXPECT_FALSE(window.finish(third)) << "once";
    std::string secret = "hunter22";
    scr::wipeSecret(secret);
    EXPECT_TRUE(secret.empty());
}

// The portal: records what it is handed.
class FakePortal : public scr::PortalBridge {
public:
    void callBack(const engine::json::Json&) override {}
    // An empty user name marks a login in the list, as opposed to a registration.
    void login(const std::string& email, std::string password) override {
        calls.push_back({"", email, password});
    }
    void registerAccount(const std::string& userName, const std::string& email,
                         std::string password) override {
        calls.push_back({userName, email, password});
    }
    struct Call {
        std::string userName, email, password;
    };
    std::vector<Call> calls;
};

class PortalDialogsTest : public flow_test::FlowStage {
protected:
    // The bridge is registered before any dialog is used. The fixture keeps its own pointer to it,
    // so the recorded calls stay readable even after a test unregisters the bridge.
    void SetUp() override {
        FlowStage::SetUp();
        makeGame();
        cover = std::dynamic_pointer_cast<scenes::CoverScene>(app->enterScene("CoverScene"));
        ASSERT_TRUE(cover);
        sdkManager::registerBridge(scr::kPortalBridge, portal);
        // Nothing of the cover's own shows the login panel: the login dialog's close does.
        event::dispatch(event::onLogin);
    }
    // The name must belong to a text field of the dialog; callers use the result without a null
    // check.
    static engine::ui::TextField* field(mvc::View* dialog, const char* name) {
        return dialog->ui<engine::ui::TextField>(name);
    }
    // Sets the text directly, with no keyboard or input events involved.
    static void fill(mvc::View* dialog, const char* name, const std::string& text) {
        field(dialog, name)->setString(text);
    }

    std::shared_ptr<scenes::CoverScene> cover;
    std::shared_ptr<FakePortal> portal = std::make_shared<FakePortal>();
};

TEST_F(PortalDialogsTest, LoginChecksTheFieldsAndHandsOverWithoutKeepingThePassword) {
    // The record exists but has no e-mail, which is a different case from having no record.
    mdr::data().pelmora = mdr::PortalRecord{};
    tap(*cover->ui("btnEmail"));
    auto* login = dialog<views::LoginDialog>(kLogin);
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(field(login, "email_txt")->string().empty()) << "a record without an e-mail fills nothing";
    struct Case {
        const char* email;
        const char* password;
    };
    // One rule is broken at a time: a password of 5 characters, an empty e-mail, an e-mail without
    // "@". A refused attempt sends nothing and leaves the password in place.
    for (const Case& c : {Case{"a@b.c", "12345"}, Case{"", "123456"}, Case{"ab.c", "123456"}}) {
        fill(login, "email_txt", c.email);
        fill(login, "password_txt", c.password);
        tap(*login->ui("btnOK"));
        EXPECT_EQ(field(login, "password_txt")->string(), c.password) << "kept for editing";
    }
    EXPECT_TRUE(portal->calls.empty());
    // The password is a text that would not turn up by chance, so searching the console and the
    // stored data for it means something.
    fill(login, "email_txt", "ann@home.wild");
    fill(login, "password_txt", "s3cret-pw");
    tap(*login->ui("btnOK"));
    ASSERT_EQ(portal->calls.size(), 1u);
    EXPECT_EQ(portal->calls[0].email, "ann@home.wild");
    EXPECT_EQ(portal->calls[0].password, "s3cret-pw");
    // Once handed over, the password leaves the field, while the e-mail alone goes into the record
    // for the next login.
    EXPECT_TRUE(field(login, "password_txt")->string().empty());
    ASSERT_TRUE(mdt::data().pelmora.has_value());
    EXPECT_EQ(mdt::data().pelmora->email, "ann@home.wild");
    EXPECT_TRUE(mdt::data().pelmora->passwd.empty());
    EXPECT_FALSE(consoleMentions("s3cret-pw"));
    EXPECT_EQ(store.get("ROM_DATA").find("s3cret-pw"), std::string::npos);

    // A build without the portal says so; nothing is kept of the attempt's password.
    sdkManager::registerBridge(scr::kPortalBridge, nullptr);
    fill(login, "password_txt", "s3cret-pw");
    tap(*login->ui("btnOK"));
    // Still the one call from before, so the second attempt reached no bridge.
    EXPECT_EQ(portal->calls.size(), 1u);
    EXPECT_TRUE(field(login, "password_txt")->string().empty());
    EXPECT_EQ(dialog<views::LoginDialog>(kLogin), login) << "it stays open";
}

TEST_F(PortalDialogsTest, RegistrationAppliesThePasswordRuleToo) {
    event::dispatch(event::onRegister);
    auto* reg = dialog<views::RegisterDialog>(kRegister);
    ASSERT_NE(reg, nullptr);
    struct Case {
        const char *user, *email, *password, *confirm;
        bool sent;
    };
    // The fourth row has two equal but empty passwords and the fifth two equal short ones:
    // matching is not enough, the length rule applies as well. The last two rows are both sent, so
    // a hand-over leaves the dialog open and usable.
    const Case cases[] = {
        {"", "a@b.c", "123456", "123456", false},
        {"ann", "", "123456", "123456", false},
        {"ann", "a@b.c", "123456", "123457", false},
        {"ann", "a@b.c", "", "", false},
        {"ann", "a@b.c", "12345", "12345", false},
        {"ann", "a@b.c", "123456", "123456", true},
        {"ann", "a@b.c", "r3g-secret9", "r3g-secret9", true},
    };
    for (const Case& c : cases) {
        // Clearing per row makes the expected size 0 or 1, and leaves the last row's call at index
        // 0 after the loop.
        portal->calls.clear();
        // All four fields are filled again for each row, because a hand-over empties both password
        // fields.
        fill(reg, "username_txt", c.user);
        fill(reg, "email_txt", c.email);
        fill(reg, "password_txt", c.password);
        fill(reg, "confirmpassword_txt", c.confirm);
        tap(*reg->ui("btnOK"));
        EXPECT_EQ(portal->calls.size(), c.sent ? 1u : 0u) << c.user << "/" << c.email << "/" << c.password;
    }
    EXPECT_EQ(portal->calls.at(0).userName, "ann");
    EXPECT_EQ(portal->calls.at(0).password, "r3g-secret9");
    EXPECT_TRUE(field(reg, "password_txt")->string().empty());
    EXPECT_TRUE(field(reg, "confirmpassword_txt")->string().empty());
    EXPECT_TRUE(mdt::data().pelmora->passwd.empty());
    EXPECT_FALSE(consoleMentions("r3g-secret9"));
    EXPECT_EQ(store.get("ROM_DATA").find("r3g-secret9"), std::string::npos);
}

TEST_F(PortalDialogsTest, TheDialogsAndTheLoginPanelLeadIntoEachOther) {
    mdr::data().pelmora = mdr::PortalRecord{};
    // A remembered e-mail fills the field when the dialog opens; the password field stays empty.
    mdr::data().pelmora->email = "ann@home.wild";
    tap(*cover->ui("btnEmail"));
    auto* login = dialog<views::LoginDialog>(kLogin);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(field(login, "email_txt")->string(), "ann@home.wild");
    EXPECT_TRUE(field(login, "password_txt")->string().empty());

    tap(*login->ui("btnClose"));
    EXPECT_TRUE(cover->ui("lyLogin")->isVisible()) << "closing the login brings the panel back";
    EXPECT_FALSE(cover->ui("lyButtons")->isVisible());

    tap(*cover->ui("btnEmail"));
    // Fetched anew, since the earlier pointer belongs to the dialog that was closed.
    login = dialog<views::LoginDialog>(kLogin);
    tap(*login->ui("btnRegister"));
    auto* reg = dialog<views::RegisterDialog>(kRegister);
    ASSERT_NE(reg, nullptr);
    advance(0.1);
    // The whole list is compared, so the login dialog must be gone and not merely covered.
    EXPECT_EQ(viewsIn("DialogTop"), std::vector<std::string>{kRegister});

    tap(*reg->ui("btnClose"));
    advance(0.1);
    EXPECT_EQ(viewsIn("DialogTop"), std::vector<std::string>{kLogin})
        << "closing the registration brings a login";
    // Closing leads back one step, to the login dialog; the panel returns when that one is closed
    // in turn.
    EXPECT_FALSE(cover->ui("lyLogin")->isVisible());
}

TEST_F(PortalDialogsTest, ThePortalsSuccessClosesTheRegistrationQuietlyAndEntersTheGame) {
    event::dispatch(event::onRegister);
    ASSERT_NE(dialog<views::RegisterDialog>(kRegister), nullptr);
    // Closing the registration normally brings up a login dialog, so the success has to take it
    // away by another path. The cover can still be asked afterwards because the fixture holds it.
    event::dispatch(event::onLoginSuccess);
    EXPECT_TRUE(cover->isLogin());
    EXPECT_NE(util::getScene(), cover.get()) << "a new game started";
    advance(0.1);
    EXPECT_EQ(dialog<views::LoginDialog>(kLogin), nullptr) << "no login dialog came back";
}

}  // namespace
