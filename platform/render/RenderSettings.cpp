/*
 * Keeps one set of scene render settings for each device and returns the current device's.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/PerDevice.h"
#include "platform/render/Material.h"

namespace platform {

namespace {
PerDevice<RenderSettings::Values> CurrentValues;
}

RenderSettings::Values& RenderSettings::Current() {
    return CurrentValues.Get();
}

}  // namespace platform
