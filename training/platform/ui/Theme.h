/*
 * Holds the data of one visual theme: text styles, colour styles and the per-state colour choice
 * of a selectable element. A theme is built from JSON text and then read through its accessors, or
 * by style number through GetText and GetColor. Components store only style numbers and look the
 * style up again at each restyle, so a theme switch needs no change to them. The accessors give
 * out references into the theme object, so a caller keeps the theme alive while using them.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/math/Color.h"
#include "platform/ui/Text.h"
#include "training/platform/ui/ThemeStyleTypes.h"

namespace Mindloft::UI {

// A font (by name, none for the text's own), its style and size.
struct TextStyle {
    // A display label such as "Header 1", not the name of the font; the enumerator for the same
    // style is spelled Header1.
    std::string name;
    // Without a value ApplyText leaves the font the text already has, yet still sets size and font
    // style.
    std::optional<std::string> font;
    platform::ui::FontStyle fontStyle = platform::ui::FontStyle::Normal;
    // Applied even when font is empty; a style built from a name alone prints as "No Font;0;".
    int32_t size = 0;
    bool _isFoldout = false;

    TextStyle() = default;
    explicit TextStyle(std::string entryName) : name(std::move(entryName)) {}

    const std::optional<std::string>& Font() const { return font; }
    platform::ui::FontStyle FontStyle() const { return fontStyle; }
    int32_t Size() const { return size; }
    // "<font>;<size>;" ("No Font" without a font).
    std::string ToString() const;
};

struct ColorStyle {
    std::string name;
    // All four channels start at 0, which is fully transparent black until a theme fills the
    // colour in.
    platform::Color color{0.0f, 0.0f, 0.0f, 0.0f};

    ColorStyle() = default;
    explicit ColorStyle(std::string entryName) : name(std::move(entryName)) {}

    const platform::Color& Color() const { return color; }
};

// The colour styles of a selectable's five tint colours; NotDefined keeps the selectable's own.
struct ThemedColorBlock {
    // Each state is chosen on its own: with only _colorHover set, ApplyColors replaces the
    // highlighted colour and leaves the other four as the selectable has them.
    Enums::ColorStyleType _colorDefault = Enums::ColorStyleType::NotDefined;
    Enums::ColorStyleType _colorHover = Enums::ColorStyleType::NotDefined;
    Enums::ColorStyleType _colorPressed = Enums::ColorStyleType::NotDefined;
    Enums::ColorStyleType _colorSelected = Enums::ColorStyleType::NotDefined;
    Enums::ColorStyleType _colorDisabled = Enums::ColorStyleType::NotDefined;

    Enums::ColorStyleType Default() const { return _colorDefault; }
    Enums::ColorStyleType Hover() const { return _colorHover; }
    Enums::ColorStyleType Pressed() const { return _colorPressed; }
    Enums::ColorStyleType Selected() const { return _colorSelected; }
    Enums::ColorStyleType Disabled() const { return _colorDisabled; }
};

// A named set of ten text styles and eleven colour styles, loaded from the resources.
class Theme {
public:
    // For a theme loaded from "Themes/zh" this is "zh", the part after the last slash.
    std::string assetName;

    TextStyle text_header1{"Header 1"};
    TextStyle text_header2{"Header 2"};
    TextStyle text_header3{"Header 3"};
    TextStyle text_body{"Body"};
    TextStyle text_caption{"Caption"};
    TextStyle text_captionLink{"Caption Link"};
    TextStyle text_detail{"Detail"};
    TextStyle text_detailSmaller{"Detail Smaller"};
    TextStyle text_graph{"Graph"};
    TextStyle text_graphNumber{"Graph Numbers"};
    ColorStyle color_white{"White"};
    ColorStyle color_black{"Black"};
    ColorStyle color_grey{"Grey"};
    ColorStyle color_greyDark{"Dark Grey"};
    ColorStyle color_background{"Background"};
    ColorStyle color_primary{"Primary"};
    // Declared seventh here while ColorStyleType::PrimaryAlpha is 11, and Hover, eighth here, is
    // 7; so a style number must not be used as a position among these fields.
    ColorStyle color_primary_alpha{"Primary Alpha"};
    ColorStyle color_hover{"Hover"};
    ColorStyle color_pressed{"Pressed"};
    ColorStyle color_selected{"Selected"};
    ColorStyle color_error{"Error"};

    const TextStyle& TextHeader1() const { return text_header1; }
    const TextStyle& TextHeader2() const { return text_header2; }
    const TextStyle& TextHeader3() const { return text_header3; }
    const TextStyle& TextBody() const { return text_body; }
    const TextStyle& TextCaption() const { return text_caption; }
    const TextStyle& TextCaptionLink() const { return text_captionLink; }
    const TextStyle& TextDetail() const { return text_detail; }
    const TextStyle& TextDetailSmaller() const { return text_detailSmaller; }
    const TextStyle& TextGraph() const { return text_graph; }
    const TextStyle& TextGraphNumber() const { return text_graphNumber; }
    const ColorStyle& ColorWhite() const { return color_white; }
    const ColorStyle& ColorBlack() const { return color_black; }
    const ColorStyle& ColorGrey() const { return color_grey; }
    const ColorStyle& ColorGreyDark() const { return color_greyDark; }
    const ColorStyle& ColorBackground() const { return color_background; }
    const ColorStyle& ColorPrimary() const { return color_primary; }
    const ColorStyle& ColorPrimaryAlpha() const { return color_primary_alpha; }
    const ColorStyle& ColorHover() const { return color_hover; }
    const ColorStyle& ColorPressed() const { return color_pressed; }
    const ColorStyle& ColorSelected() const { return color_selected; }
    const ColorStyle& ColorError() const { return color_error; }

    // The style a type selects; none for NotDefined and unknown values.
    const TextStyle* GetText(Enums::TextStyleType type) const;
    // The result points at the theme's own member, so it is valid only as long as the theme is.
    const ColorStyle* GetColor(Enums::ColorStyleType type) const;

    const std::string& ToString() const { return assetName; }

    // A theme from its JSON text (see assets/Themes): none when the text is not a JSON object.
    static std::shared_ptr<Theme> FromJsonText(const std::string& name, const std::string& text);
};

}  // namespace Mindloft::UI
