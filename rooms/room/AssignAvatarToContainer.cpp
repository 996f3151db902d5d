/*
 * Each frame, a container owned by someone else looks up its owner's avatar by actor number and
 * retries until the avatar exists, while the owner's own copy returns early and keeps the
 * component.
 */
#include "rooms/room/AssignAvatarToContainer.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/relay/NetworkView.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace tessel {

void AssignAvatarToContainer::Update() {
    auto* view = GetComponent<platform::relay::NetworkView>();
    if (!view || view->IsMine()) {
        return;
    }
    if (!m_Avatar) {
        MultiplayerPhotonOculusController* rooms = MultiplayerPhotonOculusController::Instance();
        if (!rooms) {
            return;
        }
        auto found = rooms->m_PlayerAvatars.find(view->OwnerActor());
        if (found == rooms->m_PlayerAvatars.end() || !found->second) {
            return;
        }
        m_Avatar = found->second;
    }
    if (!_Assigned) {
        platform::Log::Info("Assigned to container");
        m_Avatar->SetParent(entity());
        // Keeps a further Update from parenting again should one run before the removal takes
        // effect.
        _Assigned = true;
        platform::Destroy(this);
    }
}

}  // namespace tessel
