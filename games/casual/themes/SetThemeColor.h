#pragma once

#include <cstdint>

#include "games/casual/themes/ThemeFollower.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace tessel {

// Colours its interface graphic with one colour of the theme, from its start on.
class SetThemeColor : public platform::Behaviour {
public:
    enum class ColorType : int32_t { Text = 0, Background = 1, Field = 2, Label = 3, Sprite = 4, Empty = 5 };

    ColorType colorType = ColorType::Text;
    // Into labelColors or spriteColors, held to the list's ends.
    int32_t index = 0;

    static platform::Color ColorOf(const ThemePreset& theme, ColorType type, int32_t index);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ThemeFollower m_Theme;
};

}  // namespace tessel
