/*
 * Polls both hand triggers each frame and blanks the text while either reads above zero, so the
 * lightest squeeze counts; an unset text is skipped.
 */
#include "home/intro/GripPressed.h"

#include "platform/headset/HeadsetRuntime.h"
#include "platform/ui/Text.h"

namespace tessel {

void GripPressed::Update() {
    const platform::HeadsetRuntime& headset = platform::HeadsetRuntime::Current();
    const bool squeezed = headset.Get(platform::Axis1D::PrimaryHandTrigger) > 0.0f ||
                          headset.Get(platform::Axis1D::SecondaryHandTrigger) > 0.0f;
    if (squeezed && instructionText) {
        instructionText->SetText("");
    }
}

}  // namespace tessel
