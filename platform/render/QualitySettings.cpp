/*
 * Keeps quality values per device; callers get a reference they can change.
 */
#include "platform/render/QualitySettings.h"

#include "platform/core/PerDevice.h"

namespace platform {

namespace {
PerDevice<QualitySettings::Values> Settings;
}

QualitySettings::Values& QualitySettings::Current() {
    return Settings.Get();
}

}  // namespace platform
