#pragma once

#include <cstdint>

#include "platform/text/EnumNames.h"

namespace tessel {

// The two hand controllers; controllers are indexed by it.
enum class ControllerType : int32_t { Left = 0, Right = 1 };

// Which controllers the controller manager activates.
enum class ControllerActivationType : int32_t { Active = 0, Left = 1, Right = 2, Both = 3, None = 4 };

// Which of a button's two inputs a look-up compares: the side-independent or the side-specific one.
enum class ControllerMappingType : int32_t { Combined = 0, Individual = 1 };

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::ControllerType> {
    static constexpr platform::EnumEntry<tessel::ControllerType> entries[] = {
        {tessel::ControllerType::Left, "Left"}, {tessel::ControllerType::Right, "Right"}};
};

template <>
struct platform::EnumNames<tessel::ControllerActivationType> {
    static constexpr platform::EnumEntry<tessel::ControllerActivationType> entries[] = {
        {tessel::ControllerActivationType::Active, "Active"},
        {tessel::ControllerActivationType::Left, "Left"},
        {tessel::ControllerActivationType::Right, "Right"},
        {tessel::ControllerActivationType::Both, "Both"},
        {tessel::ControllerActivationType::None, "None"}};
};

template <>
struct platform::EnumNames<tessel::ControllerMappingType> {
    static constexpr platform::EnumEntry<tessel::ControllerMappingType> entries[] = {
        {tessel::ControllerMappingType::Combined, "Combined"},
        {tessel::ControllerMappingType::Individual, "Individual"}};
};

namespace tessel {

struct ControllerTypeHelper {
    static constexpr ControllerType GetOpposite(ControllerType type) {
        return type == ControllerType::Left ? ControllerType::Right : ControllerType::Left;
    }
};

}  // namespace tessel
