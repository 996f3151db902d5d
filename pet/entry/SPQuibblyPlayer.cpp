#include "pet/entry/SPQuibblyPlayer.h"

#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

void SPQuibblyPlayer::Awake() {
    platform::Log::Debug("SPQuibblyPlayer awake");
}

void SPQuibblyPlayer::Start() {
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
    if (!prefab) {
        return nullptr;
    }
    return platform::Instantiate(*prefab, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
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
