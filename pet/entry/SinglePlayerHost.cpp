/*
 * Implements what the hosts have in common and reaches the subclass through virtual calls.
 * MakeRabbit creates through the subclass's MakeObject and then runs its RabbitMade hook, and a
 * dress-up event ends in its HandleDressupRequested. A subclass has to call ReportStart for that
 * event to arrive; OnDestroy ends the subscription.
 */
#include "pet/entry/SinglePlayerHost.h"

#include "app/rig/CameraController.h"
#include "pet/entry/EventTypes.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"
#include "toolkit/data/StatsReporter.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {

tessel::PlayerData* SinglePlayerHost::PlayerData() {
    if (!player) {
        player = std::make_unique<tessel::PlayerData>();
    }
    // The host keeps ownership, so the pointer must not be used after the host is gone.
    return player.get();
}

bool SinglePlayerHost::QueueObjectToLaunchpad(ObjectType type, const glm::vec3& spawnPosition) {
    // The old preview goes before the lookup, so a kind with no preview in the list leaves the pad
    // empty.
    if (platform::Entity* previous = QueuedObject.Get()) {
        platform::Destroy(previous);
    }
    QueuedObject = platform::Ref<platform::Entity>();
    const SpawnableObjectDefinition* preview =
        SpawnableObjectDefinition::FirstOfType(LaunchableObjects, type);
    if (preview) {
        platform::Entity* camera = CameraController::MainCameraObj();
        // Without a main camera the preview gets the identity rotation and a null parent.
        glm::quat rotation = camera ? camera->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        QueuedObject = platform::Instantiate(preview->Prefab, spawnPosition, rotation, camera);
    }
    return true;
}

ControlContext SinglePlayerHost::GetControlContextFor(const platform::Component*) {
    return ControlContext::SPControl;
}

// The new seed is stored first; each rabbit then shows it where this device controls it.
void SinglePlayerHost::ResetRabbit() {
    PlayerData()->Reset();
    for (QuibblyRabbit* rabbit : platform::FindAll<QuibblyRabbit>()) {
        rabbit->ResetRabbit();
    }
}

void SinglePlayerHost::ReportStart() {
    Kettleforge::StatsReporter::CustomEvent("Single Player Start");
    // The flag prevents a second subscription if this is called again; the start event is sent on
    // each call.
    if (!listeningForDressup) {
        Kettleforge::Events::KFEventManager::StartListening(
            EventTypes::EVT_DRESSUP_SESSION_REQUESTED,
            Kettleforge::Events::KFEventListener(this, &SinglePlayerHost::HandleDressupRequestEvent));
        listeningForDressup = true;
    }
}

void SinglePlayerHost::OnDestroy() {
    if (listeningForDressup) {
        // This listener is built from the same instance and method as the one in ReportStart; keep
        // the two in step.
        Kettleforge::Events::KFEventManager::StopListening(
            EventTypes::EVT_DRESSUP_SESSION_REQUESTED,
            Kettleforge::Events::KFEventListener(this, &SinglePlayerHost::HandleDressupRequestEvent));
        listeningForDressup = false;
    }
}

void SinglePlayerHost::HandleDressupRequestEvent(const KFEventData&) {
    HandleDressupRequested();
}

platform::Entity* SinglePlayerHost::MakeRabbit(const glm::vec3& spawnPosition) {
    platform::Entity* rabbit = MakeObject(ObjectType::Rabbit, spawnPosition, true);
    // When nothing was made, the hook and the report are both skipped and the caller gets null.
    if (rabbit) {
        RabbitMade(*rabbit);
        Kettleforge::StatsReporter::CustomEvent("Single Player Created Rabbit");
    }
    return rabbit;
}

}  // namespace tessel
