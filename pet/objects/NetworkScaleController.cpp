#include "pet/objects/NetworkScaleController.h"

#include <glm/geometric.hpp>

#include "pet/entry/PlayerFacade.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace tessel {
namespace {

// Added to every scaling so that a request to the current scale still completes on a later frame.
constexpr float kMinimumScaleSeconds = 0.05f;

}  // namespace

void NetworkScaleController::Start() {
    entity()->SetLocalScale(targetScale);
}

bool NetworkScaleController::RequestChangeScale(float newScale, ScaleRequestCompleteCallback callback) {
    return RequestChangeScale(glm::vec3(newScale), std::move(callback));
}

bool NetworkScaleController::RequestChangeScale(const glm::vec3& newScale,
                                                ScaleRequestCompleteCallback callback) {
    const ControlContext context = ControlContextForThis();
    scaleRequestCompleteCallback = std::move(callback);
    switch (context) {
        case ControlContext::SPControl:
            ChangeScale(newScale);
            return true;
        case ControlContext::MPControl:
            targetScale = newScale;
            return true;
        case ControlContext::MPNoControl:
        case ControlContext::Unknown:
            break;
    }
    return false;
}

void NetworkScaleController::CmdChangeScale(const glm::vec3& newScale) {
    targetScale = newScale;
}

void NetworkScaleController::OnTargetScaleSyncVarUpdated(const glm::vec3& newScale) {
    ChangeScale(newScale);
}

// Without a facade or a local player nobody can say who controls the object: that is Unknown.
ControlContext NetworkScaleController::ControlContextForThis() {
    if (!myPlayerFacade) {
        myPlayerFacade = platform::FindFirst<PlayerFacade>();
    }
    IPlayerController* player = myPlayerFacade ? myPlayerFacade->LocalPlayer() : nullptr;
    return player ? player->GetControlContextFor(this) : ControlContext::Unknown;
}

void NetworkScaleController::ChangeScale(const glm::vec3& newScale) {
    targetScale = newScale;
    if (currentScaleOperation.IsActive()) {
        currentScaleOperation.Kill();
    }
    const float distance = glm::length(entity()->LocalScale() - newScale);
    const float duration = distance / scaleChangePerSecond + kMinimumScaleSeconds;
    currentScaleOperation = platform::Tweens::Scale(entity(), newScale, duration);
    // Its own target, not the object's: a cancel of the object's tweens (a look at the player, an
    // interruptible delayed call) must not swallow the scaling and the callback the asker waits for.
    currentScaleOperation.SetTarget(static_cast<const platform::Object*>(this));
    platform::Ref<NetworkScaleController> self(this);
    currentScaleOperation.OnComplete([self] {
        if (self) {
            self->ScaleChangeCompleted();
        }
    });
}

void NetworkScaleController::ScaleChangeCompleted() {
    currentScaleOperation = platform::Tween();
    if (scaleRequestCompleteCallback) {
        // A copy: the callback may ask for the next scaling, which replaces the stored one.
        ScaleRequestCompleteCallback callback = scaleRequestCompleteCallback;
        callback(this);
    }
}

}  // namespace tessel
