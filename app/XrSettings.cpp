/*
 * Applies render scale and foveation to the headset's display at wake, so changing a scale field
 * afterwards has no effect by itself. Both components write the same two display values; if both
 * wake, the later one wins.
 */
#include "app/XrSettings.h"

#include "platform/headset/HeadsetRuntime.h"

namespace tessel {

void XrSettings::Awake() {
    auto& display = platform::HeadsetRuntime::Current().GetDisplay();
    display.eyeTextureScale = m_RenderScale;
    display.foveation = platform::FoveationLevel::Medium;
}

void TesselXRSettings::Awake() {
    auto& headset = platform::HeadsetRuntime::Current();
    auto& display = headset.GetDisplay();
    if (headset.HeadsetType() == 9) {
        display.eyeTextureScale = renderScaleQuest2;
        display.foveation = platform::FoveationLevel::Off;
    } else {
        display.eyeTextureScale = renderScale;
        display.foveation = platform::FoveationLevel::Medium;
    }
}

}  // namespace tessel
