#pragma once

#include <cstdint>
#include <string>

namespace tessel {

// One relay room of a room list, as a list row would show it.
struct RoomListData {
    std::string Name;
    std::string OwnerName;
    std::string LocationDescription;
    std::string ProfileImageUrl;
    uint64_t OculusRoomId = 0;
    uint32_t MaxUsers = 0;
    int32_t NumUsers = 0;
};

}  // namespace tessel
