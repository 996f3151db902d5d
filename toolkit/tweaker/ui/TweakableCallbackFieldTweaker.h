#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "toolkit/tweaker/TweakableCallback.h"
#include "toolkit/tweaker/ui/AbstractTweakableFieldTweaker.h"

namespace Kettleforge::Tweaker::UI {

// A button that runs the TweakableCallback the field holds.
class TweakableCallbackFieldTweaker : public AbstractTweakableFieldTweaker {
public:
    platform::reflection::Box NewValue() override;
    void Setup() override;

private:
    std::optional<TweakableCallback> callback;
};

}  // namespace Kettleforge::Tweaker::UI
