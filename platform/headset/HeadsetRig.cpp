/*
 * Builds the entity tree of a headset rig and registers the rig with its device's HeadsetRuntime,
 * which then moves the anchors. Anchors are found by name path on each call, so the names given in
 * Create and the paths in the getters must stay in step.
 */
#include "platform/headset/HeadsetRig.h"

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/render/Camera.h"

namespace platform {

Entity* HeadsetRig::Create(const std::string& name, Entity* parent) {
    Entity* root = Entity::Create(name, parent);
    Entity* space = Entity::Create("TrackingSpace", root);
    Entity* eye = Entity::Create("CenterEyeAnchor", space);
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    Entity::Create("LeftEyeAnchor", space);
    Entity::Create("RightEyeAnchor", space);
    Entity::Create("TrackerAnchor", space);
    Entity* left = Entity::Create("LeftHandAnchor", space);
    Entity::Create("LeftControllerAnchor", left);
    Entity* right = Entity::Create("RightHandAnchor", space);
    Entity::Create("RightControllerAnchor", right);
    // Added last, so the anchors already exist when Awake registers the rig and AddRig places
    // them.
    root->AddComponent<HeadsetRig>();
    return root;
}

// The path starts below the rig's own entity and separates levels with a slash.
Entity* HeadsetRig::Anchor(const std::string& path) const {
    return entity()->FindChild(path);
}
// The paths are made once: the runtime looks the anchors up every frame.
Entity* HeadsetRig::TrackingSpace() const {
    static const std::string kPath = "TrackingSpace";
    return Anchor(kPath);
}
Entity* HeadsetRig::CenterEyeAnchor() const {
    static const std::string kPath = "TrackingSpace/CenterEyeAnchor";
    return Anchor(kPath);
}
Entity* HeadsetRig::LeftHandAnchor() const {
    static const std::string kPath = "TrackingSpace/LeftHandAnchor";
    return Anchor(kPath);
}
Entity* HeadsetRig::RightHandAnchor() const {
    static const std::string kPath = "TrackingSpace/RightHandAnchor";
    return Anchor(kPath);
}

void HeadsetRig::Awake() {
    // A rig without a device is not registered, so the runtime does not move it.
    if (Device* device = GetDevice()) {
        HeadsetRuntime::Of(*device).AddRig(this);
    }
}

void HeadsetRig::OnDestroy() {
    if (Device* device = GetDevice()) {
        HeadsetRuntime::Of(*device).RemoveRig(this);
    }
}

}  // namespace platform
