/*
 * Ties one networked object to the life of this component: the owning device creates it in Start,
 * and OnDestroy removes it through the same relay client.
 */
#include "pet/entry/RabbitInstantiator.h"

#include "platform/core/Entity.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"

namespace tessel {

void RabbitInstantiator::Start() {
    auto* view = GetComponent<platform::relay::NetworkView>();
    if (!view || !view->IsMine()) {
        return;
    }
    rabbitExperience = platform::relay::RelayClient::Current().Instantiate(
        m_MurmelhopPrefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 0);
}

void RabbitInstantiator::OnDestroy() {
    platform::Entity* experience = rabbitExperience.Get();
    // Null where Start returned early, so those devices remove nothing.
    if (experience && !experience->IsDestroyPending()) {
        platform::relay::RelayClient::Current().Destroy(experience);
    }
}

}  // namespace tessel
