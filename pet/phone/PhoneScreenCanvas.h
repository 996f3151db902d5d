#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Camera;
}

namespace tessel {

// The phone's screen: a world canvas held in front of the camera that covers exactly its view, so
// the screen's controls stay where the thumbs are whichever way the phone is turned. Its height is
// always `ScreenHeightUnits`; its width follows the screen's shape, and the size change tells every
// stretched rectangle below it (the orientation layouts among them).
class PhoneScreenCanvas : public platform::Behaviour {
public:
    float ScreenHeightUnits = 1000.0f;
    // Metres in front of the eye.
    float Distance = 0.5f;

    // The metres one canvas unit covers for a camera's vertical field of view.
    static float UnitMetres(float fieldOfViewDegrees, float distance, float heightUnits);
    // Fits the canvas to the camera's view now.
    void Fit();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    platform::Camera* ViewCamera() const;
};

}  // namespace tessel
