/*
 * Starts an endless back-and-forth tween when the component awakes. Awake takes its distance from
 * BobDistance, which scales the height that SpriteHeight reads from the image or the renderer.
 */
#include "home/objects/ArrowIndicatorController.h"

#include "platform/core/Entity.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace tessel {

float ArrowIndicatorController::SpriteHeight() const {
    platform::SpritePtr sprite;
    if (m_IsScreenSpace) {
        if (auto* image = GetComponent<platform::ui::Image>()) {
            sprite = image->GetSprite();
        }
    } else if (auto* renderer = GetComponent<platform::SpriteRenderer>()) {
        sprite = renderer->GetSprite();
    }
    // Without the component or its sprite the height is 0, so the tween ends where it starts and
    // the arrow stands still.
    return sprite ? sprite->UnitSize().y : 0.0f;
}

float ArrowIndicatorController::BobDistance() const {
    float distance = SpriteHeight() * entity()->LocalScale().y;
    if (!m_IsScreenSpace) {
        distance *= kWorldSpriteFactor;
    }
    return m_UseNegativeAxis ? -distance : distance;
}

void ArrowIndicatorController::Awake() {
    platform::Tweens::Kill(entity());
    const float distance = BobDistance();
    const glm::vec3 local = entity()->LocalPosition();
    // The distance is subtracted: a world sprite 2 units high at y scale 0.5 goes from 0 to -0.45,
    // or to 0.45 with the negative axis set.
    platform::Tween bob = m_UseXAxis ? platform::Tweens::LocalMoveX(entity(), local.x - distance, kBobSeconds)
                          : m_UseYAxis
                              ? platform::Tweens::LocalMoveY(entity(), local.y - distance, kBobSeconds)
                              : platform::Tweens::LocalMoveZ(entity(), local.z - distance, kBobSeconds);
    m_Bob = bob.SetEase(platform::Ease::InOutQuad).SetLoops(-1, platform::LoopType::Yoyo);
}

}  // namespace tessel
