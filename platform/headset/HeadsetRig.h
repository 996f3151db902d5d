#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {

class Entity;

// The camera rig of a headset: a root entity whose "TrackingSpace" child holds the anchors the
// runtime moves every frame: "CenterEyeAnchor" (the head), "LeftEyeAnchor", "RightEyeAnchor",
// "TrackerAnchor", "LeftHandAnchor" and "RightHandAnchor" with "LeftControllerAnchor" and
// "RightControllerAnchor" below them. An untracked hand anchor sits at exactly (0, 0, 0).
class HeadsetRig : public Component {
public:
    // Builds a rig with all its anchors (and a camera on the centre eye).
    static Entity* Create(const std::string& name = "CameraRig", Entity* parent = nullptr);

    Entity* TrackingSpace() const;
    Entity* CenterEyeAnchor() const;
    Entity* LeftHandAnchor() const;
    Entity* RightHandAnchor() const;
    Entity* Anchor(const std::string& path) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace platform
