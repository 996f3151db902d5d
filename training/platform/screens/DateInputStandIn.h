#pragma once

#include <array>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "training/platform/seams/TrainingSeams.h"

namespace Mindloft::UI {
class InteractiveTextField;
}

namespace tessel {

class RegistrationScreen;

// The date of birth as three digit fields, day, month and year from left to right, whatever the
// locale. Enabled, each field takes its character limit and sends its editing events to the
// registration screen's handlers of its kind.
class DateInputStandIn : public platform::Behaviour, public IDateInput {
public:
    // Set in the scene: day, month and year, left to right.
    std::array<platform::Ref<Mindloft::UI::InteractiveTextField>, 3> _inputs;
    platform::Ref<RegistrationScreen> _registrationManager;

    void Enable(bool enable) override;
    Mindloft::UI::InteractiveTextField* InputDay() const override { return _inputs[0].Get(); }
    Mindloft::UI::InteractiveTextField* InputMonth() const override { return _inputs[1].Get(); }
    Mindloft::UI::InteractiveTextField* InputYear() const override { return _inputs[2].Get(); }
    Mindloft::UI::InteractiveTextField* FirstField() const override { return _inputs[0].Get(); }
    Mindloft::UI::InteractiveTextField* GetNextField(
        const Mindloft::UI::InteractiveTextField* field) const override;

protected:
    void Awake() override;

private:
    struct Binding {
        platform::Ref<Mindloft::UI::InteractiveTextField> field;
        platform::EventToken valueChanged = 0;
        platform::EventToken endEdit = 0;
    };

    void Reset();
    void Bind(Mindloft::UI::InteractiveTextField* field, int characterLimit,
              void (RegistrationScreen::*onValueChanged)(const std::string&),
              void (RegistrationScreen::*onEndEdit)(const std::string&));

    std::vector<Binding> m_Bindings;
    SeamInstall<IDateInput> m_Install{*this};
};

}  // namespace tessel
