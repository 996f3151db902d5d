#pragma once

#include "app/SceneSingleton.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

class CameraController;

// The arrow of the controls tutorial that shows which way to turn: it stays with the user at eye
// height and, while there is an object of interest, points at it about the vertical axis.
class TurnIndicatorController : public SceneSingleton<TurnIndicatorController> {
public:
    platform::Ref<platform::Entity> _ObjectOfInterest;

    void SetupTurnIndicator(platform::Entity* objectOfInterest);

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Ref<CameraController> m_CameraController;
};

}  // namespace tessel
