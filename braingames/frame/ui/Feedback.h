#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// Shows or hides an object the scene may leave out.
void SetObjectShown(const platform::Ref<platform::Entity>& object, bool shown);

inline constexpr float kFeedbackShownSeconds = 0.5f;

// A brain game's answer feedback: `shown` (the tick or the cross) takes the place of `other`, and
// `hideAgain` runs as `owner`'s invocation `name` `seconds` later.
void ShowFeedback(platform::Behaviour& owner, const std::string& name,
                  const platform::Ref<platform::Entity>& shown, const platform::Ref<platform::Entity>& other,
                  std::function<void()> hideAgain, float seconds = kFeedbackShownSeconds);

}  // namespace tessel
