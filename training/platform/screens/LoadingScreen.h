#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Onboarding {

// The spinner with an optional message that a training screen shows while it waits for the backend.
// It remembers the component that showed it last (its owner), and only that owner can hide it, so one
// screen's late answer cannot hide a loading screen that another screen has since taken over.
class LoadingScreen : public platform::Behaviour {
public:
    enum class AnimationType : int32_t { Rotate = 0, UpDwon = 1 };

    // Set in the scene.
    platform::Ref<platform::ui::Text> loadingMessage;
    platform::Ref<platform::ui::Image> loadingIcon;
    float animationSpeed = 100;  // degrees per second
    AnimationType animationType = AnimationType::Rotate;

    // Shows the screen for the owner, without a message or with one (shown upper-cased).
    void Enable(const platform::Object* owner);
    void Enable(const std::string& message, const platform::Object* owner);
    // Hides the screen when the owner showed it last; otherwise does nothing.
    void Disable(const platform::Object* owner);

    bool IsShown() const { return entity()->ActiveInHierarchy(); }
    // The component that showed the screen last, none while hidden.
    const platform::Object* CurrentEnabler() const { return _currentEnabler.Get(); }

protected:
    void Update() override;

private:
    platform::Ref<const platform::Object> _currentEnabler;
};

}  // namespace Onboarding
