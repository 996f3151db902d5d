/*
 * Drives the landing, login and welcome screens through a simulated device and checks what they
 * show, send and store. The two fixtures fetch a client token before each test. Their tests then
 * act on screens inside Do and step frames until the loading screen or another condition shows
 * that the answer has arrived. Requests counted on the backend, sounds played and stored settings
 * serve as evidence beside the visible state. The welcome test needs no backend, so it builds its
 * own device and screens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/SettingsStore.h"
#include "training/platform/keyboard/InteractiveTextField.h"
#include "training/platform/keyboard/KeyboardManager.h"
#include "training/platform/localization/LanguageSelector.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/screens/LandingScreen.h"
#include "training/platform/screens/LoadingScreen.h"
#include "training/platform/screens/LoginScreen.h"
#include "training/platform/screens/WelcomeScreen.h"
#include "training/platform/testing/SignInFixture.h"

namespace tessel {
namespace {

namespace Keys = Mindloft::LocalizationKeys;
using ::testing::Contains;
using ::testing::Not;
using trainingbackend::Account;

// The account LoginScreenTest registers with the backend; its email, password and names are also
// the values expected back from the form and the settings.
const Account kAnn{"ann@example.org", "correct horse 7", "Ann", "Example", "1950-06-15", 1};

class LandingScreenTest : public testing::SignInFixture {
protected:
    // The token is fetched first and its traffic cleared, so a test starts with an empty request
    // log. A failed assertion here keeps the test body from running.
    void SetUp() override {
        SignInFixture::SetUp();
        ASSERT_TRUE(client.GetClientToken());
        backend.ClearRequests();
    }

    // Shows the landing screen and waits until the loading screen is gone again.
    void Show() {
        // When the languages are already held, the loading screen is down at once and the wait
        // below ends without needing an answer.
        Do([&] { screens.landing->Enable(true); });
        StepUntil([&] { return !screens.loading->IsShown(); });
    }
    size_t LanguageRequests() const { return backend.RequestsTo("/api/languages").size(); }
};

TEST_F(LandingScreenTest, TheLanguagesAreRequestedOnceBehindTheLoadingScreen) {
    Do([&] { screens.landing->Enable(true); });
    EXPECT_TRUE(screens.landing->entity()->ActiveSelf());
    EXPECT_TRUE(screens.loading->IsShown());
    EXPECT_EQ(screens.loading->CurrentEnabler(), screens.landing);
    // The landing screen takes the loading screen without a message, so the message label has to
    // be hidden, not just empty.
    EXPECT_FALSE(screens.loading->loadingMessage->entity()->ActiveSelf());
    StepUntil([&] { return !screens.loading->IsShown(); });
    EXPECT_EQ(LanguageRequests(), 1u);
    EXPECT_EQ(screens.languages->Items().size(), 2u);  // en-US and zh-CN

    // The second showing has to use the list it already holds: the count stays at 1, not 2.
    Do([&] { screens.landing->Enable(false); });
    Show();
    EXPECT_EQ(LanguageRequests(), 1u);
    EXPECT_FALSE(screens.loading->IsShown());
}

TEST_F(LandingScreenTest, AFailedListIsAskedForAgainAtTheNextShowing) {
    // Only one request fails, so the second showing gets a real answer and the count goes from 1
    // to 2.
    backend.FailNext("/api/languages", 1, 500);
    Show();
    EXPECT_EQ(LanguageRequests(), 1u);
    EXPECT_FALSE(screens.landing->HasLanguages());
    EXPECT_TRUE(screens.languages->Items().empty());
    EXPECT_FALSE(screens.loading->IsShown());

    Do([&] { screens.landing->Enable(false); });
    Show();
    EXPECT_EQ(LanguageRequests(), 2u);
    EXPECT_EQ(screens.languages->Items().size(), 2u);
}

TEST_F(LandingScreenTest, AnAnswerAfterAnotherScreenTookTheLoadingScreenLeavesItShown) {
    // Both calls run in one step, so the login screen becomes the holder while the landing
    // screen's language request is still open.
    Do([&] {
        screens.landing->Enable(true);
        screens.loading->Enable("LOADING_LOGGING", screens.login);
    });
    // Waiting for the loading screen to go would not work here, since it is expected to stay up
    // for its new holder.
    StepUntil([&] { return screens.landing->HasLanguages(); });
    EXPECT_TRUE(screens.loading->IsShown());
    EXPECT_EQ(screens.loading->CurrentEnabler(), screens.login);
}

// Opens the login screen for a registered user and counts UserLoggedIn, so tests can tell a
// finished login from one that stopped halfway.
class LoginScreenTest : public testing::SignInFixture {
protected:
    void SetUp() override {
        SignInFixture::SetUp();
        backend.AddUser(kAnn);
        ASSERT_TRUE(client.GetClientToken());
        screens.login->UserLoggedIn = [this](LoginScreen* screen) {
            EXPECT_EQ(screen, screens.login);
            ++loggedIn;
        };
        Do([&] { screens.login->Enable(true); });
        device.StepFrames(1);
    }

    LoginScreen& Login() { return *screens.login; }
    ErrorLabel& Error() { return *Login()._labelError; }

    // Types both fields, submits and waits for the answer to settle.
    void Submit(const std::string& email, const std::string& password) {
        Do([&] {
            Login().SetUsername(email);
            Login().SetPassword(password);
            Login().UI_ButtonLogin_Click();
        });
        // A form refused for an empty field never raises the loading screen, so this wait ends at
        // once for it.
        StepUntil([&] { return !screens.loading->IsShown(); });
    }

    // The fallback "(none)" tells a key that was never written from one stored as an empty string.
    std::string Setting(const char* key) {
        std::string value;
        Do([&] { value = platform::SettingsStore::Current().GetString(key, "(none)"); });
        return value;
    }

    int loggedIn = 0;
};

TEST_F(LoginScreenTest, EmptyFieldsAreReportedOneAtATimeAndNothingIsSent) {
    // Drops the token request made in SetUp, so that the empty log checked at the end speaks for
    // the submits alone.
    backend.ClearRequests();
    const struct {
        const char* email;
        const char* password;
        const char* error;
    } cases[] = {
        {"", "", Keys::FORM_ERROR_EMAIL_EMPTY},
        {"", "secret", Keys::FORM_ERROR_EMAIL_EMPTY},
        {"ann@example.org", "", Keys::FORM_ERROR_PASSWORD_EMPTY},
    };
    // With both fields empty the email error wins; the password error appears only once an email
    // is present.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error + std::string(" for '") + c.email + "'");
        Submit(c.email, c.password);
        EXPECT_TRUE(Error().IsShown());
        EXPECT_EQ(Error().Text(), Localized(c.error));
        EXPECT_FALSE(screens.loading->IsShown());
    }
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(LoginScreenTest, AWrongPasswordShowsTheAuthErrorAndKeepsTheEmail) {
    Do([&] {
        Login().SetUsername(kAnn.email);
        Login().SetPassword("wrong");
        Login().UI_ButtonLogin_Click();
    });
    // These checks run before the answer is awaited, so they see the form while the login is under
    // way: message up, no error yet.
    EXPECT_EQ(screens.loading->loadingMessage->GetText(), "LOGGING IN");
    EXPECT_EQ(screens.loading->CurrentEnabler(), screens.login);
    EXPECT_FALSE(Error().IsShown());
    StepUntil([&] { return !screens.loading->IsShown(); });

    EXPECT_EQ(Error().Text(), Localized(Keys::FORM_ERROR_AUTH_NOT_VALID));
    EXPECT_THAT(SoundsPlayed(), Contains("UI-InputError"));
    EXPECT_EQ(Login().Username(), kAnn.email);
    EXPECT_EQ(loggedIn, 0);
    // A refused login must not leave its email behind as the one to refill next time.
    EXPECT_EQ(Setting("username"), "(none)");
}

TEST_F(LoginScreenTest, AFailedUserRecordShowsTheDefaultErrorAndKeepsTheTokens) {
    // The login reads the user once itself (and answers with its token whatever that gave), then the
    // screen asks for the record.
    backend.FailNext("/api/users/me", 2, 500);
    Submit(kAnn.email, kAnn.password);
    EXPECT_EQ(Error().Text(), Localized(Keys::ERROR_DEFAULT));
    EXPECT_THAT(SoundsPlayed(), Contains("UI-InputError"));
    EXPECT_EQ(loggedIn, 0);
    EXPECT_FALSE(client.Token("accessToken").empty());
    EXPECT_FALSE(client.Token("refreshToken").empty());
    // The email is stored as soon as the login itself succeeds, the names only with the user
    // record. A failure between the two leaves the first without the second.
    EXPECT_EQ(Setting("username"), kAnn.email);
    EXPECT_EQ(Setting("firstName"), "(none)");
}

TEST_F(LoginScreenTest, AGoodLoginStoresTheNamesAndRaisesUserLoggedInOnce) {
    Submit(kAnn.email, kAnn.password);
    // The extra frames give a second, unwanted UserLoggedIn time to show up before the count is
    // checked.
    device.StepFrames(3);
    EXPECT_EQ(loggedIn, 1);
    EXPECT_FALSE(Error().IsShown());
    EXPECT_FALSE(screens.loading->IsShown());
    EXPECT_EQ(Setting("username"), kAnn.email);
    EXPECT_EQ(Setting("firstName"), "Ann");
    EXPECT_EQ(Setting("lastName"), "Example");
    EXPECT_THAT(SoundsPlayed(), Contains("UI-InputSuccess"));
    EXPECT_THAT(SoundsPlayed(), Not(Contains("UI-InputError")));
}

TEST_F(LoginScreenTest, ReopeningEmptiesTheFormAndRefillsTheEmailFromTheLastLogin) {
    Submit(kAnn.email, kAnn.password);
    ASSERT_EQ(loggedIn, 1);
    Mindloft::UI::InteractiveTextField* password = Login()._inputPassword.Get();
    // Puts every part of the form out of its resting state before hiding it: password visible,
    // error shown, keyboard open on the password field. Each check below would pass trivially
    // without this.
    Do([&] {
        Login()._togglePassword->SetIsOn(true);  // show the password
        Error().Enable("stale");
        screens.keyboard->Open(password);
        Login().Enable(false);
    });
    EXPECT_EQ(Login().Username(), "");
    EXPECT_EQ(Login().Password(), "");
    EXPECT_FALSE(Error().IsShown());
    EXPECT_FALSE(Login()._togglePassword->IsOn());
    EXPECT_EQ(password->InputField()->GetContentType(), platform::ui::InputField::ContentType::Password);
    EXPECT_EQ(screens.keyboard->ActiveInput(), nullptr);

    // Only the email comes back, read from the settings of the earlier login; the password stays
    // empty.
    Do([&] { Login().Enable(true); });
    EXPECT_EQ(Login().Username(), kAnn.email);
    EXPECT_EQ(Login().Password(), "");
}

TEST_F(LoginScreenTest, EnterOnTheEmailMovesToThePasswordThenSubmits) {
    int otherSubmits = 0;
    Do([&] {
        Login().Enable(false);
        // Another form (registration) takes the keyboard's enter key meanwhile.
        screens.keyboard->Submit = [&otherSubmits](Mindloft::UI::KeyboardManager*) { ++otherSubmits; };
        // Enabling the form has to claim the enter key again, or the press below would count in
        // otherSubmits.
        Login().Enable(true);
        Login()._inputUsername->Select();
        screens.keyboard->PressEnter();
    });
    EXPECT_EQ(otherSubmits, 0);
    EXPECT_EQ(screens.keyboard->ActiveInput(), Login()._inputPassword.Get());
    EXPECT_TRUE(Login()._inputPassword->InputField()->IsFocused());
    EXPECT_FALSE(Login()._inputUsername->InputField()->IsFocused());

    Do([&] {
        Login().SetUsername(kAnn.email);
        Login().SetPassword(kAnn.password);
        screens.keyboard->PressEnter();  // on the password field: submit
    });
    EXPECT_TRUE(screens.loading->IsShown());
    EXPECT_EQ(screens.keyboard->ActiveInput(), nullptr);
    // Waits for the login itself, because the event is what shows that enter on the password field
    // sent the form.
    StepUntil([&] { return loggedIn > 0; });
    EXPECT_EQ(loggedIn, 1);
    EXPECT_EQ(otherSubmits, 0);
}

TEST(WelcomeScreenTest, SignOutRaisesLogoutThenHidesTheScreen) {
    platform::Device device;
    device.Run([] {
        scenes::SignInScreens screens = scenes::BuildSignInScreens();
        WelcomeScreen* welcome = screens.welcome;
        welcome->Enable(true);
        welcome->SetMessage("Welcome back, Ann!");
        EXPECT_EQ(welcome->_labelWelcome->GetText(), "Welcome back, Ann!");
        std::vector<std::string> seen;
        // Two listeners are added to prove that hiding waits for both; with one, a screen hidden
        // between the calls would go unnoticed.
        for (int listener = 0; listener < 2; ++listener) {
            welcome->Action.Add([&seen, welcome](WelcomeScreen* screen, WelcomeScreen::ActionType action) {
                EXPECT_EQ(screen, welcome);
                // The active state is read during the call, so the recorded text fixes the order
                // of raising and hiding.
                seen.push_back(platform::EnumToString(action) +
                               (screen->entity()->ActiveSelf() ? " shown" : " hidden"));
            });
        }
        welcome->UI_ButtonPressed(1);
        EXPECT_EQ(seen, (std::vector<std::string>{"Logout shown", "Logout shown"}));
        EXPECT_FALSE(welcome->entity()->ActiveSelf());
    });
}

}  // namespace
}  // namespace tessel
