#include "training/platform/charts/DataSection.h"

#include "platform/ui/Image.h"
#include "training/platform/charts/ChartElement.h"

namespace Mindloft::Charts::UI {

glm::vec2 DataSection::Position() const {
    return _rect ? _rect->AnchoredPosition() : glm::vec2(0);
}
glm::vec2 DataSection::Size() const {
    return _rect ? _rect->Size() : glm::vec2(0);
}

bool DataSection::Enabled() const {
    return entity()->ActiveSelf();
}
void DataSection::SetEnabled(bool enabled) {
    entity()->SetActive(enabled);
}
std::string DataSection::Label() const {
    return Element::TextOf(_label.Get());
}
void DataSection::SetLabel(const std::string& text) {
    Element::SetText(_label.Get(), text);
}
bool DataSection::LabelEnabled() const {
    return Element::IsShown(_label.Get());
}
void DataSection::SetLabelEnabled(bool enabled) {
    Element::Show(_label.Get(), enabled);
}
platform::Color DataSection::BackgroundColor() const {
    return Element::ColorOf(_background.Get());
}
void DataSection::SetBackgroundColor(const platform::Color& color) {
    Element::SetColor(_background.Get(), color);
}
bool DataSection::BackgroundEnabled() const {
    return Element::IsShown(_background.Get());
}
void DataSection::SetBackgroundEnabled(bool enabled) {
    Element::Show(_background.Get(), enabled);
}

void DataSection::SetTransform(glm::vec2 position, glm::vec2 size) {
    Element::SetSize(_rect.Get(), size);
    Element::SetAnchoredPosition(_rect.Get(), position);
}

}  // namespace Mindloft::Charts::UI
