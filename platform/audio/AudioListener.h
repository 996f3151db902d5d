#pragma once

#include "platform/core/Component.h"

namespace platform {

// The ears of the scene (usually on the main camera) and the current device's master volume and
// pause switch.
class AudioListener : public Component {
public:
    static float Volume();
    static void SetVolume(float volume);  // 0..1
    static bool Paused();
    static void SetPaused(bool paused);
};

}  // namespace platform
