/*
 * Binds a button to the callback held by the field. Setup keeps a copy of the callback, the click
 * handler runs that copy, and NewValue boxes it again, so a commit hands the field the callback it
 * gave.
 */
#include "toolkit/tweaker/ui/TweakableCallbackFieldTweaker.h"

#include "platform/core/Entity.h"
#include "platform/log/Log.h"

namespace Kettleforge::Tweaker::UI {

void TweakableCallbackFieldTweaker::Setup() {
    const platform::reflection::Box value = sourceValue ? sourceValue->Value() : platform::reflection::Box();
    const TweakableCallback* held = value.As<TweakableCallback>();
    if (!held) {
        // Clearing the copy makes a click handler from an earlier Setup do nothing.
        callback.reset();
        platform::Log::Error("The value of your field is not a TweakableCallbackField...");
        return;
    }
    callback = *held;
    ListenToButton(
        "Your TweakableCallbackFieldTweaker prefab doesn't have a button in it. You need to add one!",
        [this] {
            if (callback) {
                (*callback)();
            }
        });
}

platform::reflection::Box TweakableCallbackFieldTweaker::NewValue() {
    return callback ? platform::reflection::Box::Of(*callback) : platform::reflection::Box();
}

}  // namespace Kettleforge::Tweaker::UI
