/*
 * Connects the three date fields to the registration screen's handlers for as long as the
 * component is enabled. Enable first undoes the earlier wiring through Reset, then calls Bind for
 * day, month and year; each successful Bind records the field and its two event tokens, which the
 * next Reset needs to unsubscribe. Awake hands the object to the IDateInput seam, apart from that
 * cycle.
 */
#include "training/platform/screens/DateInputStandIn.h"

#include "platform/ui/InputField.h"
#include "training/platform/keyboard/InteractiveTextField.h"
#include "training/platform/screens/RegistrationScreen.h"

namespace tessel {

namespace {
constexpr int kDayMonthDigits = 2;
constexpr int kYearDigits = 4;
}  // namespace

void DateInputStandIn::Awake() {
    Seam<IDateInput>::Set(m_Install, *this);
}

void DateInputStandIn::Enable(bool enable) {
    // Runs for both values, so enabling twice in a row leaves each handler subscribed once.
    Reset();
    if (!enable) {
        return;
    }
    using Screen = RegistrationScreen;
    Bind(InputDay(), kDayMonthDigits, &Screen::UI_InputField_Day_OnValueChanged,
         &Screen::UI_InputField_Day_OnEndEdit);
    Bind(InputMonth(), kDayMonthDigits, &Screen::UI_InputField_Month_OnValueChanged,
         &Screen::UI_InputField_Month_OnEndEdit);
    Bind(InputYear(), kYearDigits, &Screen::UI_InputField_Year_OnValueChanged,
         &Screen::UI_InputField_Year_OnEndEdit);
}

Mindloft::UI::InteractiveTextField* DateInputStandIn::GetNextField(
    const Mindloft::UI::InteractiveTextField* field) const {
    // The bound keeps i + 1 in range: with three inputs i is 0 or 1, so the last field falls
    // through to null, as does an unknown one.
    for (size_t i = 0; i + 1 < _inputs.size(); ++i) {
        // Without the null test, a null argument would match an unset input and return the one
        // after it.
        if (field && _inputs[i].Get() == field) {
            return _inputs[i + 1].Get();
        }
    }
    return nullptr;
}

void DateInputStandIn::Reset() {
    for (Binding& binding : m_Bindings) {
        if (!binding.field) {
            continue;
        }
        if (platform::ui::InputField* input = binding.field->InputField()) {
            input->onValueChanged.Remove(binding.valueChanged);
            input->onEndEdit.Remove(binding.endEdit);
            input->SetCharacterLimit(0);
        }
    }
    m_Bindings.clear();
}

void DateInputStandIn::Bind(Mindloft::UI::InteractiveTextField* field, int characterLimit,
                            void (RegistrationScreen::*onValueChanged)(const std::string&),
                            void (RegistrationScreen::*onEndEdit)(const std::string&)) {
    platform::ui::InputField* input = field ? field->InputField() : nullptr;
    if (!input) {
        return;
    }
    input->SetCharacterLimit(characterLimit);
    input->SetContentType(platform::ui::InputField::ContentType::IntegerNumber);
    // The handlers capture their own copy of this reference and test it at each event, so an event
    // without a screen does nothing.
    platform::Ref<RegistrationScreen> screen = _registrationManager;
    Binding binding;
    binding.field = platform::Ref<Mindloft::UI::InteractiveTextField>(field);
    binding.valueChanged = input->onValueChanged.Add(
        [screen, onValueChanged](const std::string& text) {
            if (screen) {
                (screen.Get()->*onValueChanged)(text);
            }
        },
        this);
    binding.endEdit = input->onEndEdit.Add(
        [screen, onEndEdit](const std::string& text) {
            if (screen) {
                (screen.Get()->*onEndEdit)(text);
            }
        },
        this);
    m_Bindings.push_back(binding);
}

}  // namespace tessel
