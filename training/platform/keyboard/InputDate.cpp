/*
 * Gives three fixed text fields the roles of day, month and year in the locale's order, and routes
 * their editing events to the registration screen. Enable first undoes the previous setup, then
 * assigns roles and separators from the current locale. Each role goes through Setup, which
 * records the handlers it adds in m_Bindings, and Reset later uses those records to remove exactly
 * these handlers.
 */
#include "training/platform/keyboard/InputDate.h"

#include "platform/core/Entity.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "training/platform/keyboard/InteractiveTextField.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/screens/RegistrationScreen.h"

namespace Mindloft::UI {

namespace {
constexpr int kDayMonthDigits = 2;
constexpr int kYearDigits = 4;
}  // namespace

using Endianness = Localization::LocaleConfig::EndiannessType;
using Localization::LocaleManager;
using Screen = tessel::RegistrationScreen;

void InputDate::Awake() {
    tessel::Seam<tessel::IDateInput>::Set(m_Install, *this);
}

void InputDate::Enable(bool enable) {
    // Runs for showing and hiding alike, so enabling twice in a row, or after a change of locale,
    // never leaves a field with two sets of handlers or with those of its former role.
    Reset();
    if (!enable) {
        return;
    }
    const Localization::LocaleConfig& locale = LocaleManager::Current();
    SetupLabels(locale);
    SetupSeparators(locale);
    _endiannessType = locale.DateEndianness;
}

// Position decides the role: with Big, field 0 becomes the year (4 digits, width 160), field 1 the
// month and field 2 the day (2 digits, width 100 each). m_Day, m_Month and m_Year are reassigned
// to match, so callers asking for a role need not know the order.
void InputDate::SetupLabels(const Localization::LocaleConfig& locale) {
    InteractiveTextField* first = _inputs[0].Get();
    InteractiveTextField* second = _inputs[1].Get();
    InteractiveTextField* third = _inputs[2].Get();
    switch (locale.DateEndianness) {
        case Endianness::Big:
            SetupInputForYear(first);
            SetupInputForMonth(second);
            SetupInputForDay(third);
            break;
        case Endianness::Middle:
            SetupInputForMonth(first);
            SetupInputForDay(second);
            SetupInputForYear(third);
            break;
        case Endianness::Little:
            SetupInputForDay(first);
            SetupInputForMonth(second);
            SetupInputForYear(third);
            break;
    }
}

void InputDate::SetupSeparators(const Localization::LocaleConfig& locale) {
    for (const auto& separator : _separators) {
        if (separator) {
            separator->SetText(locale.DateSeparator);
        }
    }
}

void InputDate::SetupInputForDay(InteractiveTextField* field) {
    Setup(field, kDayMonthDigits, LocalizationKeys::INPUT_DATE_DAY, WIDTH_DEFAULT,
          &Screen::UI_InputField_Day_OnValueChanged, &Screen::UI_InputField_Day_OnEndEdit);
    // Set even when Setup returned early for want of an input field, so the role still follows the
    // current order.
    m_Day = platform::Ref<InteractiveTextField>(field);
}

void InputDate::SetupInputForMonth(InteractiveTextField* field) {
    Setup(field, kDayMonthDigits, LocalizationKeys::INPUT_DATE_MONTH, WIDTH_DEFAULT,
          &Screen::UI_InputField_Month_OnValueChanged, &Screen::UI_InputField_Month_OnEndEdit);
    m_Month = platform::Ref<InteractiveTextField>(field);
}

void InputDate::SetupInputForYear(InteractiveTextField* field) {
    Setup(field, kYearDigits, LocalizationKeys::INPUT_DATE_YEAR, WIDTH_YEAR,
          &Screen::UI_InputField_Year_OnValueChanged, &Screen::UI_InputField_Year_OnEndEdit);
    m_Year = platform::Ref<InteractiveTextField>(field);
}

InteractiveTextField* InputDate::GetNextField(const InteractiveTextField* field) const {
    // Stops before the last field, which has no successor: field 0 gives field 1, field 1 gives
    // field 2, and field 2, a null or an unknown field gives null.
    for (size_t i = 0; i + 1 < _inputs.size(); ++i) {
        if (field && _inputs[i].Get() == field) {
            return _inputs[i + 1].Get();
        }
    }
    return nullptr;
}

// Only the handlers added here go: a field's own placeholder restore stays with it.
void InputDate::Reset() {
    for (Binding& binding : m_Bindings) {
        if (!binding.field) {
            continue;
        }
        if (platform::ui::InputField* input = binding.field->InputField()) {
            input->onValueChanged.Remove(binding.valueChanged);
            input->onEndEdit.Remove(binding.endEdit);
            // Zero means no limit.
            input->SetCharacterLimit(0);
        }
    }
    // Once cleared, a second Reset finds nothing to undo, and the next Setup starts a fresh list.
    m_Bindings.clear();
}

void InputDate::Setup(InteractiveTextField* field, int limit, const char* placeholderKey, float width,
                      Handler onValueChanged, Handler onEndEdit) {
    platform::ui::InputField* input = field ? field->InputField() : nullptr;
    if (!input) {
        return;
    }
    input->SetCharacterLimit(limit);
    input->SetContentType(platform::ui::InputField::ContentType::IntegerNumber);
    // The handlers capture this local copy of the reference and test it on each event, so they do
    // nothing when no screen is set.
    platform::Ref<Screen> screen = _registrationManager;
    Binding binding;
    binding.field = platform::Ref<InteractiveTextField>(field);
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
    // Both tokens must be stored, since Reset can only remove handlers through them.
    m_Bindings.push_back(binding);
    SetPlaceholder(field, LocaleManager::Localize(placeholderKey));
    ResizeInput(field, width);
}

void InputDate::SetPlaceholder(InteractiveTextField* field, const std::string& text) {
    if (field) {
        field->SetPlaceholderText(text);
    }
}

void InputDate::ResizeInput(InteractiveTextField* field, float width) {
    auto* rect = field ? field->GetComponent<platform::ui::RectTransform>() : nullptr;
    if (!rect) {
        return;
    }
    // Only the width changes; the height is read back and kept.
    rect->SetSizeDelta({width, rect->SizeDelta().y});
}

void InputDate::ResizeInput(const platform::ui::Text& placeholder, InteractiveTextField* field) {
    ResizeInput(field, placeholder.PreferredWidth());
}

}  // namespace Mindloft::UI
