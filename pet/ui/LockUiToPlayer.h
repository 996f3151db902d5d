#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// Keeps its panel `dist` metres ahead of the eye on the flattened gaze, turned to the user, and
// hides the panel while a VR video plays. The check runs from the device's frame rather than from
// the panel, so the panel comes back as soon as the video stops.
class LockUiToPlayer : public platform::Behaviour {
public:
    // Metres from the eye.
    float dist = 2.0f;
    // The main camera's object, taken when the component starts.
    platform::Ref<platform::Entity> avatar;

    // Puts `panel` at the eye plus `distance` times the gaze with its vertical part removed (not
    // re-normalised, so the panel comes nearer as the user looks up or down), facing the user by
    // heading only. Nothing without an eye.
    static void PlaceAhead(platform::Entity* panel, const platform::Entity* eye, float distance);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FollowAndShow();

    int m_FrameHook = 0;
};

}  // namespace tessel
