/*
 * Raises the headset's refresh rate when the component starts, and offers a colour-scale fade.
 * Both are routines that step once a frame and write to the current headset runtime's display.
 * Start launches only the rate change; a fade runs only when a caller starts it.
 */
#include "training/platform/rig/DeviceController.h"

#include <algorithm>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/math/Rounding.h"
#include "platform/text/NumberFormat.h"

namespace tessel {
namespace {

void SetColorScale(const glm::vec4& scale) {
    platform::HeadsetRuntime::Display& display = platform::HeadsetRuntime::Current().GetDisplay();
    display.colorScale = scale;
    display.colorOffset = glm::vec4(0.0f);
}

}  // namespace

void DeviceController::Start() {
    if (platform::HeadsetRuntime::Current().GetIdentity().headsetPresent) {
        StartRoutine(RaiseRefreshRate());
    }
}

platform::Routine DeviceController::RaiseRefreshRate() {
    platform::HeadsetRuntime& headset = platform::HeadsetRuntime::Current();
    // The list may still be empty at start; without this wait the current rate would be chosen at
    // once.
    while (headset.GetDisplay().refreshRates.empty()) {
        co_await platform::NextFrame();
    }
    const float current = headset.GetDisplay().refreshRate;
    platform::Log::Info("===========================> Old display frequency: " +
                        platform::text::FormatNumber(current));
    // Starting from the current rate means it is never lowered: 120 with 72 and 90 on offer stays
    // 120.
    float chosen = current;
    for (float offered : headset.GetDisplay().refreshRates) {
        chosen = std::max(chosen, offered);
    }
    platform::Log::Info("===========================> Setting new display frequency: " +
                        platform::text::FormatNumber(chosen));
    headset.SetRefreshRate(chosen);
    // Halves go to the even side: 72.5 gives a target of 72, while the display is asked for 72.5.
    platform::Device::Current()->Application().targetFrameRate = platform::math::RoundToEvenInt(chosen);
    co_await platform::NextFrame();
}

platform::Routine DeviceController::OVRFade(double startTime, float duration, glm::vec4 startScale,
                                            glm::vec4 endScale) {
    while (platform::Time::Now() < startTime + duration) {
        // Before startTime the quotient is negative and clamps to 0, which holds the start scale.
        const float fraction =
            std::clamp(static_cast<float>((platform::Time::Now() - startTime) / duration), 0.0f, 1.0f);
        SetColorScale(glm::mix(startScale, endScale, fraction));
        co_await platform::NextFrame();
    }
    // Inside the loop the time is still short of the end, so the exact end scale is set here.
    SetColorScale(endScale);
    co_await platform::NextFrame();
}

}  // namespace tessel
