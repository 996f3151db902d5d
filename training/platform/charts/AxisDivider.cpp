#include "training/platform/charts/AxisDivider.h"

#include "platform/ui/Image.h"
#include "training/platform/charts/ChartElement.h"

namespace Mindloft::Charts::UI {

bool AxisDivider::Enabled() const {
    return entity()->ActiveSelf();
}
void AxisDivider::SetEnabled(bool enabled) {
    entity()->SetActive(enabled);
}
std::string AxisDivider::Label() const {
    return Element::TextOf(_label.Get());
}
void AxisDivider::SetLabel(const std::string& text) {
    Element::SetText(_label.Get(), text);
}
bool AxisDivider::LabelEnabled() const {
    return Element::IsShown(_label.Get());
}
void AxisDivider::SetLabelEnabled(bool enabled) {
    Element::Show(_label.Get(), enabled);
}
platform::Color AxisDivider::BackgroundColor() const {
    return Element::ColorOf(_background.Get());
}
void AxisDivider::SetBackgroundColor(const platform::Color& color) {
    Element::SetColor(_background.Get(), color);
}
void AxisDivider::SetTransform(glm::vec2 position) {
    Element::SetAnchoredPosition(_rect.Get(), position);
}
void AxisDivider::SetSize(glm::vec2 size) {
    Element::SetSize(_rect.Get(), size);
}

}  // namespace Mindloft::Charts::UI
