#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/EnumNames.h"

namespace tessel {

// One kind of object the pet experience creates, with the template it is made from. Every device
// registers the same templates under the same names, so a networked object made from one appears
// as the same thing everywhere.
struct SpawnableObjectDefinition {
    enum class ObjectType : int32_t {
        Rabbit = 0,
        Carrot = 1,
        Hole = 2,
        FetchToy = 3,
        MagicFood = 4,
        DressupStand = 5,
        LocationMarker = 6,
        // No object: the empty launch pad.
        Unknown = 255,
    };

    ObjectType Type = ObjectType::Unknown;
    // The name of the object template.
    std::string Prefab;

    // The first definition of the kind in list order, or null.
    static const SpawnableObjectDefinition* FirstOfType(
        const std::vector<SpawnableObjectDefinition>& definitions, ObjectType type);
    // The template a host creates for the kind: the first definition's. Without one it logs the
    // error "No prefab in set for type: " + the kind's name and gives nothing.
    static std::optional<std::string> TemplateFor(const std::vector<SpawnableObjectDefinition>& definitions,
                                                  ObjectType type);
};

using ObjectType = SpawnableObjectDefinition::ObjectType;

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::ObjectType> {
    static constexpr platform::EnumEntry<tessel::ObjectType> entries[] = {
        {tessel::ObjectType::Rabbit, "Rabbit"},
        {tessel::ObjectType::Carrot, "Carrot"},
        {tessel::ObjectType::Hole, "Hole"},
        {tessel::ObjectType::FetchToy, "FetchToy"},
        {tessel::ObjectType::MagicFood, "MagicFood"},
        {tessel::ObjectType::DressupStand, "DressupStand"},
        {tessel::ObjectType::LocationMarker, "LocationMarker"},
        {tessel::ObjectType::Unknown, "Unknown"},
    };
};
