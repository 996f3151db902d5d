/*
 * Places and styles one spoke of a spider chart. SetTransform drives the geometry from a single
 * angle: it moves the slice, then stretches and turns the line, then adjusts both labels. The name
 * label is mirrored from wherever it stands, so a second SetTransform on a slice in the lower half
 * would mirror it back. The remaining setters act on single parts through the Element helpers.
 */
#include "training/platform/charts/DataSlice.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "platform/text/HtmlColor.h"
#include "platform/ui/Image.h"
#include "training/platform/charts/ChartElement.h"

namespace Mindloft::Charts::UI {
namespace {

// 180 / pi, so pi / 2 radians becomes 90 degrees.
constexpr float kRadToDeg = 57.29578f;

}  // namespace

bool DataSlice::Enabled() const {
    return entity()->ActiveSelf();
}
void DataSlice::SetEnabled(bool enabled) {
    entity()->SetActive(enabled);
}
bool DataSlice::LabelEnabled() const {
    return Element::IsShown(_label.Get());
}
void DataSlice::SetLabelEnabled(bool enabled) {
    Element::Show(_label.Get(), enabled);
}
bool DataSlice::ValueLabelEnabled() const {
    return Element::IsShown(_labelValue.Get());
}
void DataSlice::SetValueLabelEnabled(bool enabled) {
    Element::Show(_labelValue.Get(), enabled);
}
bool DataSlice::IconEnabled() const {
    return Element::IsShown(_icon.Get());
}
void DataSlice::SetIconEnabled(bool enabled) {
    Element::Show(_icon.Get(), enabled);
}
glm::vec2 DataSlice::Position() const {
    return _rect ? _rect->AnchoredPosition() : glm::vec2(0);
}

std::string DataSlice::Label() const {
    return Element::TextOf(_label.Get());
}

// Visibility follows the text on each call, so an earlier SetLabelEnabled is overridden; call that
// one afterwards to force a state.
void DataSlice::SetLabel(const std::string& text) {
    Element::SetText(_label.Get(), text);
    SetLabelEnabled(!text.empty());
}

std::string DataSlice::ValueLabel() const {
    return Element::TextOf(_labelValue.Get());
}

void DataSlice::SetValueLabel(const std::string& text) {
    Element::SetText(_labelValue.Get(), text);
    SetValueLabelEnabled(!text.empty());
}

platform::Color DataSlice::IconColor() const {
    return Element::ColorOf(_icon.Get());
}
void DataSlice::SetIconColor(const platform::Color& color) {
    Element::SetColor(_icon.Get(), color);
}

void DataSlice::SetTransform(float angle, glm::vec3 position, glm::vec3 origin) {
    // Positions are in the area's own coordinates, so the slice's local position takes them whatever
    // its anchors are (its anchored position follows).
    entity()->SetLocalPosition({position.x, position.y, entity()->LocalPosition().z});
    const float degrees = angle * kRadToDeg;
    AdjustLine(position, origin, degrees);
    AdjustLabel(degrees);
}

void DataSlice::SetColor(const std::string& colorText) {
    const auto color = platform::text::TryParseHtmlColor(colorText);
    // Leaving before either part is touched means one call recolours both the icon and the spoke
    // or neither.
    if (!color) {
        return;
    }
    Element::SetColor(_icon.Get(), *color);
    Element::SetColor(_line.Get(), *color);
}

void DataSlice::AdjustLine(glm::vec3 position, glm::vec3 origin, float degrees) {
    if (!_line) {
        return;
    }
    // Depth is ignored: from origin (0, 0) to position (30, 40) the spoke is 50 long. Only the
    // width of its rectangle changes, so the line keeps its thickness.
    const float length = glm::length(glm::vec2(position.x - origin.x, position.y - origin.y));
    if (auto* lineRect = _line->GetComponent<platform::ui::RectTransform>()) {
        Element::SetSize(lineRect, {length, lineRect->Size().y});
    }
    // The turn is about the chart's own z axis, so a chart on a turned canvas keeps its spokes.
    const glm::quat chart = entity()->Parent() ? entity()->Parent()->Rotation() : glm::quat(1, 0, 0, 0);
    _line->entity()->SetRotation(chart * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

void DataSlice::AdjustLabel(float degrees) {
    // Back to radians, now counted from straight up. A slice at 210 degrees gives 120 degrees,
    // about 2.09, which lies between pi / 2 and 3 * pi / 2, so its name label is mirrored to the
    // other side vertically.
    const float a = (degrees - 90.0f) / kRadToDeg;
    constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
    if (_label && a > kHalfPi && a < 3 * kHalfPi) {
        if (auto* labelRect = _label->GetComponent<platform::ui::RectTransform>()) {
            const glm::vec2 p = labelRect->AnchoredPosition();
            labelRect->SetAnchoredPosition({p.x, -p.y});
        }
    }
    if (_labelValue) {
        if (auto* valueRect = _labelValue->GetComponent<platform::ui::RectTransform>()) {
            // -sin(a) and cos(a) equal the cosine and sine of the slice's own angle, so the value
            // moves outward along the spoke: (0, 28) for a slice pointing up, (-28, 0) for one
            // pointing left.
            valueRect->SetAnchoredPosition({-LABEL_OFFSET * std::sin(a), LABEL_OFFSET * std::cos(a)});
        }
    }
}

}  // namespace Mindloft::Charts::UI
