#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "pet/entry/SpawnableObjectDefinition.h"
#include "platform/text/EnumNames.h"

namespace platform {
class Component;
class Entity;
}  // namespace platform

namespace tessel {

class PlayerData;

// How a change to an experience object must be made.
enum class ControlContext : int32_t { SPControl = 0, MPControl = 1, MPNoControl = 2, Unknown = 3 };

// The local player as the experience's objects see it: it creates, owns and deletes the
// experience's objects and keeps the saved player. The play mode's host implements it.
class IPlayerController {
public:
    virtual ~IPlayerController() = default;

    // The saved player (name, look, hat).
    virtual tessel::PlayerData* PlayerData() = 0;
    // A rabbit at the position; null when none could be made.
    virtual platform::Entity* MakeRabbit(const glm::vec3& spawnPosition) = 0;
    virtual platform::Entity* MakeObject(ObjectType type, const glm::vec3& position, bool takeControl) = 0;
    // Whether this device controls the object that `behavior` sits on.
    virtual bool HasControlOfObject(const platform::Component* behavior) = 0;
    // Shows a local preview of the object waiting in the launch pad; Unknown clears it.
    virtual bool QueueObjectToLaunchpad(ObjectType type, const glm::vec3& position) = 0;
    virtual ControlContext GetControlContextFor(const platform::Component* behaviour) = 0;
    virtual void DeleteObject(platform::Entity* obj) = 0;
    // Gives the saved player a new look and has the rabbits show it.
    virtual void ResetRabbit() = 0;
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::ControlContext> {
    static constexpr platform::EnumEntry<tessel::ControlContext> entries[] = {
        {tessel::ControlContext::SPControl, "SPControl"},
        {tessel::ControlContext::MPControl, "MPControl"},
        {tessel::ControlContext::MPNoControl, "MPNoControl"},
        {tessel::ControlContext::Unknown, "Unknown"},
    };
};
