#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// The settings panel's controls: the avatar shown at a teleport target, the teleport arc's drawing,
// the eye-texture resolution scale and the multisample anti-aliasing level. Nothing is stored: every
// start begins with the scene's settings.
class SettingsController : public platform::Behaviour {
public:
    // The last choices (nothing else reads them).
    static inline platform::PerDevice<bool> TeleportationAvatarsOn{true};
    static inline platform::PerDevice<bool> BezierOn{true};

    platform::Ref<platform::Entity> m_TeleporterAvatar;
    // The object whose renderer draws the teleport arc.
    platform::Ref<platform::Entity> m_Bezier;

    void SetTeleportationAvatars(bool on);
    void SetBezier(bool on);
    void SetSuperSampling(float scale);
    void SetAntialiasing(int32_t samples);
};

}  // namespace tessel
