#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"

namespace tessel {

// The tick and cross a brain game shows after an answer: the one shown, the other hidden, and the
// game's own delayed call by name that hides the shown one again.
inline constexpr float kAnswerMarkSeconds = 0.5f;

inline void ShowAnswerMark(platform::Behaviour& game, const platform::Ref<platform::Entity>& shown,
                           const platform::Ref<platform::Entity>& other, const std::string& afterName,
                           std::function<void()> after, float seconds = kAnswerMarkSeconds) {
    if (other) {
        other->SetActive(false);
    }
    if (shown) {
        shown->SetActive(true);
    }
    game.Invoke(afterName, seconds, std::move(after));
}

inline void HideAnswerMark(const platform::Ref<platform::Entity>& mark) {
    if (mark) {
        mark->SetActive(false);
    }
}

}  // namespace tessel
