#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/ui/Selectable.h"

// The interface kit: the one palette, type scale and set of panel builders every scene uses, so that
// words stay large and in strong contrast for older eyes wherever a panel is built.
namespace tessel::kit {

// The palette. Panels are deep blue with white words; buttons and prompts are warm yellow with
// near-black words, so they stand out on the panel and over the room. Light surfaces (rows, tiles)
// carry near-black words. Every colour is opaque: a panel that lets the room show through cannot
// promise its contrast.
struct Style {
    static constexpr platform::Color PanelBackground{0.07f, 0.12f, 0.27f, 1};
    static constexpr platform::Color PanelText = platform::Color::White();
    // Secondary words on a panel: captions, hints.
    static constexpr platform::Color Caption{0.80f, 0.84f, 0.92f, 1};
    // What a panel marks: a lit choice, the fill of a bar, a title that calls attention.
    static constexpr platform::Color Accent{0.55f, 0.80f, 1.0f, 1};
    // The room-filling backdrop behind a game's panels, a shade lighter than a panel.
    static constexpr platform::Color Backdrop{0.12f, 0.14f, 0.22f, 1};
    static constexpr platform::Color Button{0.99f, 0.85f, 0.36f, 1};
    static constexpr platform::Color ButtonHighlighted{1.0f, 0.92f, 0.58f, 1};
    static constexpr platform::Color ButtonPressed{0.91f, 0.74f, 0.25f, 1};
    static constexpr platform::Color ButtonText{0.06f, 0.06f, 0.10f, 1};
    // A control that cannot be used now, and words that say so.
    static constexpr platform::Color Disabled{0.62f, 0.64f, 0.68f, 1};
    static constexpr platform::Color DisabledText{0.06f, 0.06f, 0.10f, 1};
    static constexpr platform::Color Warning{0.82f, 0.18f, 0.13f, 1};
    static constexpr platform::Color WarningText = platform::Color::White();
    // A row or list entry raised a shade off its panel, with the panel's words.
    static constexpr platform::Color Row{0.16f, 0.22f, 0.40f, 1};
    static constexpr platform::Color Surface{0.93f, 0.94f, 0.97f, 1};
    static constexpr platform::Color SurfaceText{0.08f, 0.08f, 0.12f, 1};
    // A hint in an empty field, and a message that something went wrong, on a light surface.
    static constexpr platform::Color SurfaceHint{0.36f, 0.37f, 0.42f, 1};
    static constexpr platform::Color SurfaceError{0.75f, 0.08f, 0.08f, 1};
    // The empty part of a bar or slider, and the filled part.
    static constexpr platform::Color Track{0.36f, 0.38f, 0.46f, 1};
    static constexpr platform::Color Fill{0.35f, 0.80f, 0.45f, 1};

    // Standard spacings in canvas units: between related things, between groups, a panel's margin.
    static constexpr float SpacingSmall = 10;
    static constexpr float Spacing = 20;
    static constexpr float Margin = 30;

    // Contrast every text colour keeps against every background it is drawn on (the common rule for
    // body text).
    static constexpr float MinimumContrast = 4.5f;
};

// What a text is drawn on, which decides its colour. The builders take a tone, never a colour, so
// every text they make is one of the pairs below.
enum class Tone : int32_t {
    Panel,
    Caption,
    Accent,
    Backdrop,
    Row,
    Button,
    Disabled,
    Warning,
    Surface,
    Hint,
    Error
};

struct ToneColors {
    platform::Color text;
    platform::Color background;
};

inline constexpr ToneColors ColorsOf(Tone tone) {
    switch (tone) {
        case Tone::Panel:
            return {Style::PanelText, Style::PanelBackground};
        case Tone::Caption:
            return {Style::Caption, Style::PanelBackground};
        case Tone::Accent:
            return {Style::Accent, Style::PanelBackground};
        case Tone::Backdrop:
            return {Style::PanelText, Style::Backdrop};
        case Tone::Row:
            return {Style::PanelText, Style::Row};
        case Tone::Button:
            return {Style::ButtonText, Style::Button};
        case Tone::Disabled:
            return {Style::DisabledText, Style::Disabled};
        case Tone::Warning:
            return {Style::WarningText, Style::Warning};
        case Tone::Surface:
            return {Style::SurfaceText, Style::Surface};
        case Tone::Hint:
            return {Style::SurfaceHint, Style::Surface};
        case Tone::Error:
            break;
    }
    return {Style::SurfaceError, Style::Surface};
}

inline constexpr std::array<Tone, 11> kTones = {Tone::Panel,   Tone::Caption, Tone::Accent,   Tone::Backdrop,
                                                Tone::Row,     Tone::Button,  Tone::Disabled, Tone::Warning,
                                                Tone::Surface, Tone::Hint,    Tone::Error};
std::string_view NameOf(Tone tone);

// A button's background in each of its states (the kit's buttons draw white and take these as their
// tint, so a pressed or switched-off button keeps its words readable and stays opaque).
platform::ui::ColorBlock ButtonColors();

// The type scale, as the angle the capital letters of a text make at the reader's eye. Capitals of at
// least one degree are six times the letters a reader with 20/40 sight (the acuity most older drivers
// are held to) can just make out, which leaves room for the headset's lenses and ageing eyes.
enum class TextRole : int32_t { Title, Body, Label, Small };
inline constexpr float kMinimumCapitalDegrees = 1.0f;
float CapitalDegreesOf(TextRole role);
std::string_view NameOf(TextRole role);

// Capitals of the interface's font (DejaVu Sans) are this share of its em size.
inline constexpr float kCapitalsPerEm = 0.73f;

// Where a canvas is read from: how large one canvas unit is in the room, and how far the reader's
// eyes are from it.
struct Reading {
    float unitMetres = 0.001f;
    float distanceMetres = 1.0f;
};

// A role's font size in the canvas's units: the smallest whole size whose capitals reach the role's
// angle at the reading distance.
int32_t FontSize(TextRole role, const Reading& reading);
// The angle the capitals of a font size make when read so.
float CapitalDegrees(float fontSize, const Reading& reading);

}  // namespace tessel::kit
