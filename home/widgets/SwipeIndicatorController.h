#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Entity;
}

namespace tessel {

// A circle that swings left and right across a slider picture without end, showing the user to swipe:
// out to the right in a second, across to the left in two, back to the right in one.
class SwipeIndicatorController : public platform::Behaviour {
public:
    static constexpr float kWidthPerSpriteWidth = 60.0f;
    static constexpr float kRightwardSeconds = 1.0f;
    static constexpr float kLeftwardSeconds = 2.0f;

    // Scene-set.
    platform::Ref<platform::Entity> m_Circle;

    float SwingWidth() const { return m_Width; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Swing(bool rightwards);

    float m_Width = 0.0f;
    platform::Tween m_Leg;
};

}  // namespace tessel
