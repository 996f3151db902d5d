#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "pet/entry/IPlayerController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"

namespace tessel::pettesting {

// A player controller that remembers what it was asked: rabbits and objects are plain local
// objects at the asked position.
class TestPlayerHost : public platform::Behaviour, public IPlayerController {
public:
    static constexpr const char* kTemplate = "PetTest/TestPlayerHost";

    std::vector<glm::vec3> rabbitsAskedAt;
    std::vector<std::string> calls;
    // What GetControlContextFor answers for every object.
    ControlContext controlContext = ControlContext::SPControl;

    // What PlayerData answers; none unless a test gives one.
    tessel::PlayerData* savedPlayer = nullptr;

    tessel::PlayerData* PlayerData() override { return savedPlayer; }
    platform::Entity* MakeRabbit(const glm::vec3& spawnPosition) override {
        rabbitsAskedAt.push_back(spawnPosition);
        platform::Entity* rabbit = platform::Entity::Create("TestRabbit");
        rabbit->SetPosition(spawnPosition);
        return rabbit;
    }
    platform::Entity* MakeObject(ObjectType type, const glm::vec3&, bool) override {
        calls.push_back("MakeObject " + platform::EnumToString(type));
        return nullptr;
    }
    bool HasControlOfObject(const platform::Component*) override { return true; }
    bool QueueObjectToLaunchpad(ObjectType type, const glm::vec3&) override {
        calls.push_back("Queue " + platform::EnumToString(type));
        return true;
    }
    ControlContext GetControlContextFor(const platform::Component*) override { return controlContext; }
    void DeleteObject(platform::Entity*) override { calls.push_back("DeleteObject"); }
    void ResetRabbit() override { calls.push_back("ResetRabbit"); }

    // Registers kTemplate (once per process).
    static void RegisterTemplate();
};

}  // namespace tessel::pettesting
