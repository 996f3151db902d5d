/*
 * One point of a line: a dot, a value label and a line piece that reaches to another dot. The
 * point is placed with SetTransform before Connect, which measures from the current position.
 * ReleaseLabels may move the value label out from under the point, so removal goes through Clear
 * or DestroyAll to take the label along.
 */
#include "training/platform/charts/ChartLinePoint.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/World.h"
#include "platform/math/Vector.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "training/platform/charts/ChartElement.h"

namespace Mindloft::Charts::UI {

platform::Color ChartLinePoint::DotColor() const {
    return Element::ColorOf(_dot.Get());
}

void ChartLinePoint::SetDotColor(const platform::Color& color) {
    Element::SetColor(_dot.Get(), color);
}

void ChartLinePoint::SetValue(int32_t value) {
    // -1 stands for no value and leaves the label's text and visibility as they were.
    if (value == -1) {
        return;
    }
    const std::string text = std::to_string(value);
    Element::SetText(_valueLabel.Get(), text);
    Element::Show(_value.Get(), !text.empty());
}

void ChartLinePoint::Enable(bool enable) {
    entity()->SetActive(enable);
}

bool ChartLinePoint::IsEnabled() const {
    return entity()->ActiveSelf();
}

glm::vec2 ChartLinePoint::AnchoredPosition() const {
    // Without a rectangle the x and y of the local position serve instead.
    return _rect ? _rect->AnchoredPosition() : glm::vec2(entity()->LocalPosition());
}

void ChartLinePoint::SetTransform(glm::vec2 position, glm::vec2 size) {
    Element::SetAnchoredPosition(_rect.Get(), position);
    Element::SetSize(_rect.Get(), size);
}

void ChartLinePoint::Connect(glm::vec2 dotPosition) {
    if (!_line) {
        return;
    }
    const glm::vec2 toDot = dotPosition - AnchoredPosition();
    if (auto* lineRect = _line->GetComponent<platform::ui::RectTransform>()) {
        Element::SetSize(lineRect, {glm::length(toDot), lineRect->Size().y});
    }
    // The unturned line points along -x, so a dot straight to the left needs 0 degrees and one
    // straight below needs 90.
    const float degrees = platform::math::SignedAngle({-1, 0, 0}, {toDot, 0}, {0, 0, 1});
    _line->entity()->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    _line->entity()->SetActive(true);
}

void ChartLinePoint::ReleaseLabels() {
    platform::Entity* parent = entity()->Parent();
    // A disabled point keeps its label as a child, so the label stays hidden with it.
    if (IsEnabled() && _value && parent) {
        _value->entity()->SetParent(parent, true);
    }
}

void ChartLinePoint::Clear() {
    // A released label is no longer a child of this point and would outlive it, so it is destroyed
    // by itself.
    if (_value) {
        platform::Destroy(_value->entity());
    }
}

void ChartLinePoint::DestroyAll(std::vector<platform::Ref<ChartLinePoint>>& points) {
    for (auto& point : points) {
        if (point) {
            // Clear comes first, while the point can still reach its label.
            point->Clear();
            platform::Destroy(point->entity());
        }
    }
    points.clear();
}

}  // namespace Mindloft::Charts::UI
