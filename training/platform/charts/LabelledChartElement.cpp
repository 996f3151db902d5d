/*
 * Gives chart elements shared access to their object, label and background. SetEnabled switches
 * the whole object, while SetLabelEnabled switches only the label.
 */
#include "training/platform/charts/LabelledChartElement.h"

#include "platform/ui/Image.h"
#include "training/platform/charts/ChartElement.h"

namespace Mindloft::Charts::UI {

bool LabelledChartElement::Enabled() const {
    return entity()->ActiveSelf();
}
void LabelledChartElement::SetEnabled(bool enabled) {
    entity()->SetActive(enabled);
}
std::string LabelledChartElement::Label() const {
    return Element::TextOf(_label.Get());
}
void LabelledChartElement::SetLabel(const std::string& text) {
    // Changes the text alone, unlike DataSlice::SetLabel, which also sets visibility; DataSections
    // therefore calls SetLabelEnabled as well.
    Element::SetText(_label.Get(), text);
}
bool LabelledChartElement::LabelEnabled() const {
    return Element::IsShown(_label.Get());
}
void LabelledChartElement::SetLabelEnabled(bool enabled) {
    Element::Show(_label.Get(), enabled);
}
platform::Color LabelledChartElement::BackgroundColor() const {
    return Element::ColorOf(_background.Get());
}
void LabelledChartElement::SetBackgroundColor(const platform::Color& color) {
    Element::SetColor(_background.Get(), color);
}

}  // namespace Mindloft::Charts::UI
