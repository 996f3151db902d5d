/*
 * Checks the account panel of the brain-games scene: which page the login state opens, what the
 * page buttons show and hide, how the forms refuse or send, and how the on-screen keyboard types.
 * AccountScreensTest wires the pages, fields and forms to the same objects and points the account
 * client at a loopback server, so requests can be counted and read. KeyboardTest adds a keyboard
 * over the same fields and empties them first. The panel is built while inactive and switched on
 * last, once the client it looks for exists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/AppConfig.h"
#include "braingames/frame/account/KeyboardInput.h"
#include "braingames/frame/account/KeyboardScript.h"
#include "braingames/frame/account/Login.h"
#include "braingames/frame/account/RegisterUser.h"
#include "braingames/frame/account/Reset.h"
#include "braingames/frame/account/Web.h"
#include "braingames/frame/account/WebManager.h"
#include "braingames/frame/account/WebPanelManager.h"
#include "braingames/frame/hub/BrainSoundManager.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/frame/scores/ScoreSender.h"
#include "braingames/frame/scores/TrackAndTrainSoundManager.h"
#include "braingames/testing/ScoreLayerFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"

namespace tessel {
namespace {

using platform::Entity;
using platform::testing::CannedAnswer;
using platform::ui::InputField;

// The account panel of the brain-games scene: its pages, the texts and fields, the three forms, the
// keyboard and the click sound, with the account server on loopback.
class AccountScreensTest : public testing::ScoreLayerFixture {
protected:
    void SetUp() override {
        ScoreLayerFixture::SetUp();
        // The host has to be set before the Web component is created below, so that its requests
        // go to the loopback server.
        AppConfig::Current().Set(Web::kAccountHostKey, server.BaseUrl());
        Entity* sounds = Entity::Create("Sounds");
        auto* hub = sounds->AddComponent<BrainSoundManager>();
        // The clip lasts 100 s, far longer than a test. No click ends while a test runs, so the
        // number of one-shots playing equals the number of clicks so far.
        hub->buttonClickClip = std::make_shared<platform::AudioClip>("Click", 100.0f);
        auto* panelSound = sounds->AddComponent<TrackAndTrainSoundManager>();
        clicks = sounds->AddComponent<platform::AudioSource>();
        panelSound->buttonAudioSource = platform::Ref<platform::AudioSource>(clicks);

        Entity* panel = Entity::Create("AccountPanel");
        // Kept inactive until the references are filled in and the account holder stands; only
        // then do its components come to life.
        panel->SetActive(false);
        panels = panel->AddComponent<WebPanelManager>();
        // Pairs each page reference with an entity created for it under the panel. A page added to
        // WebPanelManager needs an entry here, or its reference stays empty in these tests.
        for (auto [page, name] :
             {std::pair{&panels->loginpanel, "Login"}, std::pair{&panels->registerpanel, "Register"},
              std::pair{&panels->messagePannel, "Message"},
              std::pair{&panels->loginRegPanel, "LoginAndRegister"}, std::pair{&panels->resetPanel, "Reset"},
              std::pair{&panels->guestPanel, "Guest"}, std::pair{&panels->trackPanel, "Progress"},
              std::pair{&panels->summaryPanel, "Summary"}, std::pair{&panels->comparePanel, "Compare"},
              std::pair{&panels->keyboard, "Keyboard"}, std::pair{&panels->guestLoginBtn, "GuestLogin"}}) {
            *page = Entity::Create(name, panel);
        }
        texts = panel->AddComponent<WebManager>();
        texts->messageText = Entity::Create("MessageText", panel)->AddComponent<platform::ui::Text>();
        texts->userName = Entity::Create("UserName", panel)->AddComponent<platform::ui::Text>();
        // Each form field gets its input, a placeholder text below it and the content "typed", so
        // that a reset has something to remove. The entity name matters as well: "LoginEmail"
        // becomes "LoginEmailField", which the field watcher's log line is compared with.
        for (auto [field, prompt, name] :
             {std::tuple{&texts->loginemailIF, &texts->loginemailPlc, "LoginEmail"},
              std::tuple{&texts->loginpassIF, &texts->loginpassPlc, "LoginPassword"},
              std::tuple{&texts->usernameIF, &texts->usernameBtnPlcReg, "UserName"},
              std::tuple{&texts->emailIF, &texts->emailBtnPlcReg, "RegisterEmail"},
              std::tuple{&texts->passIF, &texts->passBtnPlcReg, "RegisterPassword"},
              std::tuple{&texts->confirmTF, &texts->confirmPassPlcReg, "Confirmation"},
              std::tuple{&texts->resetIF, &texts->resetPlc, "ResetEmail"}}) {
            Entity* object = Entity::Create(std::string(name) + "Field", panel);
            *field = platform::Ref<InputField>(object->AddComponent<InputField>());
            *prompt = platform::Ref<platform::ui::Text>(
                Entity::Create("Placeholder", object)->AddComponent<platform::ui::Text>());
            (*field)->SetText("typed");
        }
        login = panel->AddComponent<Login>();
        // Forms, texts and page manager refer to the same fields and pages. What one of them
        // changes, such as a page hidden by login, is what the others and the checks see.
        login->EmailInput = texts->loginemailIF;
        login->PasswordInput = texts->loginpassIF;
        login->LoginPanel = panels->loginpanel;
        login->RegisterPanel = panels->registerpanel;
        login->resetPanel = panels->resetPanel;
        login->Key = panels->keyboard;
        registration = panel->AddComponent<RegisterUser>();
        registration->UsernameInput = texts->usernameIF;
        registration->emailInput = texts->emailIF;
        registration->PasswordInput = texts->passIF;
        registration->CPasswordInput = texts->confirmTF;
        reset = panel->AddComponent<Reset>();
        reset->emailInput = texts->resetIF;

        Entity* holder = Entity::Create("BrainGames");
        web = holder->AddComponent<Web>();
        holder->AddComponent<ScoreSender>();
        holder->AddComponent<Main>();
        // From here the panel's components can start. One step later the page for the login state
        // has been chosen, which the first test checks without pressing anything.
        panel->SetActive(true);
        Step();
    }

    bool Shown(const platform::Ref<Entity>& page) const { return page->ActiveSelf(); }
    // Grows throughout a test, so callers compare the count before and after a press.
    size_t Clicks() const { return clicks->PlayingOneShots().size(); }
    void Field(const platform::Ref<InputField>& field, const std::string& text) { field->SetText(text); }
    void StepUntilAnswered(size_t requests) {
        // The argument is the total since the server started, not the number of new requests. If
        // the wait fails, ASSERT_TRUE leaves just this helper and the test goes on, so a caller
        // must check the request count before indexing the list.
        ASSERT_TRUE(platform::testing::StepUntil(*device, [&] { return server.RequestCount() >= requests; }));
        // The request has reached the server by now, but its answer still has to come back and be
        // handled; three frames are left for that.
        Step(3);
    }

    platform::testing::LoopbackServer server;
    platform::AudioSource* clicks = nullptr;
    WebPanelManager* panels = nullptr;
    WebManager* texts = nullptr;
    Login* login = nullptr;
    RegisterUser* registration = nullptr;
    Reset* reset = nullptr;
    Web* web = nullptr;
};

TEST_F(AccountScreensTest, TheLoginStateChoosesTheProgressTheGuestOrTheLoginPage) {
    EXPECT_TRUE(Shown(panels->trackPanel)) << "the client starts logged in";
    EXPECT_TRUE(Shown(panels->messagePannel));
    EXPECT_FALSE(Shown(panels->guestPanel));
    EXPECT_FALSE(Shown(panels->loginRegPanel));
    EXPECT_EQ(texts->userName->GetText(), "WELCOME");

    // Changing the login flag alone moves no page. The choice is made anew when OnWebPrefabClicked
    // runs, so each change of state below is followed by that call.
    web->login = false;
    texts->GuestMode();
    ASSERT_TRUE(web->guest);
    panels->OnWebPrefabClicked();
    EXPECT_TRUE(Shown(panels->guestPanel));
    EXPECT_FALSE(Shown(panels->trackPanel));
    EXPECT_FALSE(Shown(panels->messagePannel));
    EXPECT_TRUE(Shown(panels->guestLoginBtn));
    // The guest page itself stays; a chosen game takes away only its login button.
    web->gameSelected = true;
    panels->OnWebPrefabClicked();
    EXPECT_FALSE(Shown(panels->guestLoginBtn)) << "no guest login once a game is chosen";

    // Neither logged in nor a guest: the login page is what remains.
    web->guest = false;
    panels->OnWebPrefabClicked();
    for (const auto* page : {&panels->loginRegPanel, &panels->loginpanel}) {
        EXPECT_TRUE(Shown(*page)) << (*page)->Name();
    }
    for (const auto* page :
         {&panels->messagePannel, &panels->registerpanel, &panels->guestPanel, &panels->trackPanel}) {
        EXPECT_FALSE(Shown(*page)) << (*page)->Name();
    }
}

TEST_F(AccountScreensTest, EachPageSwitchShowsAndHidesItsPagesAndClicksWhereItShould) {
    // One button press with the pages it must show, the pages it must hide and whether it clicks.
    // Pages in neither list are not checked.
    struct Switch {
        const char* name;
        std::function<void()> press;
        bool clicks;
        std::vector<const platform::Ref<Entity>*> shown;
        std::vector<const platform::Ref<Entity>*> hidden;
    };
    // The keyboard buttons, ResetBtn and keys switch pages silently; the others click. createUser
    // and Back are opposites, and submit leads to the same page as Back.
    const std::vector<Switch> switches = {
        {"GuestPanelLoginBtn",
         [&] { panels->GuestPanelLoginBtn(); },
         true,
         {&panels->loginRegPanel},
         {&panels->guestPanel}},
        {"Keyboardn", [&] { panels->Keyboardn(); }, false, {&panels->keyboard}, {}},
        {"keyboardhide", [&] { panels->keyboardhide(); }, false, {}, {&panels->keyboard}},
        {"SummaryBtn", [&] { panels->SummaryBtn(); }, true, {&panels->summaryPanel}, {&panels->comparePanel}},
        {"CompareBtn", [&] { panels->CompareBtn(); }, true, {&panels->comparePanel}, {&panels->summaryPanel}},
        {"ResetBtn",
         [&] { panels->ResetBtn(); },
         false,
         {&panels->resetPanel},
         {&panels->loginpanel, &panels->registerpanel, &panels->messagePannel}},
        {"createUser", [&] { login->createUser(); }, true, {&panels->registerpanel}, {&panels->loginpanel}},
        {"Back", [&] { login->Back(); }, true, {&panels->loginpanel}, {&panels->registerpanel}},
        {"submit", [&] { login->submit(); }, true, {&panels->loginpanel}, {&panels->registerpanel}},
        {"ResetBack", [&] { login->ResetBack(); }, true, {&panels->loginpanel}, {&panels->resetPanel}},
        {"keys", [&] { login->keys(); }, false, {&panels->keyboard}, {}},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.name);
        // Each page is first put into the opposite of the expected state. A button that does
        // nothing would otherwise pass whenever the previous entry had left the pages as wanted.
        for (const auto* page : s.shown) {
            (*page)->SetActive(false);
        }
        for (const auto* page : s.hidden) {
            (*page)->SetActive(true);
        }
        const size_t before = Clicks();
        s.press();
        // The difference has to be exact: a second click from one press fails as much as a missing
        // one.
        EXPECT_EQ(Clicks() - before, s.clicks ? 1u : 0u);
        for (const auto* page : s.shown) {
            EXPECT_TRUE(Shown(*page)) << (*page)->Name();
        }
        for (const auto* page : s.hidden) {
            EXPECT_FALSE(Shown(*page)) << (*page)->Name();
        }
    }
}

TEST_F(AccountScreensTest, TheFieldResetsEmptyTheFieldsAndShowTheirPrompts) {
    // The three resets have separate reach: Back empties the login fields, ResetBack the reset
    // field and Clear the four registration fields. The reset field still holding "typed" after
    // Back shows that the first two do not overlap.
    texts->Back();
    EXPECT_EQ(texts->loginemailIF->GetText(), "");
    EXPECT_EQ(texts->loginemailPlc->GetText(), "Enter Email...");
    EXPECT_EQ(texts->loginpassPlc->GetText(), "Enter Password");
    EXPECT_EQ(texts->resetIF->GetText(), "typed") << "Back leaves the reset field";
    texts->ResetBack();
    EXPECT_EQ(texts->resetIF->GetText(), "");
    EXPECT_EQ(texts->resetPlc->GetText(), "Enter Email...");
    texts->Clear();
    for (const auto* field : {&texts->usernameIF, &texts->emailIF, &texts->passIF, &texts->confirmTF}) {
        EXPECT_EQ((*field)->GetText(), "");
    }
    EXPECT_EQ(texts->usernameBtnPlcReg->GetText(), "Enter Username...");
    EXPECT_EQ(texts->emailBtnPlcReg->GetText(), "Enter Email...");
    EXPECT_EQ(texts->passBtnPlcReg->GetText(), "Enter Password...");
    EXPECT_EQ(texts->confirmPassPlcReg->GetText(), "Confirm Password...");
}

TEST_F(AccountScreensTest, FormsRefuseMissingFieldsWithoutARequestAndSendFilledOnes) {
    // The three answers differ on purpose, a refusal, a server error and a success, but the test
    // reads just the requests. What the screens make of the answers is not checked here.
    server.Route("POST", "/mirt/public/api/v1/login",
                 CannedAnswer{401, R"({"error":"Unauthorised"})", "application/json"});
    server.Route("POST", "/mirt/public/api/v1/register", CannedAnswer{500, "", "text/plain"});
    server.Route("POST", "/mirt/public/api/v1/forgot-password",
                 CannedAnswer{200, R"({"message":"sent"})", "application/json"});
    // prepare spoils one thing in forms that are otherwise filled; press then sends the form, and
    // message is the exact text the player must read.
    struct Refusal {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> press;
        const char* message;
    };
    // The third entry compares "Secret1" with "secret1": the confirmation must match letter for
    // letter, case included.
    const std::vector<Refusal> refusals = {
        {"login without a password", [&] { Field(texts->loginpassIF, ""); }, [&] { login->login(); },
         "Missing email/password"},
        {"registration without a user name", [&] { Field(texts->usernameIF, ""); },
         [&] { registration->RegisterUserClick(); }, "Please fill in all the necessary fields"},
        {"a confirmation differing in letter case",
         [&] {
             Field(texts->passIF, "Secret1");
             Field(texts->confirmTF, "secret1");
         },
         [&] { registration->RegisterUserClick(); }, "Password didn't Matched. Please Try again!"},
        {"reset without an e-mail", [&] { Field(texts->resetIF, ""); }, [&] { reset->ResetPswrdBtnClick(); },
         "Email Missing"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        // Refilling the fields each round makes the one that prepare spoils the only reason for a
        // refusal. Password and confirmation both become "typed" and so match.
        for (const auto* field : {&texts->loginemailIF, &texts->loginpassIF, &texts->usernameIF,
                                  &texts->emailIF, &texts->passIF, &texts->confirmTF, &texts->resetIF}) {
            Field(*field, "typed");
        }
        // The message page is hidden and the greeting set back, so a refusal has to open the page,
        // write its text and remove the greeting itself.
        panels->messagePannel->SetActive(false);
        texts->userName->SetText("WELCOME");
        r.prepare();
        const size_t before = Clicks();
        r.press();
        // A request sent by mistake gets three frames to show up before the count is compared with
        // 0.
        Step(3);
        EXPECT_EQ(texts->messageText->GetText(), r.message);
        EXPECT_TRUE(Shown(panels->messagePannel));
        EXPECT_EQ(texts->userName->GetText(), "");
        EXPECT_EQ(Clicks() - before, 1u) << "the click comes first";
        EXPECT_EQ(server.RequestCount(), 0u) << "nothing reaches the server";
    }
    EXPECT_FALSE(web->guest) << "a login attempt ends the guest visit";

    // From here on the forms are complete. Each waits for its answer before the next is pressed,
    // which fixes the order of the server's list: login, registration, reset.
    Field(texts->loginemailIF, "ada@example.com");
    Field(texts->loginpassIF, "Secret1");
    login->login();
    StepUntilAnswered(1);
    // User name and e-mail still hold "typed" from the last refusal round, so a matching pair of
    // passwords is enough to let the registration through.
    Field(texts->passIF, "Secret1");
    Field(texts->confirmTF, "Secret1");
    registration->RegisterUserClick();
    StepUntilAnswered(2);
    Field(texts->resetIF, "ada@example.com");
    reset->ResetPswrdBtnClick();
    StepUntilAnswered(3);
    const auto requests = server.Requests();
    // Stops the test if a request is missing; the indexing below would otherwise read past the end
    // of the list.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "/mirt/public/api/v1/login");
    // The body is form-encoded, so the @ of the address travels as %40.
    EXPECT_EQ(requests[0].body, "email=ada%40example.com&password=Secret1");
    EXPECT_EQ(requests[1].path, "/mirt/public/api/v1/register");
    EXPECT_EQ(requests[2].path, "/mirt/public/api/v1/forgot-password");
}

// The keyboard types into the fields its last buttons chose; a password field always types alone.
class KeyboardTest : public AccountScreensTest {
protected:
    void SetUp() override {
        AccountScreensTest::SetUp();
        // An entity of its own, not the keyboard page of the panel. It too is inactive while the
        // fields, prompts and layouts are assigned.
        Entity* object = Entity::Create("Keyboard");
        object->SetActive(false);
        keyboard = object->AddComponent<KeyboardScript>();
        keyboard->emailTextField = texts->loginemailIF;
        keyboard->passTextField1 = texts->loginpassIF;
        keyboard->usernameTextFieldReg = texts->usernameIF;
        keyboard->emailTextFieldReg = texts->emailIF;
        keyboard->passTextFieldReg = texts->passIF;
        keyboard->confirmPassTextFieldReg = texts->confirmTF;
        keyboard->emailTextFieldReset = texts->resetIF;
        keyboard->emailPlc = texts->loginemailPlc;
        keyboard->passBtnPlc = texts->loginpassPlc;
        keyboard->usernameBtnPlcReg = texts->usernameBtnPlcReg;
        keyboard->emailBtnPlcReg = texts->emailBtnPlcReg;
        keyboard->passBtnPlcReg = texts->passBtnPlcReg;
        keyboard->confirmPassPlcReg = texts->confirmPassPlcReg;
        keyboard->emailBtnPlcReset = texts->resetPlc;
        for (auto* layout : {&keyboard->EngLayoutSml, &keyboard->EngLayoutBig, &keyboard->SymbLayout}) {
            *layout = platform::Ref<Entity>(Entity::Create("Layout", object));
        }
        object->SetActive(true);
        // The base class filled the fields with "typed"; the typing tests start from empty ones so
        // that their expected values hold just what the keys wrote.
        for (const auto* field : {&texts->loginemailIF, &texts->loginpassIF, &texts->usernameIF,
                                  &texts->emailIF, &texts->passIF, &texts->confirmTF, &texts->resetIF}) {
            Field(*field, "");
        }
    }
    // What each field holds, in typing order.
    std::vector<std::string> Fields() const {
        // The positions are login e-mail, login password, user name, registration e-mail,
        // registration password, confirmation and reset e-mail. The expected lists in the tests
        // follow this order, so a change here shifts them all.
        std::vector<std::string> all;
        for (const auto* field : {&texts->loginemailIF, &texts->loginpassIF, &texts->usernameIF,
                                  &texts->emailIF, &texts->passIF, &texts->confirmTF, &texts->resetIF}) {
            all.push_back((*field)->GetText());
        }
        return all;
    }

    KeyboardScript* keyboard = nullptr;
};

TEST_F(KeyboardTest, KeysTypeIntoTheChosenFieldsAndAPasswordAlwaysTypesAlone) {
    using Fields7 = std::vector<std::string>;
    // Choosing the reset field selects the login e-mail as well, so one key press writes "a@b"
    // into the first and the last position.
    keyboard->EmailBtnReset();
    keyboard->alphabetFunction("a@b");
    EXPECT_EQ(Fields(), (Fields7{"a@b", "", "", "", "", "", "a@b"}))
        << "reset and login e-mail fill together";

    // Two plain fields chosen one after the other are both typed into: "x" makes the login e-mail
    // "a@bx" and the user name "x". The reset field is no longer chosen and keeps "a@b".
    keyboard->EmailBtn();
    keyboard->usernamebtnReg();
    keyboard->alphabetFunction("x");
    EXPECT_EQ(Fields(), (Fields7{"a@bx", "", "x", "", "", "", "a@b"})) << "login e-mail and user name";

    // A password button drops the plain field chosen just before it. The login e-mail stays "a@bx"
    // and "pw" goes into the registration password alone, so a password never appears in a
    // readable field.
    keyboard->EmailBtn();
    keyboard->passbtnReg();
    keyboard->alphabetFunction("pw");
    EXPECT_EQ(Fields(), (Fields7{"a@bx", "", "x", "", "pw", "", "a@b"})) << "only the registration password";
    EXPECT_EQ(texts->passIF->DisplayText(), "**") << "a password field shows its characters masked";

    // The login password takes "q"; then the registration e-mail takes "e" while the password
    // remains "q". Without that switch, later text would be added unseen to a masked field.
    keyboard->PassBtn();
    keyboard->alphabetFunction("q");
    keyboard->emailbtnReg();
    keyboard->alphabetFunction("e");
    EXPECT_EQ(Fields(), (Fields7{"a@bx", "q", "x", "e", "pw", "", "a@b"}))
        << "choosing a plain field stops the password typing";

    // The confirmation is empty, so the first backspace must do nothing. The four that follow act
    // on both e-mail fields: "a@bx" needs all four, while "a@b" is empty after three and has to
    // bear one more.
    keyboard->confirmpassbtnReg();
    keyboard->BackSpace();
    keyboard->EmailBtnReset();
    keyboard->BackSpace();
    keyboard->BackSpace();
    keyboard->BackSpace();
    keyboard->BackSpace();
    EXPECT_EQ(Fields(), (Fields7{"", "q", "x", "e", "pw", "", ""})) << "backspace stops at an empty field";
}

TEST_F(KeyboardTest, AFieldButtonEmptiesItsPromptAndRefreshesTheOthersByWhatTheyHold) {
    // The registration e-mail gets text of its own, to tell a prompt removed because its field is
    // filled from one removed because its field was chosen.
    Field(texts->emailIF, "held");
    keyboard->usernamebtnReg();
    EXPECT_EQ(texts->usernameBtnPlcReg->GetText(), "");
    EXPECT_EQ(texts->emailBtnPlcReg->GetText(), "") << "a field with text shows no prompt";
    EXPECT_EQ(texts->passBtnPlcReg->GetText(), "Enter Password...");
    EXPECT_EQ(texts->confirmPassPlcReg->GetText(), "Confirm Password...");
    // A login button refreshes the login prompts: the chosen e-mail loses its prompt, and the
    // empty password shows its own.
    keyboard->EmailBtn();
    EXPECT_EQ(texts->loginemailPlc->GetText(), "");
    EXPECT_EQ(texts->loginpassPlc->GetText(), "Enter Password...");

    // Showing one layout hides the others; CloseAllLayouts then leaves none.
    keyboard->ShowLayout(keyboard->SymbLayout.Get());
    EXPECT_FALSE(keyboard->EngLayoutSml->ActiveSelf());
    EXPECT_TRUE(keyboard->SymbLayout->ActiveSelf());
    keyboard->CloseAllLayouts();
    EXPECT_FALSE(keyboard->SymbLayout->ActiveSelf());
}

TEST_F(KeyboardTest, TheFieldWatcherShowsTheKeyAndNeverLogsWhatWasTyped) {
    Entity* object = Entity::Create("Watcher");
    object->SetActive(false);
    auto* watcher = object->AddComponent<KeyboardInput>();
    watcher->key = platform::Ref<Entity>(Entity::Create("Key", object));
    watcher->key->SetActive(false);
    // The fields are listed before the watcher is activated, and the step after that lets it
    // attach to their events. Text typed earlier would go unnoticed.
    watcher->inputFields = {texts->loginemailIF, texts->loginpassIF};
    object->SetActive(true);
    Step();
    // Records from this point on, so the lines checked below come from the typing and not from the
    // setup.
    platform::testing::LogCapture log;
    keyboard->PassBtn();
    keyboard->alphabetFunction("hunter2");
    EXPECT_TRUE(watcher->key->ActiveSelf());
    EXPECT_TRUE(log.Contains("Value Changed"));
    // The end of editing is raised by hand, once with the typed password and once with an empty
    // text. The first must be reported without its content; the second names the field by its
    // entity, LoginEmailField.
    texts->loginpassIF->onEndEdit.Invoke(texts->loginpassIF->GetText());
    texts->loginemailIF->onEndEdit.Invoke("");
    EXPECT_TRUE(log.Contains("Text has been entered"));
    EXPECT_TRUE(log.Contains("Main Input Empty = LoginEmailField"));
    // Goes through each captured line, not just the two expected messages, so the password turning
    // up in an unrelated log line fails the test too.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace tessel
