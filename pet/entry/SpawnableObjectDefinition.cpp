/*
 * Finds an object kind in a list by a linear scan; TemplateFor turns a miss in FirstOfType into a
 * logged error and an empty optional.
 */
#include "pet/entry/SpawnableObjectDefinition.h"

#include "platform/log/Log.h"

namespace tessel {

const SpawnableObjectDefinition* SpawnableObjectDefinition::FirstOfType(
    const std::vector<SpawnableObjectDefinition>& definitions, ObjectType type) {
    for (const SpawnableObjectDefinition& definition : definitions) {
        if (definition.Type == type) {
            // Points into the caller's vector, so it must not be kept past a change to that
            // vector.
            return &definition;
        }
    }
    return nullptr;
}

std::optional<std::string> SpawnableObjectDefinition::TemplateFor(
    const std::vector<SpawnableObjectDefinition>& definitions, ObjectType type) {
    if (const SpawnableObjectDefinition* definition = FirstOfType(definitions, type)) {
        return definition->Prefab;
    }
    platform::Log::Error("No prefab in set for type: " + platform::EnumToString(type));
    return std::nullopt;
}

}  // namespace tessel
