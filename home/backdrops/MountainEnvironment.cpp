/*
 * Ties the fog and the snow to the time the mountains are enabled. The fog is a render setting
 * outside the backdrop's entities, so it has to be switched off by hand in OnDisable.
 */
#include "home/backdrops/MountainEnvironment.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"

namespace tessel {

void MountainEnvironment::OnEnable() {
    platform::RenderSettings::Current().fog = true;
    snowObj = platform::Ref<platform::Entity>(platform::FindEntity(kSnowName));
    ShowSnow(1.0f);
}

void MountainEnvironment::OnDisable() {
    platform::RenderSettings::Current().fog = false;
    ShowSnow(0.0f);
}

// Does nothing without a snow entity or its particle system.
void MountainEnvironment::ShowSnow(float share) {
    if (!snowObj) {
        return;
    }
    if (auto* snow = snowObj->GetComponent<platform::ParticleSystem>()) {
        snow->SetShownShare(share);
    }
}

}  // namespace tessel
