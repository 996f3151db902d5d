/*
 * Runs the field's callback with a number typed by the user. Setup copies the callback and hooks
 * the button; the text is parsed on each click, not when it is edited. The typed number is only an
 * argument: NewValue returns the callback itself, so a commit doesn't store the number.
 */
#include "toolkit/tweaker/ui/TweakableCallbackWithInputFieldTweaker.h"

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/text/NumberParse.h"
#include "platform/ui/InputField.h"

namespace Kettleforge::Tweaker::UI {

// Looks the input up on first use and keeps it; while none is found, each call searches again.
platform::ui::InputField* TweakableCallbackWithInputFieldTweaker::FloatInputField() {
    if (!floatInputField) {
        floatInputField = entity()->GetComponentInChildren<platform::ui::InputField>(true);
    }
    return floatInputField.Get();
}

float TweakableCallbackWithInputFieldTweaker::TypedNumber() {
    platform::ui::InputField* input = FloatInputField();
    if (!input) {
        return 0;
    }
    // The optional tells a typed "0" from text such as "abc": both return 0, but only the second
    // logs a warning.
    if (std::optional<float> number = platform::text::TryParseFloat(input->GetText())) {
        return *number;
    }
    platform::Log::Warning("Got exception parsing float input: \"" + input->GetText() +
                           "\" is not a number.");
    return 0;
}

void TweakableCallbackWithInputFieldTweaker::Setup() {
    const platform::reflection::Box value = sourceValue ? sourceValue->Value() : platform::reflection::Box();
    const TweakableCallbackFloat* held = value.As<TweakableCallbackFloat>();
    if (!held) {
        callback.reset();
        platform::Log::Error("The value of your field is not a TweakableCallbackField...");
        return;
    }
    callback = *held;
    ListenToButton(
        "Your TweakableCallbackWithInputFieldTweaker prefab doesn't have a button in it. You need to add "
        "one!",
        [this] {
            // Reads the member at click time, so a later Setup changes what the one registered
            // handler runs.
            if (callback) {
                (*callback)(TypedNumber());
            }
        });
}

platform::reflection::Box TweakableCallbackWithInputFieldTweaker::NewValue() {
    return callback ? platform::reflection::Box::Of(*callback) : platform::reflection::Box();
}

}  // namespace Kettleforge::Tweaker::UI
