/*
 * Small behaviours attached to scene objects, independent of one another. DestroyWithDelay acts
 * once at start, DestroyBlocker reacts to changes among its object's children, and Exit and
 * FaceCamera check their condition on each update.
 */
#include "app/utilities/SceneUtilities.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/Device.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"

namespace tessel {

void DestroyWithDelay::Start() {
    platform::Destroy(entity(), m_Delay);
}

void DestroyBlocker::Awake() {
    // The callback captures this, so the token is kept for OnDestroy to remove it by.
    m_Listener = entity()->OnChildrenChanged.Add([this] { OnChildrenChanged(); }, this);
}

void DestroyBlocker::OnDestroy() {
    entity()->OnChildrenChanged.Remove(m_Listener);
}

void DestroyBlocker::OnChildrenChanged() {
    if (entity()->ChildCount() == 0) {
        return;
    }
    platform::Entity* last = entity()->GetChild(entity()->ChildCount() - 1);
    std::string name = last->Name();
    // Lower-casing a copy makes the match ignore case; tolower needs the unsigned char, as a
    // negative value is undefined.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.find("blocker") != std::string::npos) {
        platform::DestroyImmediate(last);
    }
}

void Exit::Update() {
    if (platform::HeadsetRuntime::Current().GetKey(platform::KeyCode::Escape)) {
        platform::Device::Current()->Quit();
    }
}

void FaceCamera::Update() {
    platform::Camera* camera = platform::Camera::Main();
    if (!camera) {
        return;
    }
    glm::vec3 forward = camera->entity()->Forward();
    forward.y = 0;
    // The squared length is compared, so this refuses headings shorter than 1e-6, which normalize
    // could turn into NaN.
    if (glm::dot(forward, forward) < 1e-12f) {
        return;  // looking straight up or down: no heading to follow
    }
    entity()->SetRotation(platform::math::LookRotation(glm::normalize(forward), glm::vec3(0, 1, 0)));
}

}  // namespace tessel
