/*
 * Looks up the text for a key and puts it into a text widget found among the entity's components.
 * Awake finds the widget; while enabled, the label listens for locale changes, and both that event
 * and OnEnable end in UpdateLabel.
 */
#include "training/platform/localization/LocalizedLabel.h"

#include "platform/core/Entity.h"
#include "training/platform/localization/LocaleManager.h"

namespace Mindloft::UI {

using Localization::LocaleManager;

void LocalizedLabel::Awake() {
    for (platform::Component* component : entity()->AllComponents()) {
        if (auto* text = dynamic_cast<tessel::ILabelText*>(component)) {
            _label = text;
            m_LabelComponent = component;
            break;
        }
    }
}

void LocalizedLabel::OnEnable() {
    m_LocaleToken = LocaleManager::LocaleChanged().Add(
        [this](const Localization::LocaleConfig& locale, int32_t number) { OnLocaleChanged(locale, number); },
        this);
    // With _updateNumber at 3 and the manager at 5, the text is refreshed once; equal numbers skip
    // the lookup.
    if (_updateNumber != LocaleManager::UpdateNumber()) {
        _updateNumber = LocaleManager::UpdateNumber();
        UpdateLabel();
    }
}

void LocalizedLabel::OnDisable() {
    LocaleManager::LocaleChanged().Remove(m_LocaleToken);
}

void LocalizedLabel::OnLocaleChanged(const Localization::LocaleConfig& /*locale*/, int32_t updateNumber) {
    _updateNumber = updateNumber;
    UpdateLabel();
}

void LocalizedLabel::UpdateLabel() {
    std::string text = LocaleManager::Localize(_localizationKey);
    if (!text.empty() && _useCaps) {
        text = LocaleManager::ToUpperByCulture(text);
    }
    std::string shown;
    // _label is a raw pointer to the same component, so it is used only while the m_LabelComponent
    // reference tests true. Otherwise shown stays empty, yet TextUpdated still fires.
    if (_label && m_LabelComponent) {
        _label->SetText(text);
        shown = _label->Text();
    }
    TextUpdated.Invoke(this, shown);
}

void LocalizedLabel::ClearLabel() {
    if (_label && m_LabelComponent) {
        _label->SetText("");
    }
}

}  // namespace Mindloft::UI
