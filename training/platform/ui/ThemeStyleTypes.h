/*
 * Numbers the styles a component can ask of a theme and gives each number its name as text.
 * Components hold these values, and Theme::GetText and Theme::GetColor turn them into style
 * records. A zero-initialised value is NotDefined, which the restyling code takes as leaving the
 * element as it is. A new enumerator also needs an entry in its name table below and a style in
 * the theme.
 */
#pragma once

#include <cstdint>

#include "platform/text/EnumNames.h"

namespace Mindloft::Enums {

// The text styles of a theme; NotDefined is no style.
enum class TextStyleType : int32_t {
    NotDefined = 0,
    Header1 = 1,
    Header2 = 2,
    Header3 = 3,
    Body = 4,
    Caption = 5,
    CaptionLink = 6,
    Detail = 7,
    DetailSmaller = 8,
    Graph = 9,
    // Selects the theme's text_graphNumber, whose label is "Graph Numbers".
    GraphNumbers = 10,
};

// The colour styles of a theme; NotDefined is no style.
enum class ColorStyleType : int32_t {
    NotDefined = 0,
    White = 1,
    Black = 2,
    Grey = 3,
    GreyDark = 4,
    Background = 5,
    Primary = 6,
    Hover = 7,
    Pressed = 8,
    Selected = 9,
    Error = 10,
    // The highest colour number; 12 is already unknown and selects no style.
    PrimaryAlpha = 11,
};

}  // namespace Mindloft::Enums

// Written outside Mindloft::Enums because a specialisation has to stand in a namespace that
// encloses the template's own, here the global one.
template <>
struct platform::EnumNames<Mindloft::Enums::TextStyleType> {
    using T = Mindloft::Enums::TextStyleType;
    static constexpr platform::EnumEntry<T> entries[] = {{T::NotDefined, "NotDefined"},
                                                         {T::Header1, "Header1"},
                                                         {T::Header2, "Header2"},
                                                         {T::Header3, "Header3"},
                                                         {T::Body, "Body"},
                                                         {T::Caption, "Caption"},
                                                         {T::CaptionLink, "CaptionLink"},
                                                         {T::Detail, "Detail"},
                                                         {T::DetailSmaller, "DetailSmaller"},
                                                         {T::Graph, "Graph"},
                                                         {T::GraphNumbers, "GraphNumbers"}};
};

template <>
struct platform::EnumNames<Mindloft::Enums::ColorStyleType> {
    using T = Mindloft::Enums::ColorStyleType;
    static constexpr platform::EnumEntry<T> entries[] = {
        {T::NotDefined, "NotDefined"}, {T::White, "White"},
        {T::Black, "Black"},           {T::Grey, "Grey"},
        {T::GreyDark, "GreyDark"},     {T::Background, "Background"},
        {T::Primary, "Primary"},       {T::Hover, "Hover"},
        {T::Pressed, "Pressed"},       {T::Selected, "Selected"},
        {T::Error, "Error"},           {T::PrimaryAlpha, "PrimaryAlpha"}};
};
