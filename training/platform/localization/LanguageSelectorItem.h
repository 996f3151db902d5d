#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "training/platform/localization/LocaleTypes.h"
#include "training/platform/seams/TrainingSeams.h"

namespace Mindloft::UI {

// One selectable language of the landing screen's list.
class LanguageSelectorItem : public platform::Behaviour {
public:
    // Set by the item's template: components that implement ILabelText / IStyledGraphic.
    platform::Ref<platform::Component> _label;
    platform::Ref<platform::Component> _border;

    // (item, its locale), when the item's button is pressed.
    platform::Event<LanguageSelectorItem*, Localization::Locale> Selected;
    Localization::Locale Locale = Localization::Locale::NotDefined;

    std::string Label() const;
    void SetLabel(const std::string& text);
    void Enable(bool enable);
    void SetSelected(bool selected);
    bool IsSelected() const { return _isSelected; }

    // Bound to the item's button.
    void UI_Button_Click();
    // Called by the pointer input.
    void OnPointerEnter();
    void OnPointerExit();

protected:
    void OnEnable() override;

private:
    void ApplyColours();

    bool _isSelected = false;
    bool m_PointerOver = false;
};

}  // namespace Mindloft::UI
