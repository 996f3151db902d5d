#pragma once

#include "toolkit/tweaker/ui/AbstractTweakableFieldTweaker.h"

namespace platform::ui {
class InputField;
}

namespace Kettleforge::Tweaker::UI {

// Free text for an integer, a float or a string field. Text that does not read as the field's type
// leaves the field as it was.
class TweakableFieldInputText : public AbstractTweakableFieldTweaker {
public:
    platform::reflection::Box NewValue() override;
    void Setup() override;

    platform::Ref<platform::ui::InputField> ValueField;
};

}  // namespace Kettleforge::Tweaker::UI
