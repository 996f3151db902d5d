/*
 * Forwards the legend entry's text, colours and visibility to its scene objects through the
 * Element helpers. No copy is kept here, so the getters read the objects back and Label() gives
 * the upper-cased text, not the string passed in.
 */
#include "training/platform/charts/SeriesLabel.h"

#include "platform/ui/Image.h"
#include "training/platform/charts/ChartElement.h"
#include "training/platform/localization/LocaleManager.h"

namespace Mindloft::Charts::UI {

bool SeriesLabel::Enabled() const {
    return entity()->ActiveSelf();
}

void SeriesLabel::SetEnabled(bool enabled) {
    entity()->SetActive(enabled);
}

std::string SeriesLabel::Label() const {
    return Element::TextOf(_label.Get());
}

void SeriesLabel::SetLabel(const std::string& text) {
    // An empty text skips the case conversion but is still written, so no earlier name stays
    // behind in the hidden label.
    Element::SetText(_label.Get(), text.empty() ? text : Localization::LocaleManager::ToUpperByCulture(text));
    Element::Show(_label.Get(), !text.empty());
}

platform::Color SeriesLabel::LabelColor() const {
    return Element::ColorOf(_label.Get());
}

void SeriesLabel::SetLabelColor(const platform::Color& color) {
    Element::SetColor(_label.Get(), color);
}

platform::Color SeriesLabel::IconColor() const {
    return Element::ColorOf(_icon.Get());
}

void SeriesLabel::SetIconColor(const platform::Color& color) {
    Element::SetColor(_icon.Get(), color);
}

}  // namespace Mindloft::Charts::UI
