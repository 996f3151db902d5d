#pragma once

#include <optional>

#include "platform/tween/Tween.h"

namespace platform {
class Entity;
}

namespace tessel {

// Tweens an object's alpha: that of its canvas group, else that of its graphic. An object with
// neither has no alpha and gets no tween.
std::optional<platform::Tween> TweenObjectAlpha(platform::Entity* object, float alpha, float duration);

}  // namespace tessel
