#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/position/UserPosition.h"
#include "platform/relay/RelayTypes.h"
#include "rooms/testing/RoomsFixture.h"

namespace tessel {
class VideoSyncController;
class VrVideoSyncController;
}  // namespace tessel

namespace tessel::testing {

// People whose home scenes have the TV's and the VR video's synchronisation beside the room
// controller, all in the local-files room "DEVROOM" (the first one owns it), or each alone outside
// any relay room. Their screens play a test video long enough to seek in, with a key frame every
// eighth of a second so that a fast seek lands within 125 ms of its target.
class VideoSyncPeople : public RoomsFixture {
public:
    static constexpr double kLongVideoSeconds = 80.0;
    static constexpr int kFramesPerSecond = 8;

    explicit VideoSyncPeople(int people, bool inRoom = true);

    VideoSyncController& TvSync(size_t index);
    VrVideoSyncController& VrSync(size_t index);
    int ActorOf(size_t index);
    void MoveTo(size_t index, Position::UserPosition position);
};

// The room's and the players' property writes as one device receives them (each write once, its
// own included), with the simulated time each came at.
struct PropertyWrites {
    struct Write {
        double at = 0.0;
        int actor = 0;  // 0 for a room write
        platform::relay::Value changes;
    };
    std::vector<Write> writes;

    void Watch(RoomsFixture& people, size_t index);
    void Clear() { writes.clear(); }
    // Room writes (actor 0) or one player's writes that hold exactly these keys.
    std::vector<Write> Only(int actor, const std::vector<std::string>& keys) const;
    int Count(int actor, const std::vector<std::string>& keys) const {
        return static_cast<int>(Only(actor, keys).size());
    }
};

}  // namespace tessel::testing
