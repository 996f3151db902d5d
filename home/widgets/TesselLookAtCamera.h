#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

class CameraController;

// Turns its object about the vertical to face away from the camera, as a world canvas is read; it
// keeps looking for the camera controller until one is there.
class TesselLookAtCamera : public platform::Behaviour {
protected:
    void Start() override;
    void Update() override;

private:
    platform::Ref<CameraController> m_Camera;
};

}  // namespace tessel
