/*
 * Turns the type scale into font sizes and back, and supplies button colours and the names of
 * tones and roles. FontSize and CapitalDegrees are inverses apart from rounding, so both must use
 * the same kCapitalsPerEm.
 */
#include "app/ui/Style.h"

#include <cmath>

namespace tessel::kit {

std::string_view NameOf(Tone tone) {
    switch (tone) {
        case Tone::Panel:
            return "Panel";
        case Tone::Caption:
            return "Caption";
        case Tone::Accent:
            return "Accent";
        case Tone::Backdrop:
            return "Backdrop";
        case Tone::Row:
            return "Row";
        case Tone::Button:
            return "Button";
        case Tone::Disabled:
            return "Disabled";
        case Tone::Warning:
            return "Warning";
        case Tone::Surface:
            return "Surface";
        case Tone::Hint:
            return "Hint";
        case Tone::Error:
            break;
    }
    // Also the answer for a value outside the enum, matching the fallback of ColorsOf.
    return "Error";
}

platform::ui::ColorBlock ButtonColors() {
    platform::ui::ColorBlock colors;
    colors.normalColor = Style::Button;
    colors.highlightedColor = Style::ButtonHighlighted;
    colors.pressedColor = Style::ButtonPressed;
    colors.selectedColor = Style::ButtonHighlighted;
    colors.disabledColor = Style::Disabled;
    return colors;
}

float CapitalDegreesOf(TextRole role) {
    switch (role) {
        case TextRole::Title:
            return 2.2f;
        case TextRole::Body:
            return 1.5f;
        case TextRole::Label:
            return 1.25f;
        case TextRole::Small:
            break;
    }
    // Small sits exactly at the minimum, so raising the minimum enlarges it too.
    return kMinimumCapitalDegrees;
}

std::string_view NameOf(TextRole role) {
    switch (role) {
        case TextRole::Title:
            return "Title";
        case TextRole::Body:
            return "Body";
        case TextRole::Label:
            return "Label";
        case TextRole::Small:
            break;
    }
    return "Small";
}

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

// The eye is taken to face the middle of the letter, hence half the height in the arctangent and
// the doubling. The distance must be above zero.
float CapitalDegrees(float fontSize, const Reading& reading) {
    const float capitals = fontSize * reading.unitMetres * kCapitalsPerEm;
    return 2.0f * std::atan(capitals / (2.0f * reading.distanceMetres)) * kDegreesPerRadian;
}

// Small at 1 m with 0.001 m units needs capitals of 0.01745 m; divided by 0.73 and the unit that
// is 23.9, so the size is 24, which gives back about 1.004 degrees.
int32_t FontSize(TextRole role, const Reading& reading) {
    const float capitals =
        2.0f * reading.distanceMetres * std::tan(CapitalDegreesOf(role) / kDegreesPerRadian / 2);
    // A hair under the exact size still rounds down to it: floats should not add a whole unit.
    return static_cast<int32_t>(std::ceil(capitals / kCapitalsPerEm / reading.unitMetres - 1e-3f));
}

}  // namespace tessel::kit
