/*
 * Each function builds a tween through To from a getter, a setter, an end value and a duration,
 * with the component passed first as the target. The lambdas capture the component as a raw
 * pointer, so it has to be alive whenever they run. The functions differ mainly in the property
 * they read and write.
 */
#include "platform/ui/UiTweens.h"

#include <cmath>

namespace platform::Tweens {

Tween AnchorPos(ui::RectTransform* rect, glm::vec2 end, float duration, bool snapping) {
    return To<glm::vec2>(
        rect, [rect] { return rect->AnchoredPosition(); },
        [rect, snapping](const glm::vec2& v) {
            // Rounds only what is written to the rect; halves go away from zero, so 2.5 becomes 3
            // and -2.5 becomes -3.
            rect->SetAnchoredPosition(snapping ? glm::vec2(std::round(v.x), std::round(v.y)) : v);
        },
        end, duration);
}

// Reads y again at each write, so a tween of y can run on the same rect at the same time;
// AnchorPosY does the same with x.
Tween AnchorPosX(ui::RectTransform* rect, float end, float duration) {
    return To<float>(
        rect, [rect] { return rect->AnchoredPosition().x; },
        [rect](const float& x) {
            rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        },
        end, duration);
}

Tween AnchorPosY(ui::RectTransform* rect, float end, float duration) {
    return To<float>(
        rect, [rect] { return rect->AnchoredPosition().y; },
        [rect](const float& y) {
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        },
        end, duration);
}

Tween AnchorPos3D(ui::RectTransform* rect, glm::vec3 end, float duration) {
    return To<glm::vec3>(
        rect, [rect] { return rect->AnchoredPosition3D(); },
        [rect](const glm::vec3& v) { rect->SetAnchoredPosition3D(v); }, end, duration);
}

Tween SizeDelta(ui::RectTransform* rect, glm::vec2 end, float duration) {
    return To<glm::vec2>(
        rect, [rect] { return rect->SizeDelta(); }, [rect](const glm::vec2& v) { rect->SetSizeDelta(v); },
        end, duration);
}

Tween Fade(ui::CanvasGroup* group, float alpha, float duration) {
    return To<float>(
        group, [group] { return group->Alpha(); }, [group](const float& a) { group->SetAlpha(a); }, alpha,
        duration);
}

Tween Fade(ui::Graphic* graphic, float alpha, float duration) {
    return To<float>(
        graphic, [graphic] { return graphic->Alpha(); }, [graphic](const float& a) { graphic->SetAlpha(a); },
        alpha, duration);
}

Tween ColorTo(ui::Graphic* graphic, Color end, float duration) {
    return To<Color>(
        graphic, [graphic] { return graphic->GetColor(); },
        [graphic](const Color& c) { graphic->SetColor(c); }, end, duration);
}

}  // namespace platform::Tweens
