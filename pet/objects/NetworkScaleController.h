#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "pet/entry/IPlayerController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace tessel {

class PlayerFacade;

// Changes an experience object's size smoothly and tells the asker when the change is done. How a
// request is carried out follows the local player's control context for the object: in single
// player the asking device tweens its own copy; in LAN multiplayer the synchronised target scale
// carries the change to every copy.
class NetworkScaleController : public platform::Behaviour {
public:
    using ScaleRequestCompleteCallback = std::function<void(NetworkScaleController*)>;

    glm::vec3 targetScale{1.0f, 1.0f, 1.0f};
    // Scale units per second.
    float scaleChangePerSecond = 1.0f;
    // The running scale tween, or an empty handle.
    platform::Tween currentScaleOperation;
    ScaleRequestCompleteCallback scaleRequestCompleteCallback;

    bool RequestChangeScale(float newScale, ScaleRequestCompleteCallback callback = {});
    bool RequestChangeScale(const glm::vec3& newScale, ScaleRequestCompleteCallback callback = {});
    // The LAN mode's request to the host.
    void CmdChangeScale(const glm::vec3& newScale);
    // The LAN mode's handler of a changed synchronised target.
    void OnTargetScaleSyncVarUpdated(const glm::vec3& newScale);

protected:
    void Start() override;

private:
    ControlContext ControlContextForThis();
    void ChangeScale(const glm::vec3& newScale);
    void ScaleChangeCompleted();

    platform::Ref<PlayerFacade> myPlayerFacade;
};

}  // namespace tessel
