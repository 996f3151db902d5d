#pragma once

#include <memory>
#include <vector>

#include "pet/entry/IPlayerController.h"
#include "pet/entry/PlayerData.h"
#include "pet/entry/SpawnableObjectDefinition.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

class KFEventData;

// What the room's and the phone's single-player hosts share: the template lists, the saved player
// (made on first use) and the launch pad's preview, a local object that moves with the user's head.
class SinglePlayerHost : public platform::Behaviour, public IPlayerController {
public:
    // Scene-set: the template of each kind the host creates, and of each kind's launch-pad preview.
    std::vector<SpawnableObjectDefinition> SpawnableObjects;
    std::vector<SpawnableObjectDefinition> LaunchableObjects;
    platform::Ref<platform::Entity> QueuedObject;

    tessel::PlayerData* PlayerData() override;
    // The Rabbit kind at the position; "Single Player Created Rabbit" once it is made.
    platform::Entity* MakeRabbit(const glm::vec3& spawnPosition) override;
    bool QueueObjectToLaunchpad(ObjectType type, const glm::vec3& spawnPosition) override;
    ControlContext GetControlContextFor(const platform::Component* behaviour) override;
    void ResetRabbit() override;

protected:
    // "Single Player Start", and listening for dress-up requests until the host is destroyed.
    void ReportStart();
    void OnDestroy() override;
    // Places the dress-up stand, unless this host's rules say one is already up.
    virtual void HandleDressupRequested() = 0;
    // Called with every rabbit MakeRabbit made, before it is reported.
    virtual void RabbitMade(platform::Entity& rabbit) { (void)rabbit; }

    std::unique_ptr<tessel::PlayerData> player;

private:
    void HandleDressupRequestEvent(const KFEventData& payload);
    bool listeningForDressup = false;
};

}  // namespace tessel
