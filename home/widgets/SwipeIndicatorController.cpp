/*
 * Swings a circle by a chain of tweens: Awake measures the picture and starts the first leg, and
 * the end of each leg starts the opposite one.
 */
#include "home/widgets/SwipeIndicatorController.h"

#include "platform/core/Entity.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void SwipeIndicatorController::Awake() {
    const auto* slider = GetComponent<platform::SpriteRenderer>();
    if (slider && slider->GetSprite()) {
        // Without a sprite the width stays 0 and the swing goes nowhere.
        m_Width = slider->GetSprite()->UnitSize().x * kWidthPerSpriteWidth;
    }
    if (m_Circle) {
        Swing(true);
    }
}

void SwipeIndicatorController::OnDestroy() {
    // Killing the current leg breaks the chain.
    m_Leg.Kill();
}

void SwipeIndicatorController::Swing(bool rightwards) {
    platform::Entity* circle = m_Circle.Get();
    if (!circle) {
        return;
    }
    // The callback holds a weak handle, so a leg that ends after this component is gone starts
    // nothing.
    platform::Ref<SwipeIndicatorController> self(this);
    m_Leg = platform::Tweens::LocalMoveX(circle, rightwards ? m_Width : -m_Width,
                                         rightwards ? kRightwardSeconds : kLeftwardSeconds)
                .OnComplete([self, rightwards] {
                    if (self) {
                        self->Swing(!rightwards);
                    }
                });
}

}  // namespace tessel
