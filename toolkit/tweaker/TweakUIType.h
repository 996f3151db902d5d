#pragma once

#include <cstdint>

#include "platform/text/EnumNames.h"

namespace Kettleforge::Tweaker {

// The kind of widget a tweakable field gets, and the templates of the containers around widgets.
enum class TweakUIType : int32_t {
    None = 0,            // no widget: skipped, or a nested tweakable object whose own fields get widgets
    Dropdown = 1,        // a choice among fixed values: enumerations, booleans, fields with a choice list
    Slider = 2,          // a number between a minimum and a maximum
    DoubleSlider = 3,    // a MinMaxFloatPair edited with two handles inside a range
    DoubleDropdown = 4,  // declared only: no field is given it
    TextInput = 5,       // free text for an integer, a float or a string
    Group = 6,           // the template of a group container
    Page = 7,            // the template of a page
    CallbackButton = 8,  // a button that runs the field's TweakableCallback
    FloatInputWithCallbackButton = 9,  // a number input and a button that runs a TweakableCallbackFloat
};

}  // namespace Kettleforge::Tweaker

template <>
struct platform::EnumNames<Kettleforge::Tweaker::TweakUIType> {
    using T = Kettleforge::Tweaker::TweakUIType;
    static constexpr platform::EnumEntry<T> entries[] = {
        {T::None, "None"},
        {T::Dropdown, "Dropdown"},
        {T::Slider, "Slider"},
        {T::DoubleSlider, "DoubleSlider"},
        {T::DoubleDropdown, "DoubleDropdown"},
        {T::TextInput, "TextInput"},
        {T::Group, "Group"},
        {T::Page, "Page"},
        {T::CallbackButton, "CallbackButton"},
        {T::FloatInputWithCallbackButton, "FloatInputWithCallbackButton"}};
};
