/*
 * Builds pulse patterns as haptics samples and plays them on one hand, with one manager kept per
 * device.
 */
#include "training/platform/rig/ControllerVibrationManager.h"

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"

namespace tessel {
namespace {

constexpr int32_t kLeftTouch = 1;
constexpr int32_t kRightTouch = 2;

}  // namespace

void ControllerVibrationManager::Start() {
    // The first manager to start takes the slot; one that starts later and finds another there
    // destroys itself.
    if (!singleton->Get()) {
        singleton = platform::Ref<ControllerVibrationManager>(this);
        return;
    }
    if (singleton->Get() != this) {
        platform::Destroy(this);
    }
}

void ControllerVibrationManager::TriggerVibration(int32_t iterations, int32_t frequency, int32_t strength,
                                                  int32_t controller) {
    // A step of 0 would keep the loop below at sample 0 forever, and a negative one would become a
    // huge size_t.
    if (frequency < 1) {
        platform::Log::Warning("Vibration frequency " + std::to_string(frequency) +
                               " is below 1; nothing is played");
        return;
    }
    if (controller != kLeftTouch && controller != kRightTouch) {
        return;
    }
    // A negative count is taken as 0 and gives an empty clip, which is still sent.
    std::vector<uint8_t> samples(static_cast<size_t>(std::max(iterations, 0)), 0);
    for (size_t i = 0; i < samples.size(); i += static_cast<size_t>(frequency)) {
        // Only the low byte is kept, so a strength of 255 stays 255 while 256 wraps to 0.
        samples[i] = static_cast<uint8_t>(strength & 0xFF);
    }
    platform::HeadsetRuntime::Of(*GetDevice())
        .PlayHapticsClip(std::move(samples), controller == kRightTouch ? platform::Handedness::Right
                                                                       : platform::Handedness::Left);
}

}  // namespace tessel
