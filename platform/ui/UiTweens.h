/*
 * Declares functions that animate one property of a rect, canvas group or graphic towards a given
 * end value and return the tween.
 */
#pragma once

#include <glm/glm.hpp>

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

// Tween shortcuts for interface elements (target: the component).
namespace platform::Tweens {

// With snapping, each written position is rounded to whole units, so an end of 10.4 shows as 10.
Tween AnchorPos(ui::RectTransform* rect, glm::vec2 end, float duration, bool snapping = false);
Tween AnchorPosX(ui::RectTransform* rect, float end, float duration);
Tween AnchorPosY(ui::RectTransform* rect, float end, float duration);
Tween AnchorPos3D(ui::RectTransform* rect, glm::vec3 end, float duration);
Tween SizeDelta(ui::RectTransform* rect, glm::vec2 end, float duration);
Tween Fade(ui::CanvasGroup* group, float alpha, float duration);
Tween Fade(ui::Graphic* graphic, float alpha, float duration);
Tween ColorTo(ui::Graphic* graphic, Color end, float duration);

}  // namespace platform::Tweens
