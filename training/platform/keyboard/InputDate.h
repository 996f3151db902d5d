#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "training/platform/localization/LocaleConfig.h"
#include "training/platform/seams/TrainingSeams.h"

namespace tessel {
class RegistrationScreen;
}

namespace Mindloft::UI {

class InteractiveTextField;

// The date of birth as three digit fields laid out in the order the current locale writes dates
// (day-month-year, year-month-day or month-day-year), with the locale's separator between them. Shown,
// each field takes its kind's character limit, placeholder and width, and sends its editing events to
// the registration screen's handlers of its kind.
class InputDate : public platform::Behaviour, public tessel::IDateInput {
public:
    static constexpr float WIDTH_DEFAULT = 100.0f;
    static constexpr float WIDTH_YEAR = 160.0f;

    // Set in the scene: the fields left to right, and the separators between them.
    std::array<platform::Ref<InteractiveTextField>, 3> _inputs;
    std::vector<platform::Ref<platform::ui::Text>> _separators;
    platform::Ref<tessel::RegistrationScreen> _registrationManager;

    void Enable(bool enable) override;
    InteractiveTextField* InputDay() const override { return m_Day.Get(); }
    InteractiveTextField* InputMonth() const override { return m_Month.Get(); }
    InteractiveTextField* InputYear() const override { return m_Year.Get(); }
    InteractiveTextField* FirstField() const override { return _inputs[0].Get(); }
    InteractiveTextField* GetNextField(const InteractiveTextField* field) const override;

    // Takes away the handlers this input added and lifts the limits; the fields keep their own.
    void Reset();
    void SetupLabels(const Localization::LocaleConfig& locale);
    void SetupSeparators(const Localization::LocaleConfig& locale);
    void SetupInputForDay(InteractiveTextField* field);
    void SetupInputForMonth(InteractiveTextField* field);
    void SetupInputForYear(InteractiveTextField* field);
    static void SetPlaceholder(InteractiveTextField* field, const std::string& text);
    static void ResizeInput(InteractiveTextField* field, float width);
    // Gives the field the width its placeholder's words take.
    static void ResizeInput(const platform::ui::Text& placeholder, InteractiveTextField* field);

protected:
    void Awake() override;

private:
    struct Binding {
        platform::Ref<InteractiveTextField> field;
        platform::EventToken valueChanged = 0;
        platform::EventToken endEdit = 0;
    };
    using Handler = void (tessel::RegistrationScreen::*)(const std::string&);

    void Setup(InteractiveTextField* field, int limit, const char* placeholderKey, float width,
               Handler onValueChanged, Handler onEndEdit);

    platform::Ref<InteractiveTextField> m_Day;
    platform::Ref<InteractiveTextField> m_Month;
    platform::Ref<InteractiveTextField> m_Year;
    Localization::LocaleConfig::EndiannessType _endiannessType =
        Localization::LocaleConfig::EndiannessType::Little;
    std::vector<Binding> m_Bindings;
    tessel::SeamInstall<tessel::IDateInput> m_Install{*this};
};

}  // namespace Mindloft::UI
