#pragma once

#include <cstdint>

#include "app/position/UserPosition.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class AudioSource;
}

namespace tessel {

// A backdrop's ambient sound, as loud as where the user stands calls for: softer at the important
// places, louder outside, silent while immersed in a video or photo.
class GenericEnvironmentAmbienceBehaviour : public platform::Behaviour {
public:
    static constexpr float kFadeSeconds = 1.0f;

    // Scene-set.
    platform::Ref<platform::AudioSource> ambience;

    void OnPositionChanged(Position::UserPosition position, int32_t seat);
    // The loudness of the ambience at a place of that kind.
    static float VolumeFor(Position::PositionState state);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Tween m_VolumeFade;
};

}  // namespace tessel
