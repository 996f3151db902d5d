#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {
class Device;
class Simulation;
}  // namespace platform

namespace tessel::testing {

// Two people in the real home scene and one shared room: the devices signed in as `firstId` and
// `firstId` + 1 (users the caller added to the platform service), named `names`, with their shared
// storage under `storage`. The first opens the home scene and makes its room; the second is
// launched from its invitation. Returns whether both ended in the room together.
bool OpenHomeRoomTogether(platform::Simulation& sim, const std::filesystem::path& storage, uint64_t firstId,
                          const std::array<std::string, 2>& names, std::array<platform::Device*, 2>& devices);

}  // namespace tessel::testing
