/*
 * Drives the date input through the real registration screen and the on-screen keys. The fixture
 * finds the InputDate inside the screen, and ShowIn switches the locale and shows the screen again
 * so that the fields are set up anew. The tests cover the order of the fields, repeated enabling,
 * and typing a whole date in a year-first locale.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "platform/calendar/DateTime.h"
#include "platform/calendar/DeviceCalendar.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "training/platform/keyboard/InputDate.h"
#include "training/platform/keyboard/InteractiveTextField.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/screens/RegistrationScreen.h"
#include "training/platform/testing/KeyboardFixture.h"

namespace tessel {
namespace {

namespace Keys = Mindloft::LocalizationKeys;
using Mindloft::Localization::Locale;
using Mindloft::Localization::LocaleManager;
using Mindloft::UI::InputDate;

// The registration form's date page, its fields typed on the keys.
class InputDateTest : public testing::KeyboardFixture {
protected:
    void SetUp() override {
        KeyboardFixture::SetUp();
        Do([&] {
            screens.login->Enable(false);
            date = screens.registration->entity()->GetComponentInChildren<InputDate>(true);
        });
        ASSERT_NE(date, nullptr);
    }
    void TearDown() override {
        // The locale is shared by the whole process, so it is put back for whichever test runs
        // next.
        Do([&] { LocaleManager::SetLocale(Locale::en_US); });
    }
    void ShowIn(Locale locale) {
        Do([&] {
            LocaleManager::SetLocale(locale);
            // Hiding before showing makes the screen go through its setup again under the new
            // locale, even when it was already visible.
            screens.registration->Enable(false);
            screens.registration->Enable(true);
        });
        device.StepFrames(2);
    }
    static float WidthOf(InteractiveTextField* field) {
        return field->GetComponent<platform::ui::RectTransform>()->SizeDelta().x;
    }
    static int LimitOf(InteractiveTextField* field) { return field->InputField()->CharacterLimit(); }

    InputDate* date = nullptr;
};

TEST_F(InputDateTest, TheFieldsFollowTheOrderAndSeparatorOfTheLocale) {
    struct Case {
        Locale locale;
        const char* separator;
        int leftLimit;
        const char* leftKey;
        float rightWidth;
        int rightLimit;
    };
    // The same three fields serve both cases in turn, so the second also proves that roles move:
    // the left field goes from a limit of 2 as the day to 4 as the year, and the right one from 4
    // to 2.
    const Case cases[] = {
        {Locale::en_US, "/", 2, Keys::INPUT_DATE_DAY, InputDate::WIDTH_YEAR, 4},
        {Locale::zh_CN, "-", 4, Keys::INPUT_DATE_YEAR, InputDate::WIDTH_DEFAULT, 2},
    };
    for (const Case& c : cases) {
        ShowIn(c.locale);
        InteractiveTextField* left = date->_inputs[0].Get();
        InteractiveTextField* right = date->_inputs[2].Get();
        EXPECT_EQ(LimitOf(left), c.leftLimit);
        EXPECT_EQ(left->Placeholder()->GetText(), Localized(c.leftKey));
        EXPECT_EQ(WidthOf(right), c.rightWidth);
        EXPECT_EQ(LimitOf(right), c.rightLimit);
        for (const auto& separator : date->_separators) {
            EXPECT_EQ(separator->GetText(), c.separator);
        }
        EXPECT_EQ(date->FirstField(), left);
        EXPECT_EQ(date->GetNextField(left), date->_inputs[1].Get());
        // The rightmost field ends the chain.
        EXPECT_EQ(date->GetNextField(right), nullptr);
    }
    EXPECT_EQ(date->InputYear(), date->_inputs[0].Get());  // zh_CN, shown last
    EXPECT_EQ(date->InputDay(), date->_inputs[2].Get());
}

TEST_F(InputDateTest, ShownTwiceEachFieldKeepsOneHandlerPerEventAndItsOwnPlaceholderRestore) {
    ShowIn(Locale::en_US);
    InteractiveTextField* day = date->InputDay();
    // Counts are compared before and after rather than with a fixed number, because a field also
    // carries handlers of its own.
    const size_t valueHandlers = day->InputField()->onValueChanged.Count();
    const size_t endHandlers = day->InputField()->onEndEdit.Count();
    // Enabled again without being disabled in between, so only the Reset inside Enable can keep
    // the counts from growing.
    Do([&] { date->Enable(true); });
    EXPECT_EQ(day->InputField()->onValueChanged.Count(), valueHandlers);
    EXPECT_EQ(day->InputField()->onEndEdit.Count(), endHandlers);

    // Typed and emptied again, the field shows its placeholder once editing ends.
    Open(day);
    // Typing 4 and deleting it leaves the text empty, so the placeholder must return when the
    // keyboard closes; it would not if Reset had also taken away the field's own handler.
    Press(KeyOf(Numeric(), "4"));
    Press(KeyOf(Numeric(), "", KeyType::Backspace));
    Do([&] { Manager().CloseKeyboard(); });
    EXPECT_EQ(day->Text(), "");
    EXPECT_EQ(day->Placeholder()->GetText(), Localized(Keys::INPUT_DATE_DAY));
}

TEST_F(InputDateTest, InChineseTheYearIsTypedFirstAndTheBirthdayStaysTheSame) {
    ShowIn(Locale::zh_CN);
    // Digits are given by position, left to right: year, month, day. Month and day are typed as
    // single digits, so the expected 1950-03-07 also checks their padding.
    const std::pair<InteractiveTextField*, const char*> typed[] = {
        {date->_inputs[0].Get(), "1950"}, {date->_inputs[1].Get(), "3"}, {date->_inputs[2].Get(), "7"}};
    for (const auto& [field, digits] : typed) {
        Open(field);
        EXPECT_EQ(Manager().ActiveKeyboard(), &Numeric());
        // One key press per digit, so 1950 takes four.
        for (char c : std::string(digits)) {
            Press(KeyOf(Numeric(), std::string(1, c)));
        }
    }
    // Closing the keyboard ends editing of the last field, the day, before the texts are read.
    Do([&] { Manager().CloseKeyboard(); });
    EXPECT_EQ(date->InputYear()->Text(), "1950");
    EXPECT_EQ(date->InputDay()->Text(), "07");  // the day is written back with two digits
    EXPECT_EQ(screens.registration->BirthdayText(), "1950-03-07");
}

}  // namespace
}  // namespace tessel
