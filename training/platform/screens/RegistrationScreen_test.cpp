/*
 * Drives a live RegistrationScreen through its pages and checks what the user would see, hear and
 * send. SetUp registers one account, fixes the clock and shows the form. The tests then reach a
 * page through AdvanceTo, which calls FillAndNext until the page number matches, so a test starts
 * on a page that is still blank. Actions on the screen run inside Do, frames are stepped to let
 * slides and backend answers happen, and the results are read from the widgets, the sound pool and
 * the requests the backend recorded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/calendar/DateTime.h"
#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Entity.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "training/platform/keyboard/InteractiveTextField.h"
#include "training/platform/keyboard/KeyboardManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/screens/Dialog.h"
#include "training/platform/screens/LoadingScreen.h"
#include "training/platform/screens/RegistrationScreen.h"
#include "training/platform/testing/SignInFixture.h"

namespace tessel {
namespace {

namespace Keys = Mindloft::LocalizationKeys;
using Mindloft::UI::InteractiveTextField;
using Page = RegistrationScreen::RegistrationStep;
using trainingbackend::Account;

// Registered in SetUp before the form opens, so a test that types this e-mail gets as far as Join
// and is refused there.
const Account kTaken{"taken@example.org", "correct horse 7", "Ann", "Example", "1950-06-15", 1};

// Counts the calls to EndSession, so a test can tell a session ended once from one ended twice or
// left alone.
class CountingSession : public IUserSession {
public:
    void EndSession() override { ++ended; }
    int ended = 0;
};

// Shows the form on its first page before each test and holds the values the helpers type and the
// counters the tests read.
class RegistrationScreenTest : public testing::SignInFixture {
protected:
    // The order matters. The account and the client token come first and the request log is
    // cleared after them, so request counts in the tests start at zero. The clock, the session and
    // the handler are in place before Enable shows the form.
    void SetUp() override {
        SignInFixture::SetUp();
        backend.AddUser(kTaken);
        ASSERT_TRUE(client.GetClientToken());
        backend.ClearRequests();
        Do([&] {
            // The limits of the year field follow from this date: 2026 - 120 = 1906 is the
            // earliest year accepted and 2026 - 10 = 2016 the latest. Moving the clock changes the
            // rows of the date clamping test.
            platform::DeviceCalendar::Current().SetUtcNow(*platform::DateTime::FromParts(2026, 6, 1, 12));
            Seam<IUserSession>::Set(session);
            Screen().UserRegistered = [this](RegistrationScreen* screen) {
                EXPECT_EQ(screen, screens.registration);
                ++registered;
            };
            Screen().Enable(true);
        });
        // Start and the first Update run on stepped frames, and the tests need the strip measured
        // and the first field active before they begin.
        device.StepFrames(2);
    }

    RegistrationScreen& Screen() { return *screens.registration; }
    IDateInput& Date() { return Seam<IDateInput>::Get(); }
    int32_t PageNow() { return Screen().CurrentPage(); }

    // Types as the keyboard does: the field's change event runs.
    static void Type(InteractiveTextField* field, const std::string& text) {
        // SetText is used and not SetTextWithoutNotify, because the date fields are corrected by
        // their change handlers and would otherwise keep the raw text.
        field->InputField()->SetText(text);
    }
    // Leaving a field is a separate event from changing it. The day is padded here, so \"3\" stays
    // \"3\" after Type and becomes \"03\" after this.
    static void EndEdit(InteractiveTextField* field) {
        field->InputField()->onEndEdit.Invoke(field->InputField()->GetText());
    }

    // A hidden error line yields an empty string, whatever text the label still holds, so a stale
    // message cannot pass for a fresh one.
    std::string ErrorShown() {
        std::string text;
        Do([&] { text = Screen()._errorLabel->IsShown() ? Screen()._errorLabel->Text() : std::string(); });
        return text;
    }
    // The audio hub reuses a finished sound's object, so a sound is looked for among those played
    // since the pool was last emptied.
    void ForgetSounds() {
        Do([&] { sfx->ClearSoundsPool(); });
    }
    // Tells that a sound was played at some time since the pool was emptied, not when or how
    // often. Call ForgetSounds first where an earlier step could have played the same one.
    bool Played(const std::string& sound) const {
        std::vector<std::string> sounds = SoundsPlayed();
        return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
    }
    // Meant for the three choice pages. A page other than Gender or Education gets the professions
    // layout, so callers check the range first.
    SelectionLayout* LayoutOf(int32_t page) {
        switch (static_cast<Page>(page)) {
            case Page::Gender:
                return Screen()._layoutGenders.Get();
            case Page::Education:
                return Screen()._layoutEducation.Get();
            default:
                return Screen()._layoutProfessions.Get();
        }
    }
    // A layout whose list has not been built has no Items, which counts as zero here. That lets
    // the waiting code poll it from the moment the page opens.
    size_t ItemsOf(SelectionLayout* layout) {
        size_t count = 0;
        Do([&] { count = layout->Items() ? layout->Items()->size() : 0; });
        return count;
    }
    // The lists arrive from the backend some frames after their page is reached, so the items must
    // be awaited before one is toggled.
    void WaitForItems(int32_t page) {
        ASSERT_TRUE(StepUntil([&] { return ItemsOf(LayoutOf(page)) > 0; })) << "page " << page;
    }

    // Fills the current page well and goes on.
    void FillAndNext() {
        // Read once at the start, because choosing an item changes the current page while this
        // method is still running.
        const int32_t page = PageNow();
        if (page >= static_cast<int32_t>(Page::Gender) && page <= static_cast<int32_t>(Page::Job)) {
            WaitForItems(page);
            // Returning here keeps NextScreen from being called as well. After a gender is chosen
            // the form already stands on Education, and a second step would be refused there for
            // want of a choice.
            Do([&] { (*LayoutOf(page)->Items())[0]->Toggle(true); });  // choosing moves on
            return;
        }
        Do([&] {
            switch (static_cast<Page>(page)) {
                case Page::FirstName:
                    Type(Screen()._inputNameFirst.Get(), "Nora");
                    break;
                case Page::LastName:
                    Type(Screen()._inputNameLast.Get(), "Lindqvist");
                    break;
                case Page::Email:
                    Type(Screen()._inputEmail.Get(), email);
                    break;
                case Page::Password:
                    Type(Screen()._inputPassword.Get(), "garden path 9");
                    Type(Screen()._inputPasswordConfirm.Get(), "garden path 9");
                    break;
                case Page::Birthday:
                    // Year and month go in before the day, so the day is checked against a
                    // complete month. The single digits are deliberate: 1950, 3 and 7 must still
                    // come out as 1950-03-07.
                    Type(Date().InputYear(), "1950");
                    Type(Date().InputMonth(), "3");
                    Type(Date().InputDay(), "7");
                    break;
                default:
                    // Reached on the agreement page. There is no page after it, so the NextScreen
                    // below leaves the form where it is, and Join has to follow.
                    Screen().userAgreementCheckbox->Toggle(true);
                    break;
            }
            Screen().NextScreen();
        });
    }
    // Moves forward only and leaves the target page unfilled. Called with a page already passed it
    // does nothing, so a test that needs an earlier page has to reset the form first.
    void AdvanceTo(Page page) {
        while (PageNow() < static_cast<int32_t>(page)) {
            const int32_t before = PageNow();
            FillAndNext();
            // Checks that each fill moves exactly one page, and prints the error line if not. A
            // failure also leaves the loop, which would otherwise repeat on a page that refuses to
            // move.
            ASSERT_EQ(PageNow(), before + 1) << ErrorShown();
        }
    }
    // From the last page: Join, then the answer.
    void Join() {
        // The loading screen is up as soon as SubmitRegistration returns, so waiting for it to go
        // away is waiting for the backend's answer.
        Do([&] { Screen().SubmitRegistration(); });
        StepUntil([&] { return !screens.loading->IsShown(); });
    }

    // Kept by the fixture as well as handed to the seam, so that the count can be read after the
    // screen has used it.
    std::shared_ptr<CountingSession> session = std::make_shared<CountingSession>();
    // Typed by FillAndNext on the e-mail page. A test that wants another address must set it
    // before advancing past that page.
    std::string email = "nora@example.org";
    int registered = 0;
};

// With a step of 800, page index 1 puts the target at -800 and page 0 at 0, while the counter
// shows the index plus one. The back-home and previous buttons take turns: the first shows on page
// 0, the second after it.
TEST_F(RegistrationScreenTest, TheFirstFrameMeasuresTheStripAndEachStepSlidesItOnePageLeft) {
    EXPECT_EQ(Screen().PageCount(), 9);
    EXPECT_FLOAT_EQ(Screen().ScrollStep(), 800.0f);
    EXPECT_EQ(Screen()._labelCounter->GetText(), "1/9");
    EXPECT_TRUE(Screen().backHomeButton->entity()->ActiveSelf());
    EXPECT_FALSE(Screen().previousPageButton->entity()->ActiveSelf());
    EXPECT_EQ(screens.keyboard->ActiveInput(), Screen()._inputNameFirst.Get());

    ForgetSounds();
    FillAndNext();
    EXPECT_EQ(PageNow(), 1);
    EXPECT_FLOAT_EQ(Screen().TargetScrollPos(), -800.0f);
    EXPECT_EQ(Screen()._labelCounter->GetText(), "2/9");
    EXPECT_TRUE(Screen().previousPageButton->entity()->ActiveSelf());
    EXPECT_FALSE(Screen().backHomeButton->entity()->ActiveSelf());
    EXPECT_EQ(screens.keyboard->ActiveInput(), Screen()._inputNameLast.Get());
    EXPECT_TRUE(Played("UI-PageNext"));
    device.StepFrames(1);
    // After one frame the strip must be strictly between 0 and -800, which proves that it slides
    // and does not jump. The 120 frames that follow give it time to settle on the target.
    const float firstStep = Screen().pagesParent->LocalPosition().x;
    EXPECT_LT(firstStep, 0.0f);
    EXPECT_GT(firstStep, -800.0f);
    device.StepFrames(120);
    EXPECT_FLOAT_EQ(Screen().pagesParent->LocalPosition().x, -800.0f);

    Do([&] { Screen().PreviousScreen(); });
    EXPECT_EQ(PageNow(), 0);
    EXPECT_FLOAT_EQ(Screen().TargetScrollPos(), 0.0f);
    EXPECT_FALSE(Screen().previousPageButton->entity()->ActiveSelf());
    EXPECT_TRUE(Screen().backHomeButton->entity()->ActiveSelf());
    EXPECT_TRUE(Played("UI-PagePrevious"));
}

// Each row spoils one page that AdvanceTo has left unfilled, then presses Next. The text, the
// sound and the unchanged page number are checked together, since a refusal consists of all three.
TEST_F(RegistrationScreenTest, EachPageRefusesWhatIsMissingWithItsKeyTheErrorSoundAndStays) {
    struct Row {
        Page page;
        std::function<void(RegistrationScreen&, IDateInput&)> spoil;
        const char* key;
    };
    const Row rows[] = {
        {Page::FirstName, [](RegistrationScreen& s, IDateInput&) { Type(s._inputNameFirst.Get(), ""); },
         Keys::FORM_ERROR_NAME_FIRST_MIN_CHARS},
        {Page::LastName, [](RegistrationScreen& s, IDateInput&) { Type(s._inputNameLast.Get(), ""); },
         Keys::FORM_ERROR_NAME_LAST_MIN_CHARS},
        {Page::Email, [](RegistrationScreen& s, IDateInput&) { Type(s._inputEmail.Get(), ""); },
         Keys::FORM_ERROR_EMAIL_EMPTY},
        {Page::Email, [](RegistrationScreen& s, IDateInput&) { Type(s._inputEmail.Get(), "nora@example"); },
         Keys::FORM_ERROR_EMAIL_NOT_VALID},
        {Page::Password,
         [](RegistrationScreen& s, IDateInput&) {
             // Both fields hold the same seven characters, so a mismatch cannot be what is
             // refused. The next row has eight in the first field and seven in the second, which
             // passes the first check and fails on the comparison.
             Type(s._inputPassword.Get(), "seven77");
             Type(s._inputPasswordConfirm.Get(), "seven77");
         },
         Keys::FORM_ERROR_PASSWORD_NOT_VALID},
        {Page::Password,
         [](RegistrationScreen& s, IDateInput&) {
             Type(s._inputPassword.Get(), "eight888");
             Type(s._inputPasswordConfirm.Get(), "eight88");
         },
         Keys::FORM_ERROR_PASSWORD_NO_MATCH},
        {Page::Birthday,
         [](RegistrationScreen&, IDateInput& date) {
             Type(date.InputYear(), "1950");
             Type(date.InputMonth(), "");
             Type(date.InputDay(), "07");
         },
         Keys::FORM_ERROR_BIRTHDAY_NOT_VALID},
        // A year not yet finished is not a date of birth.
        {Page::Birthday,
         [](RegistrationScreen&, IDateInput& date) {
             // Two digits are left alone by the clamping while the year is being typed, so it is
             // the check on Next that has to catch them.
             Type(date.InputYear(), "19");
             Type(date.InputMonth(), "03");
             Type(date.InputDay(), "07");
         },
         Keys::FORM_ERROR_BIRTHDAY_NOT_VALID},
        {Page::Gender, [](RegistrationScreen&, IDateInput&) {}, Keys::FORM_ERROR_GENDER_NOT_VALID},
        {Page::Education, [](RegistrationScreen&, IDateInput&) {}, Keys::FORM_ERROR_EDUCATION_NOT_VALID},
        {Page::Job, [](RegistrationScreen&, IDateInput&) {}, Keys::FORM_ERROR_JOB_NOT_VALID},
        {Page::Confirmation,
         [](RegistrationScreen& s, IDateInput&) { s.userAgreementCheckbox->Toggle(false); },
         Keys::FORM_ERROR_USER_AGREEMENT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "page " << static_cast<int>(row.page) << ", " << row.key);
        // Rows share one screen. The reset returns it to page 0, from where AdvanceTo can go
        // forward again, and drops the choices an earlier row made.
        Do([&] { Screen().ResetForm(); });
        AdvanceTo(row.page);
        // Lets the list arrive first, so that the refusal comes from nothing being chosen and not
        // from a list still on its way.
        if (row.page >= Page::Gender && row.page <= Page::Job) {
            WaitForItems(static_cast<int32_t>(row.page));
        }
        // Without this the error sound of the previous row could satisfy the check for this one.
        ForgetSounds();
        Do([&] {
            row.spoil(Screen(), Date());
            Screen().NextScreen();
        });
        EXPECT_EQ(ErrorShown(), Localized(row.key));
        EXPECT_TRUE(Played("UI-InputError"));
        EXPECT_EQ(PageNow(), static_cast<int32_t>(row.page));
    }
}

// Covers the corrections made during typing, plus the padding of the day when its field is left.
TEST_F(RegistrationScreenTest, TheDateFieldsClampToTheMonthTheCalendarAndTheAgeRange) {
    AdvanceTo(Page::Birthday);
    struct Row {
        const char* year;
        const char* month;
        const char* day;
        bool endEdit;
        const char* wantYear;
        const char* wantMonth;
        const char* wantDay;
    };
    // Examples: month 13 becomes 12 and April 31 becomes 30. February 29 stays in 2000, a leap
    // year, but becomes 28 in 2001, and without a year February is allowed 29. The years 1890 and
    // 2020 are pulled to 1906 and 2016, the ends of the age range on the date set in SetUp.
    const Row rows[] = {
        {"", "13", "", false, "", "12", ""},
        {"", "04", "31", false, "", "04", "30"},
        {"2001", "02", "29", false, "2001", "02", "28"},
        {"2000", "02", "29", false, "2000", "02", "29"},
        {"", "02", "31", false, "", "02", "29"},  // February without a year
        {"", "", "31", false, "", "", "31"},      // no month yet
        {"1890", "", "", false, "1906", "", ""},
        {"2020", "", "", false, "2016", "", ""},
        {"", "", "3", true, "", "", "03"},
        {"19", "", "", false, "19", "", ""},  // still being typed
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.year << "-" << row.month << "-" << row.day);
        Do([&] {
            for (InteractiveTextField* field : {Date().InputDay(), Date().InputMonth(), Date().InputYear()}) {
                // Cleared without events, so that no handler runs on a mixture of the last row's
                // values and blanks.
                field->InputField()->SetTextWithoutNotify("");
            }
            // The day is typed last, when the year and month that limit it are already there.
            Type(Date().InputYear(), row.year);
            Type(Date().InputMonth(), row.month);
            Type(Date().InputDay(), row.day);
            if (row.endEdit) {
                EndEdit(Date().InputDay());
            }
            EXPECT_EQ(Date().InputYear()->Text(), row.wantYear);
            EXPECT_EQ(Date().InputMonth()->Text(), row.wantMonth);
            EXPECT_EQ(Date().InputDay()->Text(), row.wantDay);
        });
    }
}

// Enter acts as Next only on the last field of a page. Before that it passes the keyboard on:
// password to confirmation, and day to month to year.
TEST_F(RegistrationScreenTest, EnterMovesThroughTheDateFieldsAndFromPasswordToConfirmationBeforeGoingOn) {
    AdvanceTo(Page::Password);
    Do([&] {
        Type(Screen()._inputPassword.Get(), "garden path 9");
        screens.keyboard->PressEnter();
    });
    EXPECT_EQ(screens.keyboard->ActiveInput(), Screen()._inputPasswordConfirm.Get());
    EXPECT_EQ(PageNow(), static_cast<int32_t>(Page::Password));
    Do([&] {
        Type(Screen()._inputPasswordConfirm.Get(), "garden path 9");
        screens.keyboard->PressEnter();
    });
    EXPECT_EQ(PageNow(), static_cast<int32_t>(Page::Birthday));
    EXPECT_EQ(screens.keyboard->ActiveInput(), Date().InputDay());
    Do([&] { screens.keyboard->PressEnter(); });
    EXPECT_EQ(screens.keyboard->ActiveInput(), Date().InputMonth());
    Do([&] { screens.keyboard->PressEnter(); });
    EXPECT_EQ(screens.keyboard->ActiveInput(), Date().InputYear());
    Do([&] { screens.keyboard->PressEnter(); });  // the last field: Next, refused while empty
    EXPECT_EQ(ErrorShown(), Localized(Keys::FORM_ERROR_BIRTHDAY_NOT_VALID));
}

// At page 0 there is nowhere to go back to, so neither the page nor the sound changes. The
// disabled state must not outlast the first page, which the step forward checks.
TEST_F(RegistrationScreenTest, PreviousOnTheFirstPageOnlyMakesTheButtonUnusableUntilThePageAfter) {
    Do([&] { Screen().PreviousScreen(); });
    EXPECT_FALSE(Screen().previousPageButton->Interactable());
    EXPECT_EQ(PageNow(), 0);
    EXPECT_FALSE(Played("UI-PagePrevious"));
    FillAndNext();
    EXPECT_TRUE(Screen().previousPageButton->Interactable());
}

TEST_F(RegistrationScreenTest, ChoosingAGenderMovesOnAtOnceAndAsksForTheEducationLevelsOnce) {
    AdvanceTo(Page::Gender);
    WaitForItems(static_cast<int32_t>(Page::Gender));
    std::vector<std::string> names;
    Do([&] {
        for (const auto& item : *Screen()._layoutGenders->Items()) {
            names.push_back(item->entity()->Name());
            EXPECT_TRUE(item->_icon->entity()->ActiveSelf()) << item->entity()->Name();
        }
    });
    EXPECT_THAT(names, ::testing::ElementsAre("Male Toggle", "Female Toggle", "Other Toggle"));
    EXPECT_EQ(backend.RequestsTo("/api/genders").size(), 1u);

    const int32_t unlocked = Screen().UnlockedPages();
    // The second item is the one with id 2. Toggling it counts as an unlock of its own and then
    // triggers the step, hence the rise by two below.
    Do([&] { (*Screen()._layoutGenders->Items())[1]->Toggle(true); });
    EXPECT_EQ(PageNow(), static_cast<int32_t>(Page::Education));
    EXPECT_EQ(Screen().SelectedGender()->Id(), 2);
    EXPECT_EQ(Screen().UnlockedPages(), unlocked + 2);  // the choice and the step
    WaitForItems(static_cast<int32_t>(Page::Education));
    EXPECT_EQ(backend.RequestsTo("/api/education").size(), 1u);

    // Back to the genders: the list is kept, and taking the choice away moves nowhere.
    Do([&] { Screen().PreviousScreen(); });
    Do([&] { (*Screen()._layoutGenders->Items())[1]->Toggle(false); });
    EXPECT_EQ(PageNow(), static_cast<int32_t>(Page::Gender));
    FillAndNext();
    // Gives a repeated request time to go out, so that the counts of one below mean the lists were
    // kept and not that a request was still pending.
    device.StepFrames(2);
    EXPECT_EQ(backend.RequestsTo("/api/genders").size(), 1u);
    EXPECT_EQ(backend.RequestsTo("/api/education").size(), 1u);
}

// Seven items in three columns need three rows, the last with a single item. Each cell gets a
// third of the height less the spacing: a height of 600 with a spacing of 10 would give 190. The
// width does not depend on the rows.
TEST_F(RegistrationScreenTest, TheProfessionsShareTheGridsHeightAmongTheRowsTheyFill) {
    AdvanceTo(Page::Job);
    WaitForItems(static_cast<int32_t>(Page::Job));
    platform::ui::GridLayoutGroup* grid = Screen()._layoutProfessions->_layoutGrid.Get();
    const float height = grid->GetComponent<platform::ui::RectTransform>()->Size().y;
    EXPECT_EQ(ItemsOf(Screen()._layoutProfessions.Get()), 7u);  // three columns: three rows
    EXPECT_FLOAT_EQ(grid->cellSize.y, height / 3.0f - grid->spacing.y);
    EXPECT_FLOAT_EQ(grid->cellSize.x, 220.0f);
}

TEST_F(RegistrationScreenTest, AnEmptyGenderListOffersARetryThatLoadsItAgain) {
    // Must be set before advancing, because reaching the page sends the request. The answer is a
    // success with no entries, which the form treats like a failed load; the retry then gets the
    // usual list.
    backend.AnswerNext("/api/genders", 1, 200, platform::json::Json{{"data", platform::json::Json::array()}});
    AdvanceTo(Page::Gender);
    ASSERT_TRUE(StepUntil([&] { return screens.dialog->IsEnabled(); }));
    EXPECT_EQ(screens.dialog->_labelMessage->GetText(), Localized(Keys::ERROR_DEFAULT));
    // Retry is the sole choice offered, since the page cannot be completed without a list.
    EXPECT_FALSE(screens.dialog->_buttonNegative->entity()->ActiveSelf());
    EXPECT_EQ(ItemsOf(Screen()._layoutGenders.Get()), 0u);

    Do([&] { screens.dialog->UI_ButtonPositive_Pressed(); });
    WaitForItems(static_cast<int32_t>(Page::Gender));
    EXPECT_EQ(ItemsOf(Screen()._layoutGenders.Get()), 3u);
    EXPECT_EQ(backend.RequestsTo("/api/genders").size(), 2u);
    EXPECT_FALSE(screens.dialog->IsEnabled());
}

// The e-mail page accepts the address because its form is valid. That it is in use becomes known
// from the answer to Join, so the error appears on the last page and the typed values must survive
// for a correction.
TEST_F(RegistrationScreenTest, ATakenAddressIsReportedAndTheFormKeepsWhatWasTyped) {
    email = kTaken.email;
    AdvanceTo(Page::Confirmation);
    FillAndNext();  // ticks the agreement
    EXPECT_TRUE(Screen().joinButton->entity()->ActiveSelf());
    EXPECT_FALSE(Screen().nextPageButton->entity()->ActiveSelf());
    EXPECT_TRUE(Screen().joinButton->Interactable());
    Join();
    EXPECT_EQ(ErrorShown(), Localized(Keys::FORM_ERROR_EMAIL_EXISTS));
    EXPECT_EQ(registered, 0);
    EXPECT_EQ(Screen()._inputEmail->Text(), kTaken.email);
    EXPECT_EQ(Screen()._inputNameFirst->Text(), "Nora");
    EXPECT_EQ(PageNow(), static_cast<int32_t>(Page::Confirmation));
    EXPECT_FALSE(screens.loading->IsShown());
}

// The two failures are told apart by the session count: 401 raises it to one and 500 leaves it
// there. The second Join needs no refilling, as a failed attempt keeps the form.
TEST_F(RegistrationScreenTest, AnUnauthorizedAnswerEndsTheUserSessionAndOtherFailuresShowTheDefaultError) {
    AdvanceTo(Page::Confirmation);
    FillAndNext();
    backend.FailNext("/api/users", 1, 401);
    Join();
    EXPECT_EQ(session->ended, 1);
    backend.FailNext("/api/users", 1, 500);
    Join();
    EXPECT_EQ(ErrorShown(), Localized(Keys::ERROR_DEFAULT));
    EXPECT_EQ(session->ended, 1);
    EXPECT_EQ(registered, 0);
}

TEST_F(RegistrationScreenTest, ARegistrationSendsTheFormStoresTheAddressAndRaisesUserRegistered) {
    AdvanceTo(Page::Confirmation);
    Do([&] { Screen().newsletterCheckbox->Toggle(true); });
    FillAndNext();
    // Submits directly and not through Join, which would wait until the loading screen, checked
    // next, had gone.
    Do([&] { Screen().SubmitRegistration(); });
    EXPECT_TRUE(screens.loading->IsShown());
    EXPECT_EQ(screens.loading->CurrentEnabler(), screens.registration);
    EXPECT_EQ(screens.loading->loadingMessage->GetText(), "CREATING YOUR ACCOUNT");
    StepUntil([&] { return !screens.loading->IsShown(); });
    EXPECT_EQ(registered, 1);
    std::string stored;
    Do([&] { stored = platform::SettingsStore::Current().GetString("username"); });
    EXPECT_EQ(stored, email);
    EXPECT_EQ(Screen().BirthdayText(), "1950-03-07");

    auto sent = backend.RequestsTo("/api/users");
    ASSERT_EQ(sent.size(), 1u);
    // Looks a form field up by name. A missing field gives \"(none)\", so it cannot be confused
    // with one sent empty.
    auto field = [&](const std::string& name) {
        for (const auto& [key, value] : sent[0].formFields) {
            if (key == name) {
                return value;
            }
        }
        return std::string("(none)");
    };
    EXPECT_EQ(field("dob"), "1950-03-07");
    EXPECT_EQ(field("username"), email);
    EXPECT_EQ(field("first_name"), "Nora");
    // FillAndNext picks the first gender, whose id is 1.
    EXPECT_EQ(field("gender_id"), "1");
    EXPECT_EQ(field("allow_newsletter"), "1");
}

// Hiding the form discards the text, the choices and the loaded lists. The second pass through the
// pages therefore asks for the genders again, which brings the count to two.
TEST_F(RegistrationScreenTest, HiddenAndShownAgainTheFormStartsEmptyWithoutChoicesAndAsksForTheListsAgain) {
    AdvanceTo(Page::Education);
    Do([&] {
        Screen().Enable(false);
        Screen().Enable(true);
    });
    device.StepFrames(2);
    EXPECT_EQ(PageNow(), 0);
    EXPECT_EQ(Screen().UnlockedPages(), 0);
    EXPECT_FLOAT_EQ(Screen().pagesParent->LocalPosition().x, 0.0f);
    EXPECT_EQ(Screen()._inputNameFirst->Text(), "");
    EXPECT_EQ(Screen()._inputEmail->Text(), "");
    EXPECT_EQ(Date().InputYear()->Text(), "");
    EXPECT_EQ(Screen().SelectedGender(), nullptr);
    EXPECT_EQ(ItemsOf(Screen()._layoutGenders.Get()), 0u);
    EXPECT_FALSE(Screen().userAgreementCheckbox->Component()->IsOn());
    EXPECT_EQ(Screen()._labelCounter->GetText(), "1/9");
    AdvanceTo(Page::Education);
    EXPECT_EQ(backend.RequestsTo("/api/genders").size(), 2u);
}

// The keyboard was opened by the first page, so leaving has to close it as well as tell the owner,
// and the handler must run just once.
TEST_F(RegistrationScreenTest, BackHomeClosesTheKeyboardAndRaisesBack) {
    int back = 0;
    Do([&] {
        Screen().Back = [&back](RegistrationScreen*) { ++back; };
        Screen().UI_ButtonExit_Click();
    });
    EXPECT_EQ(back, 1);
    EXPECT_EQ(screens.keyboard->ActiveInput(), nullptr);
    EXPECT_FALSE(screens.keyboard->IsOpen());
}

}  // namespace
}  // namespace tessel
