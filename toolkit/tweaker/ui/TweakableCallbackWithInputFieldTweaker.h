#pragma once

#include <optional>

#include "toolkit/tweaker/TweakableCallback.h"
#include "toolkit/tweaker/ui/AbstractTweakableFieldTweaker.h"

namespace platform::ui {
class InputField;
}

namespace Kettleforge::Tweaker::UI {

// A number input and a button that runs the field's TweakableCallbackFloat with the typed number
// (0 when the text is no number).
class TweakableCallbackWithInputFieldTweaker : public AbstractTweakableFieldTweaker {
public:
    platform::reflection::Box NewValue() override;
    void Setup() override;

    float TypedNumber();

private:
    platform::ui::InputField* FloatInputField();

    std::optional<TweakableCallbackFloat> callback;
    platform::Ref<platform::ui::InputField> floatInputField;
};

}  // namespace Kettleforge::Tweaker::UI
