/*
 * Fills in the two texts of a score popup, then turns it to the main camera each frame, enlarges
 * it and fades the points text until the entity is destroyed.
 */
#include "training/minigames/hideandseek/PointsFeedback.h"

#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"

namespace tessel {

void PointsFeedback::SetPointsText(int32_t pointsValue, int32_t chainValue) {
    if (pointsValueText) {
        pointsValueText->SetText("+" + std::to_string(pointsValue));
    }
    if (comboChainValueText) {
        const bool shown = chainValue >= 2;
        // Below 2 the chain's entity is inactive, so its old text may stay as it is.
        comboChainValueText->entity()->SetActive(shown);
        if (shown) {
            comboChainValueText->SetText(std::to_string(chainValue));
        }
    }
}

void PointsFeedback::Update() {
    const float dt = static_cast<float>(platform::Time::DeltaTime());
    if (platform::Camera* camera = platform::Camera::Main()) {
        entity()->LookAt(camera->entity()->Position());
        // Texts read from behind their forward axis: half a turn puts that side to the player.
        entity()->Rotate({0.0f, 180.0f, 0.0f});
    }
    // Growth is added to the scale: at 0.2 per second, 1.0 becomes 1.4 after two seconds.
    entity()->SetLocalScale(entity()->LocalScale() + glm::vec3(1.0f) * dt * textGrowthSpeed);
    if (!pointsValueText) {
        return;
    }
    platform::Color color = pointsValueText->TextColor();
    color.a -= dt * textFadeSpeed;
    pointsValueText->SetColor(color);
    // The fade sets the lifetime: from alpha 1 at 0.5 per second it ends after about two seconds.
    if (color.a <= 0.0f) {
        platform::Destroy(entity());
    }
}

}  // namespace tessel
