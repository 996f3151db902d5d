#include "platform/render/RenderSettings.h"

#include "platform/core/PerDevice.h"
#include "platform/render/Material.h"

namespace platform {

namespace {
PerDevice<RenderSettings::Values> Settings;
}

RenderSettings::Values& RenderSettings::Current() {
    return Settings.Get();
}

}  // namespace platform
