/*
 * Formats a camera description as labelled text lines for diagnostics.
 */
#include "training/platform/CameraExtensions.h"

#include "platform/text/NumberFormat.h"

namespace tessel {

std::string CameraExtensions::Print(const CameraDescription& camera) {
    std::string out;
    out += std::string("Enabled: ") + (camera.enabled ? "True" : "False") + "\n";
    out += std::string("Active: ") + (camera.activeInScene ? "True" : "False") + "\n";
    out += "Name: " + camera.name + "\n";
    out += "Clear Flags: " + camera.clearFlags + "\n";
    out += "Culling Mask: " + std::to_string(camera.cullingMask) + "\n";
    // FormatNumber is used because `std::to_string` would print a float with six decimals, such as
    // 1.500000, and follow the C locale.
    out += "Depth: " + platform::text::FormatNumber(camera.depth) + "\n";
    return out;
}

}  // namespace tessel
