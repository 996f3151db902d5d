/*
 * Drives the in-scene keyboard with simulated presses and checks the text, caret, panels, sounds
 * and requests that come of them. KeyboardTest and its Chinese variant press keys through a test
 * pointer, the registration suite types one form in two locales, and the rig suite pulls a
 * controller's trigger instead. State is changed inside Do or device.Run and frames are stepped
 * outside them, because the manager records the selection per frame and sees a direct change only
 * after a step. The locale is set through static calls and outlasts a screen, so tests that switch
 * to Chinese put English back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/events/EventSystem.h"
#include "platform/events/PointerInputModule.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "training/platform/keyboard/InteractiveTextField.h"
#include "training/platform/keyboard/Keyboard.h"
#include "training/platform/keyboard/KeyboardKey.h"
#include "training/platform/keyboard/KeyboardManager.h"
#include "training/platform/keyboard/ZhChar.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/screens/LoginScreen.h"
#include "training/platform/screens/RegistrationScreen.h"
#include "training/platform/screens/SelectionLayout.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/testing/KeyboardFixture.h"
#include "training/platform/testing/RigFixture.h"
#include "training/platform/testing/SignInFixture.h"

namespace tessel {
namespace {

namespace Keys = Mindloft::LocalizationKeys;
using Mindloft::Localization::Locale;
using Mindloft::Localization::LocaleManager;
using Mindloft::UI::InteractiveTextField;
using Mindloft::UI::Keyboard;
using Mindloft::UI::KeyboardKey;
using Mindloft::UI::ZhChar;
using KeyType = KeyboardKey::KeyType;

// The candidate strip as the keyboard sees it: what it was told, and a way to choose a character.
class RecordingExtension : public IKeyboardExtension {
public:
    void Show() override {
        shown = true;
        ++shows;
    }
    void Hide() override { shown = false; }
    bool IsShown() const override { return shown; }
    // Labels arrive as they are typed, so appending them rebuilds the syllable: "n" and then "i"
    // give "ni".
    void SetText(const std::string& label) override { letters += label; }
    // The call is counted even when no letters are left, so removals tells how often the keyboard
    // reported an erase and not how many letters went. Taking off one byte is enough here because
    // the letters typed in these tests are ASCII.
    void RemoveChar() override {
        if (!letters.empty()) {
            letters.pop_back();
        }
        ++removals;
    }
    platform::Event<const ZhChar&>& CharSelected() override { return selected; }

    bool shown = false;
    // Kept beside shown to tell a strip that was never shown from one that was shown and hidden
    // again.
    int shows = 0;
    int removals = 0;
    std::string letters;
    platform::Event<const ZhChar&> selected;
};

class KeyboardTest : public testing::KeyboardFixture {};

// Shift works as a lock and not for one letter: both B and C must come out in upper case before
// the second press releases it.
TEST_F(KeyboardTest, ShiftTypesUpperCaseUntilItIsPressedAgain) {
    Open(Email());
    Type("a");
    PressKind(KeyType::Shift);
    EXPECT_FALSE(Full().IsLowerCase());
    Type("BC");
    PressKind(KeyType::Shift);
    Type("d");
    EXPECT_EQ(TextOf(Email()), "aBCd");
    EXPECT_TRUE(Full().IsLowerCase());
}

TEST_F(KeyboardTest, TheSymbolsKeySwapsTheLettersForTheSymbolsAndBack) {
    Open(Email());
    KeyboardKey* symbols = KeyOf(Full(), "", KeyType::SpecialChars);
    EXPECT_EQ(symbols->Label()->GetText(), "#+=");
    Press(symbols);
    EXPECT_TRUE(Full().IsShowingSpecial());
    EXPECT_EQ(symbols->Label()->GetText(), "ABC");
    // While the symbols show, a default key has to be active exactly when it is special. Unique
    // keys are exempt, since they take no part in the swap.
    for (const auto& key : Full().Keys()) {
        if (key->Type() == KeyType::Default && !key->IsUnique()) {
            EXPECT_EQ(key->entity()->ActiveSelf(), key->IsSpecial()) << key->entity()->Name();
        }
    }
    Press(KeyOf(Full(), "-"));
    Press(KeyOf(Full(), "1"));  // digits stay with either set
    Press(symbols);
    EXPECT_EQ(symbols->Label()->GetText(), "#+=");
    Type("x");
    EXPECT_EQ(TextOf(Email()), "-1x");
}

// Two presses must raise Pressed twice and type "qq". If the click that follows each release
// counted as well, there would be four.
TEST_F(KeyboardTest, AKeyPressedDownAndUpCountsOnceThoughItsClickFollows) {
    Open(Email());
    int presses = 0;
    KeyboardKey* key = KeyOf(Full(), "q");
    Do([&] { key->Pressed.Add([&](KeyboardKey*) { ++presses; }); });
    Press(key);
    Press(key, 3);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(TextOf(Email()), "qq");
}

TEST_F(KeyboardTest, AHeldBackspaceErasesAtOnceThenAfterHalfASecondThenEveryTenth) {
    Do([&] { Email()->SetText("abcdefghij"); });
    Open(Email());
    KeyboardKey* backspace = KeyOf(Full(), "", KeyType::Backspace);
    Do([&] { Aim(backspace->entity()->Position()); });
    // Gives the pointer a frame to reach the key before the press, so that the hold is timed from
    // a press that lands on it.
    device.StepFrames(1);
    std::vector<double> erasedAt;
    const double start = [&] {
        double now = 0;
        Do([&] { now = platform::Time::Now(); });
        return now;
    }();
    size_t length = 10;
    // Compares the length once in each frame and notes the time whenever it differs, which dates
    // every erase without touching the manager. The hook holds references to locals, so it has to
    // be removed before the test returns.
    const int hook = device.AddFrameHook(platform::FramePhase::Observers, [&] {
        if (TextOf(Email()).size() != length) {
            length = TextOf(Email()).size();
            erasedAt.push_back(platform::Time::Now() - start);
        }
    });
    pointer->Press();
    device.Advance(0.75);
    pointer->Release();
    // The hook still runs during this half second, so an erase that went on after the release
    // would show up as a fifth entry.
    device.Advance(0.5);
    device.RemoveFrameHook(hook);

    // Fatal on purpose: the loop below indexes four entries and must not run with fewer.
    ASSERT_EQ(erasedAt.size(), 4u) << TextOf(Email());
    const double expected[] = {0.0, 0.5, 0.6, 0.7};
    for (size_t i = 0; i < 4; ++i) {
        // Erases can only land on frames, so the times are compared loosely, yet well within the
        // 0.1 s between two repeats.
        EXPECT_NEAR(erasedAt[i], expected[i], 0.03) << "erase " << i;
    }
    EXPECT_EQ(TextOf(Email()), "abcdef");
    EXPECT_FALSE(Manager().IsErasing());
    EXPECT_THAT(SoundsPlayed(), ::testing::Contains("UI-KeyDelete"));
}

TEST_F(KeyboardTest, BackspaceEditsAsAUserExpects) {
    struct Case {
        const char* name;
        std::string text;
        int anchor;
        int focus;
        std::string after;
        int caret;
    };
    // Anchor and focus are equal when there is only a caret. On "abcdef", {1, 4} and {4, 1} cover
    // the same b, c and d, so both leave "aef" with the caret at the lower end, 1. Without a
    // selection the erase comes off the end wherever the caret stands: "abcd" with the caret at 1
    // becomes "abc" with the caret at 3. The emoji takes four bytes in UTF-8 and must not be cut
    // in part.
    const Case cases[] = {
        {"an empty field stays empty", "", 0, 0, "", 0},
        {"the caret in the middle takes the last character", "abcd", 1, 1, "abc", 3},
        {"a selection goes once", "abcdef", 1, 4, "aef", 1},
        {"a backwards selection goes once", "abcdef", 4, 1, "aef", 1},
        {"a character beyond the basic plane goes whole", "a\xF0\x9F\x98\x80", 2, 2, "a", 1},
    };
    for (const Case& c : cases) {
        Do([&] { Email()->SetText(c.text); });
        Open(Email());
        Do([&] {
            Email()->InputField()->SetSelectionAnchorPosition(c.anchor);
            Email()->InputField()->SetSelectionFocusPosition(c.focus);
        });
        device.StepFrames(1);  // the manager sees the selection as it stands before the press
        Press(KeyOf(Full(), "", KeyType::Backspace));
        EXPECT_EQ(TextOf(Email()), c.after) << c.name;
        EXPECT_EQ(Email()->InputField()->CaretPosition(), c.caret) << c.name;
        // Closing ends the case, so the next one sets its text while no field is active.
        Do([&] { Manager().CloseKeyboard(); });
    }
}

// Only the active field is taken away; the keyboard is not closed. The keys can still be pressed,
// and what they type must neither reach the former field nor spill into the other one.
TEST_F(KeyboardTest, AKeyWithNoFieldActiveChangesNoText) {
    Open(Email());
    Do([&] {
        Manager().SetActiveInput(nullptr);
        Email()->SetText("kept");
    });
    Type("z");
    Press(KeyOf(Full(), "", KeyType::Backspace));
    EXPECT_EQ(TextOf(Email()), "kept");
    EXPECT_EQ(TextOf(Password()), "");
}

TEST_F(KeyboardTest, AFieldForWholeNumbersOpensTheNumericPanel) {
    InteractiveTextField* field = nullptr;
    Do([&] {
        field = Email();
        // The panel is chosen while the field is being opened, so the content type has to be set
        // before Open.
        field->InputField()->SetContentType(platform::ui::InputField::ContentType::IntegerNumber);
    });
    Open(field);
    EXPECT_EQ(Manager().ActiveKeyboard(), &Numeric());
    EXPECT_TRUE(Numeric().IsShown());
    EXPECT_FALSE(Full().IsShown());
    Press(KeyOf(Numeric(), "7"));
    Press(KeyOf(Numeric(), "0"));
    EXPECT_EQ(TextOf(field), "70");
    // The close key must do all of the closing: hide the panel, leave no active keyboard and let
    // go of the field.
    Press(KeyOf(Numeric(), "", KeyType::Close));
    EXPECT_FALSE(Manager().IsOpen());
    EXPECT_FALSE(Numeric().IsShown());
    EXPECT_EQ(Manager().ActiveInput(), nullptr);
}

// The second Open comes without a close in between, so it must itself undo both the shift and the
// symbols and move the focus from one field to the other.
TEST_F(KeyboardTest, OpeningAnotherFieldStartsAgainInLowerCaseWithTheLetters) {
    Open(Email());
    PressKind(KeyType::Shift);
    PressKind(KeyType::SpecialChars);
    Open(Password());
    EXPECT_TRUE(Full().IsLowerCase());
    EXPECT_FALSE(Full().IsShowingSpecial());
    EXPECT_EQ(Manager().ActiveInput(), Password());
    EXPECT_FALSE(Email()->InputField()->IsFocused());
    EXPECT_TRUE(Password()->InputField()->IsFocused());
    Type("k");
    EXPECT_EQ(TextOf(Password()), "k");
}

// The manager keeps its own copy of the last text, and a resume writes that copy back: the field
// is emptied before the pause and still ends as "abc". The resume also closes the keyboard, hence
// the second Open.
TEST_F(KeyboardTest, AResumeAfterAPauseGivesBackExactlyWhatWasTyped) {
    Open(Email());
    Type("abc");
    Do([&] { Email()->SetText(""); });  // what the system may do to the field while paused
    device.SendPause(true);
    device.SendPause(false);
    EXPECT_EQ(TextOf(Email()), "abc");
    EXPECT_FALSE(Manager().IsOpen());

    // An erase has to update the kept copy just as a typed letter does; with a stale copy this
    // resume would bring back "abc".
    Open(Email());
    Press(KeyOf(Full(), "", KeyType::Backspace));
    device.SendPause(true);
    device.SendPause(false);
    EXPECT_EQ(TextOf(Email()), "ab");
}

TEST_F(KeyboardTest, EnterGoesToTheSubmitHandlerWithoutTouchingTheCaret) {
    Do([&] { Email()->SetText("abcd"); });
    Open(Email());
    int submits = 0;
    Do([&] {
        Manager().Submit = [&](Mindloft::UI::KeyboardManager* manager) {
            EXPECT_EQ(manager, &Manager());
            ++submits;
        };
        Email()->InputField()->SetCaretPosition(2);
    });
    // The step lets the manager record the caret at 2, and the next line then moves it to 1. Enter
    // must leave the newer position alone instead of putting back a recorded one.
    device.StepFrames(1);
    Do([&] { Email()->InputField()->SetCaretPosition(1); });
    PressKind(KeyType::Enter);
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(Email()->InputField()->CaretPosition(), 1);
    EXPECT_EQ(TextOf(Email()), "abcd");
}

TEST_F(KeyboardTest, ThePlaceholderGoesOnSelectAndComesBackInTheCurrentLanguageWhenLeftEmpty) {
    Mindloft::UI::KeyboardManager* manager = &Manager();
    InteractiveTextField* field = nullptr;
    platform::ui::Text* placeholder = nullptr;
    Do([&] {
        // A field whose placeholder has no localized label: its words are only what the field kept.
        platform::Entity* object = platform::Entity::Create("Plain", screens.login->entity());
        object->AddComponent<platform::ui::RectTransform>();
        auto* input = object->AddComponent<platform::ui::InputField>();
        placeholder = platform::Entity::Create("Hint", object)->AddComponent<platform::ui::Text>();
        placeholder->SetText("Your town");
        input->SetPlaceholder(placeholder);
        // Added last, when the input field and its hint are already in place, because this
        // component has to keep the hint's words and give them back.
        field = object->AddComponent<InteractiveTextField>();
        // Selecting the field is enough to make it the manager's active input; nothing calls Open
        // here.
        field->Select();
    });
    EXPECT_EQ(manager->ActiveInput(), field);
    EXPECT_EQ(placeholder->GetText(), "");
    Do([&] { manager->CloseKeyboard(); });
    EXPECT_EQ(placeholder->GetText(), "Your town");

    // The login's e-mail field: its localized placeholder follows the language.
    Do([&] {
        // The language changes before the field is selected, so the words that return on closing
        // must be the Chinese ones and not those the screen was built with.
        LocaleManager::SetLocale(Locale::zh_CN);
        Email()->Select();
        manager->CloseKeyboard();
    });
    // Both checks have to come before English is set again, since they compare with the text of
    // the language that is current.
    EXPECT_EQ(Email()->Placeholder()->GetText(), Localized(Keys::INPUT_USERNAME_EMAIL));
    EXPECT_EQ(Email()->PlaceholderText(), Localized(Keys::INPUT_USERNAME_EMAIL));
    Do([&] { LocaleManager::SetLocale(Locale::en_US); });
    EXPECT_THAT(SoundsPlayed(), ::testing::Contains("UI-Click"));
}

TEST_F(KeyboardTest, TheLoginIsTypedOnTheKeysAndSignsIn) {
    backend.AddUser(
        trainingbackend::Account{"ann@example.org", "Correct horse 7", "Ann", "Example", "1950-06-15", 1});
    // Fatal, because the sign-in further down cannot be judged when the client has no token.
    ASSERT_TRUE(client.GetClientToken());
    int loggedIn = 0;
    Do([&] { screens.login->UserLoggedIn = [&](LoginScreen*) { ++loggedIn; }; });
    PressObject(Email()->entity());  // pointing at the field opens the keyboard on it
    EXPECT_EQ(Manager().ActiveInput(), Email());
    TypeLikeAUser("ann@example.org");
    // The same key does two jobs: on the e-mail it moves to the password, and on the password it
    // sends the login.
    PressEnterKey();
    EXPECT_EQ(Manager().ActiveInput(), Password());
    TypeLikeAUser("Correct horse 7");
    PressEnterKey();
    // The login is answered over later frames, so the test steps until the handler has run instead
    // of checking at once.
    EXPECT_TRUE(StepUntil([&] { return loggedIn > 0; }));
    EXPECT_EQ(TextOf(Email()), "ann@example.org");
    EXPECT_EQ(TextOf(Password()), "Correct horse 7");
}

// The registration typed page by page on the keys, enter moving on, in a language: the date's
// fields in the order that language shows them.
class RegistrationByKeysTest : public testing::KeyboardFixture, public ::testing::WithParamInterface<Locale> {
protected:
    // Types each text followed by enter, which must lead through the fields and end on the gender
    // page with the keyboard closed. It then fills in the rest, submits and returns the form
    // fields of the single request sent. The checks are EXPECT and not ASSERT because a fatal
    // assertion can be used only in a function that returns void.
    std::map<std::string, std::string> Register(const std::vector<std::string>& typed) {
        EXPECT_TRUE(client.GetClientToken());
        RegistrationScreen& form = *screens.registration;
        int registered = 0;
        Do([&] {
            LocaleManager::SetLocale(GetParam());
            screens.login->Enable(false);
            form.UserRegistered = [&](RegistrationScreen*) { ++registered; };
            form.Enable(true);
        });
        device.StepFrames(2);
        for (const std::string& text : typed) {
            EXPECT_NE(Manager().ActiveKeyboard(), nullptr) << "before '" << text << "'";
            TypeLikeAUser(text);
            PressEnterKey();
        }
        EXPECT_EQ(form.CurrentPage(), static_cast<int32_t>(RegistrationScreen::RegistrationStep::Gender));
        EXPECT_FALSE(Manager().IsOpen());
        for (SelectionLayout* list :
             {form._layoutGenders.Get(), form._layoutEducation.Get(), form._layoutProfessions.Get()}) {
            // The lists may fill some frames after the page appears, and item 0 can be toggled
            // only once there is one.
            EXPECT_TRUE(StepUntil([&] { return list->Items() && !list->Items()->empty(); }));
            Do([&] { (*list->Items())[0]->Toggle(true); });
        }
        Do([&] {
            form.userAgreementCheckbox->Toggle(true);
            form.SubmitRegistration();
        });
        EXPECT_TRUE(StepUntil([&] { return registered > 0; }));
        Do([&] { LocaleManager::SetLocale(Locale::en_US); });
        auto sent = backend.RequestsTo("/api/users");
        EXPECT_EQ(sent.size(), 1u);
        // With no request there is no sent[0] to read; an empty map lets the caller's comparisons
        // fail by name instead.
        return sent.empty()
                   ? std::map<std::string, std::string>()
                   : std::map<std::string, std::string>(sent[0].formFields.begin(), sent[0].formFields.end());
    }
};

// The day and month are typed without leading zeros, and the request must carry them padded and
// year first in both locales. Because 7 and 3 are each valid as a day or a month, fields filled in
// the wrong order would show as 1950-07-03.
TEST_P(RegistrationByKeysTest, TheFormIsTypedOnTheKeysAndSendsTheBirthdayAsADate) {
    const bool yearFirst = GetParam() == Locale::zh_CN;
    std::vector<std::string> typed = {"Nora", "Lindqvist", "nora@example.org", "garden path 9",
                                      "garden path 9"};
    for (const char* part : yearFirst ? std::vector<const char*>{"1950", "3", "7"}
                                      : std::vector<const char*>{"7", "3", "1950"}) {
        typed.push_back(part);
    }
    // Not const, because operator[] may insert: a field missing from the request reads as an empty
    // string and fails its comparison.
    std::map<std::string, std::string> fields = Register(typed);
    EXPECT_EQ(fields["first_name"], "Nora");
    EXPECT_EQ(fields["last_name"], "Lindqvist");
    EXPECT_EQ(fields["username"], "nora@example.org");
    EXPECT_EQ(fields["dob"], "1950-03-07");
}

// One locale for each order of the date fields, so both branches of yearFirst are run.
INSTANTIATE_TEST_SUITE_P(Locales, RegistrationByKeysTest, ::testing::Values(Locale::en_US, Locale::zh_CN));

TEST(InteractiveTextFieldTest, ValidityCountsSixteenBitUnitsBetweenTheLimits) {
    struct Case {
        std::string text;
        bool notEmpty;
        int32_t minChars;
        int32_t maxChars;
        bool valid;
    };
    // A limit of -1 switches that limit off. The two Chinese characters take six bytes but count
    // as 2 and fit limits of 2 and 2, while the single emoji also counts as 2 and is too long for
    // a maximum of 1. An empty text fails only through notEmpty when no limits are set.
    const Case cases[] = {
        {"abc", false, 2, 4, true},
        {"a", false, 2, 4, false},
        {"abcde", false, 2, 4, false},
        {"", true, -1, -1, false},
        {"", false, -1, -1, true},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", false, 2, 2, true},  // 你好
        {"\xF0\x9F\x98\x80", false, -1, 1, false},        // one emoji: 2 units
        {"\xF0\x9F\x98\x80", false, 2, -1, true},
    };
    platform::Device device;
    device.Run([&] {
        platform::Entity* object = platform::Entity::Create("Field");
        object->AddComponent<platform::ui::InputField>();
        auto* field = object->AddComponent<InteractiveTextField>();
        for (const Case& c : cases) {
            // One field serves every case, so the text and all three rules are set each time and
            // nothing carries over.
            field->SetText(c.text);
            field->_notEmpty = c.notEmpty;
            field->_minChars = c.minChars;
            field->_maxChars = c.maxChars;
            EXPECT_EQ(field->IsValid(), c.valid)
                << "'" << c.text << "' min " << c.minChars << " max " << c.maxChars;
        }
    });
}

// The programme's own rig: its input module clicks, and each click is a press and a release.
class KeyboardThroughTheRigTest : public testing::RigFixture {
protected:
    void SetUp() override {
        RigFixture::SetUp();
        headset.SetActiveController(platform::ControllerKind::RightTouch);
        headset.SetControllerPose(platform::ControllerKind::RightTouch,
                                  {{0.0f, 1.5f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
        device.Run([this] {
            LocaleManager::SetLocale(Locale::en_US);
            screens = scenes::BuildSignInScreens();
            screens.login->Enable(true);
        });
        device.StepFrames(3);
    }
    // The aim gets two frames to settle before the trigger goes down. Three more frames let the
    // press, release and click run their course before the caller looks at the result.
    void PullTriggerAt(platform::Entity* object) {
        headset.Aim(platform::ControllerKind::RightTouch, object->Position());
        device.StepFrames(2);
        headset.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 1);
        device.StepFrames(3);
    }
    // Searches under the full panel only, and gives null when it has no entity of that name.
    KeyboardKey* KeyNamed(const std::string& name) {
        platform::Entity* object = screens.keyboard->_fullKeyboard->entity()->FindChild(name);
        return object ? object->GetComponent<KeyboardKey>() : nullptr;
    }

    scenes::SignInScreens screens;
};

TEST_F(KeyboardThroughTheRigTest, EachPullOfTheTriggerIsOnePressAndABackspaceErasesOne) {
    InteractiveTextField* email = screens.login->_inputUsername.Get();
    PullTriggerAt(email->entity());
    ASSERT_EQ(screens.keyboard->ActiveInput(), email);
    for (const char* name : {"Key a", "Key b", "Key c"}) {
        PullTriggerAt(KeyNamed(name)->entity());
    }
    EXPECT_EQ(email->Text(), "abc");
    // Written out instead of calling PullTriggerAt, because the trigger has to stay down far
    // longer here. If the hold repeated as it does with the test pointer, erases at 0, 0.5 and 0.6
    // s would have emptied "abc".
    headset.Aim(platform::ControllerKind::RightTouch, KeyNamed("Key Backspace")->entity()->Position());
    device.StepFrames(2);
    headset.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 72);
    device.Advance(1.5);
    EXPECT_EQ(email->Text(), "ab");  // held for a second: still one erase
    EXPECT_FALSE(screens.keyboard->IsErasing());
}

class ChineseKeyboardTest : public KeyboardTest {
protected:
    void SetUp() override {
        KeyboardTest::SetUp();
        Do([&] {
            // The strip has to be in place before a field is opened, since opening is what shows
            // it. It is a member of the fixture, so it lives through the whole test body.
            Seam<IKeyboardExtension>::Set(extension);
            LocaleManager::SetLocale(Locale::zh_CN);
            Email()->_ignoreKeyboardExtension = false;  // the login's address takes the candidates here
        });
    }
    void TearDown() override {
        Do([&] { LocaleManager::SetLocale(Locale::en_US); });
    }

    RecordingExtension extension;
};

// "wo" stands in the field before anything is typed and must survive: the choice replaces only the
// letters typed for it, turning "woni" into "wo" and the character.
TEST_F(ChineseKeyboardTest, TheCandidatesHearTheLettersAndTheErasesAndAChoiceReplacesTheLetters) {
    Do([&] { Email()->SetText("wo"); });
    Open(Email());
    EXPECT_TRUE(extension.shown);
    Type("ni");
    EXPECT_EQ(extension.letters, "ni");
    Press(KeyOf(Full(), "", KeyType::Backspace));
    EXPECT_EQ(extension.removals, 1);
    EXPECT_EQ(extension.letters, "n");
    Type("i");
    Do([&] { extension.selected.Invoke(ZhChar("ni", "\xE4\xBD\xA0", 7)); });  // 你
    EXPECT_EQ(TextOf(Email()), "wo\xE4\xBD\xA0");
    // The chosen character must be in the kept copy too, otherwise the resume would write back
    // "woni", the text after the last key.
    device.SendPause(true);
    device.SendPause(false);
    EXPECT_EQ(TextOf(Email()), "wo\xE4\xBD\xA0");
    EXPECT_FALSE(extension.shown);  // the resume closed the keyboard
}

TEST_F(ChineseKeyboardTest, AFieldThatRefusesTheCandidatesOpensWithoutThem) {
    Do([&] { Password()->_ignoreKeyboardExtension = true; });
    Open(Password());
    EXPECT_FALSE(extension.shown);
    // The flag alone would also be false if the strip had been shown and hidden again; the count
    // proves that it never appeared.
    EXPECT_EQ(extension.shows, 0);
    Open(Email());
    EXPECT_TRUE(extension.shown);
    Open(Password());
    EXPECT_FALSE(extension.shown);  // closing for the other field hid them
}

}  // namespace
}  // namespace tessel
