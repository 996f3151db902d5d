/*
 * Asks for the canvas group first, so an object holding both components fades through the group
 * and its graphic gets no tween. A null object gives nullopt too, so callers must test the result
 * before setting it up.
 */
#include "braingames/frame/ui/ObjectAlpha.h"

#include "platform/core/Entity.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTweens.h"

namespace tessel {

std::optional<platform::Tween> TweenObjectAlpha(platform::Entity* object, float alpha, float duration) {
    if (!object) {
        return std::nullopt;
    }
    if (auto* group = object->GetComponent<platform::ui::CanvasGroup>()) {
        return platform::Tweens::Fade(group, alpha, duration);
    }
    if (auto* graphic = object->GetComponent<platform::ui::Graphic>()) {
        return platform::Tweens::Fade(graphic, alpha, duration);
    }
    return std::nullopt;
}

}  // namespace tessel
