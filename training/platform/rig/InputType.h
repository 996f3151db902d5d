/*
 * Names the inputs that triggers, buttons and sticks can raise and gives each one its text form.
 * The enum and the name table hold the same sixteen values in the same order, so a new input has
 * to be added to both.
 */
#pragma once

#include <cstdint>

#include "platform/text/EnumNames.h"

namespace tessel {

// The input a controller button stands for: side-independent ("TriggerIndex") or one side's
// ("TriggerIndexLeft").
enum class InputType : int32_t {
    // Groups run neutral, left, right, so TriggerHand is 3, its left 4 and its right 5. ButtonMenu
    // has no sides, which puts Input2d at 13. The numbers are written out, so inserting a line
    // does not shift the others.
    TriggerIndex = 0,
    TriggerIndexLeft = 1,
    TriggerIndexRight = 2,
    TriggerHand = 3,
    TriggerHandLeft = 4,
    TriggerHandRight = 5,
    ButtonOne = 6,
    ButtonOneLeft = 7,
    ButtonOneRight = 8,
    ButtonTwo = 9,
    ButtonTwoLeft = 10,
    ButtonTwoRight = 11,
    ButtonMenu = 12,
    Input2d = 13,
    Input2dLeft = 14,
    Input2dRight = 15,
};

}  // namespace tessel

// The specialisation must be seen before the first use of the names for InputType, so it stays in
// the header of the enum.
template <>
struct platform::EnumNames<tessel::InputType> {
    static constexpr platform::EnumEntry<tessel::InputType> entries[] = {
        {tessel::InputType::TriggerIndex, "TriggerIndex"},
        {tessel::InputType::TriggerIndexLeft, "TriggerIndexLeft"},
        {tessel::InputType::TriggerIndexRight, "TriggerIndexRight"},
        {tessel::InputType::TriggerHand, "TriggerHand"},
        {tessel::InputType::TriggerHandLeft, "TriggerHandLeft"},
        {tessel::InputType::TriggerHandRight, "TriggerHandRight"},
        {tessel::InputType::ButtonOne, "ButtonOne"},
        {tessel::InputType::ButtonOneLeft, "ButtonOneLeft"},
        {tessel::InputType::ButtonOneRight, "ButtonOneRight"},
        {tessel::InputType::ButtonTwo, "ButtonTwo"},
        {tessel::InputType::ButtonTwoLeft, "ButtonTwoLeft"},
        {tessel::InputType::ButtonTwoRight, "ButtonTwoRight"},
        {tessel::InputType::ButtonMenu, "ButtonMenu"},
        {tessel::InputType::Input2d, "Input2d"},
        {tessel::InputType::Input2dLeft, "Input2dLeft"},
        {tessel::InputType::Input2dRight, "Input2dRight"}};
};
