// Readers of the pet's files on the device.
#include <fstream>

#include "fuzz/FuzzTargets.h"
#include "pet/entry/PlayerData.h"
#include "platform/core/Device.h"

namespace tessel::fuzz {

void PetSavedPlayer(const uint8_t* data, size_t size) {
    const auto folder = Scratch() / "pet";
    std::filesystem::create_directories(folder);
    {
        // The inner block closes the stream, so the bytes are on disk before PlayerData reads
        // them.
        std::ofstream out(folder / PlayerData::PLAYER_STATE_FILE, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    SharedDevice().Run([&folder] {
        PlayerData player(folder);
        player.Player();
    });
    // Removes whatever the input left behind, so the next one starts from an empty folder.
    std::filesystem::remove_all(folder);
}

}  // namespace tessel::fuzz
