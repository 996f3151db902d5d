#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace tessel {

class CanvasRaycaster;
class PointerCrosshair;
class PointerLine;

// A controller's pointer visual: the line and the crosshair follow wherever a canvas reports the ray
// hitting it. Every pointer hears every canvas; only the shown one is seen.
class ControllerPointer : public platform::Behaviour {
public:
    platform::Ref<PointerCrosshair> _crosshair;
    platform::Ref<PointerLine> _line;

    void Enable(bool enable);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnHitDetected(CanvasRaycaster* raycaster, platform::Camera* camera, glm::vec3 position);
    void OnHitLost(CanvasRaycaster* raycaster, platform::Camera* camera);
};

}  // namespace tessel
