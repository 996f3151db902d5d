/*
 * Runs the single-player host with plain local objects, created and destroyed in this device's
 * world without the relay. Start begins localising through the facade before it calls ReportStart,
 * which also subscribes the host to dress-up requests.
 */
#include "pet/entry/SPQuibblyPlayer.h"

#include "pet/entry/PlayerFacade.h"
#include "pet/objects/DressupStand.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/tools/PlacementUtils.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

void SPQuibblyPlayer::Awake() {
    platform::Log::Debug("SPQuibblyPlayer awake");
}

void SPQuibblyPlayer::Start() {
    // A facade that is already set is kept, and the host still starts when none is found.
    if (!myPlayerFacade) {
        myPlayerFacade = platform::FindFirst<PlayerFacade>();
    }
    if (myPlayerFacade) {
        myPlayerFacade->StartLocalizing(false);
    }
    ReportStart();
}

platform::Entity* SPQuibblyPlayer::MakeObject(ObjectType type, const glm::vec3& position, bool) {
    std::optional<std::string> prefab = SpawnableObjectDefinition::TemplateFor(SpawnableObjects, type);
    // TemplateFor has already logged the missing kind, so null is enough for the caller.
    if (!prefab) {
        return nullptr;
    }
    return platform::Instantiate(*prefab, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void SPQuibblyPlayer::HandleDressupRequested() {
    if (platform::FindFirst<DressupStand>()) {
        platform::Log::Warning(DressupStand::kAlreadyStartedWarning);
        return;
    }
    glm::vec3 spot(0.0f);
    // The spot is used only when the search succeeds, so its zero start value never places a
    // stand.
    if (!PlacementUtils::SpotInFrontOfCameraOnFloor(1.5f, spot, 1, 3.0f)) {
        platform::Log::Error("Could not find location to place dressup stand.");
        return;
    }
    MakeObject(ObjectType::DressupStand, spot, false);
}

void SPQuibblyPlayer::RabbitMade(platform::Entity& rabbit) {
    if (auto* quibbly = rabbit.GetComponent<QuibblyRabbit>()) {
        quibbly->SetupAuthority(true);
    }
}

void SPQuibblyPlayer::DeleteObject(platform::Entity* obj) {
    if (obj) {
        platform::Destroy(obj);
    }
}

}  // namespace tessel
