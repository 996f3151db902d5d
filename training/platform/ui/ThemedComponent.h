#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "training/platform/ui/ThemeManager.h"

namespace platform::ui {
class Graphic;
class Selectable;
class Text;
}  // namespace platform::ui

namespace Mindloft::UI {

class IThemable {
public:
    virtual ~IThemable() = default;
    virtual void ApplyTheme() = 0;
};

// The base of the components that restyle their element from the current theme: when enabled after a
// change it has not seen, and at every change while enabled. Before any theme is current the element
// keeps its own look.
class ThemedComponent : public platform::Behaviour, public IThemable {
public:
    platform::Event<ThemedComponent*> Changed;

    void ApplyTheme() override {}
    int32_t AppliedUpdateNumber() const { return _updateNumber; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    static ThemeManager::ThemePtr CurrentTheme() { return ThemeManager::Current(); }
    // Font, size and font style of a text style; nothing for NotDefined or a style the theme lacks.
    static void ApplyText(Enums::TextStyleType style, platform::ui::Text* text);
    // The colour of a colour style, on a text or an image.
    static void ApplyColor(Enums::ColorStyleType style, platform::ui::Graphic* graphic);
    // The defined colours of a block on a selectable's colour tint, with multiplier 1 and a 0.1 s fade.
    static void ApplyColors(const ThemedColorBlock* block, platform::ui::Selectable* selectable);

private:
    void OnThemeChanged(ThemeManager::ThemePtr theme, int32_t number);
    void Apply(int32_t number);

    int32_t _updateNumber = 0;
};

}  // namespace Mindloft::UI
