/*
 * Builds a group of simulated people, each on a device of their own, and gives tests access to
 * their video synchronisation controllers. Options are worked out before the base fixture is
 * constructed; for people in a room the home scenes are then loaded one person at a time. Later
 * calls go through Run, so that Current() and the fakes belong to the chosen person.
 * PropertyWrites hooks into one person's relay events and collects the writes for tests to filter
 * afterwards.
 */
#include "rooms/testing/VideoSyncPeople.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/relay/RelayClient.h"
#include "rooms/room/VideoSyncController.h"
#include "rooms/room/VrVideoSyncController.h"

namespace tessel::testing {

namespace {

// In a room the home scene is not loaded by the base fixture, because the constructor loads it
// person by person. Outside a room there is no order to keep, so the fixture loads it itself.
RoomsFixtureOptions Options(bool inRoom) {
    RoomsFixtureOptions options;
    options.roomController = inRoom;
    options.localFiles = inRoom;
    options.loadHome = !inRoom;
    options.homeExtras = [] {
        platform::Entity::Create("VideoSync")->AddComponent<VideoSyncController>();
        platform::Entity::Create("VrVideoSync")->AddComponent<VrVideoSyncController>();
    };
    platform::testing::TestVideoOptions video;
    video.framesPerSecond = VideoSyncPeople::kFramesPerSecond;
    // 80 seconds at 8 frames per second gives 640 frames. With a key frame interval of 1 each
    // frame is a key frame, 1/8 s or 125 ms apart.
    video.frames = static_cast<int>(VideoSyncPeople::kLongVideoSeconds * video.framesPerSecond);
    video.keyFrameInterval = 1;
    options.video = video;
    return options;
}

}  // namespace

VideoSyncPeople::VideoSyncPeople(int people, bool inRoom) : RoomsFixture(people, Options(inRoom)) {
    if (!inRoom) {
        return;
    }
    // Each person has to be in the room before the next one loads, which is what makes person 0
    // the first to arrive and so the owner. A failed wait is reported with the person's index, but
    // the loop carries on with the rest.
    for (size_t i = 0; i < Size(); ++i) {
        LoadHomeScene(i);
        EXPECT_TRUE(StepUntil([&] { return RelayRoomName(i) == "DEVROOM"; }, 3.0)) << i;
        StepFrames(2);
    }
}

VideoSyncController& VideoSyncPeople::TvSync(size_t index) {
    return FindOn<VideoSyncController>(*this, index);
}

VrVideoSyncController& VideoSyncPeople::VrSync(size_t index) {
    return FindOn<VrVideoSyncController>(*this, index);
}

int VideoSyncPeople::ActorOf(size_t index) {
    int actor = 0;
    // The lambda writes to a local by reference, so the number is ready only because Run has
    // finished by the time it returns.
    Run(index, [&actor] { actor = platform::relay::RelayClient::Current().LocalActorNumber(); });
    return actor;
}

void VideoSyncPeople::MoveTo(size_t index, Position::UserPosition position) {
    Run(index, [&] { (*this)[index].fakes.position->SetUserPosition(position); });
}

// The handlers keep this object's address, so it must stay in place and alive for as long as that
// relay can raise events. Calling it twice for the same person would record each write twice.
void PropertyWrites::Watch(RoomsFixture& people, size_t index) {
    people.Run(index, [this] {
        auto& relay = platform::relay::RelayClient::Current();
        relay.OnRoomPropertiesChanged.Add([this](const platform::relay::Value& changes) {
            writes.push_back({platform::Time::UnscaledTime(), 0, changes});
        });
        relay.OnPlayerPropertiesChanged.Add(
            [this](const platform::relay::Player& player, const platform::relay::Value& changes) {
                writes.push_back({platform::Time::UnscaledTime(), player.actorNumber, changes});
            });
    });
}

std::vector<PropertyWrites::Write> PropertyWrites::Only(int actor,
                                                        const std::vector<std::string>& keys) const {
    std::vector<Write> matching;
    for (const Write& write : writes) {
        // Equal size plus every key present means the same set of keys, provided the caller lists
        // no key twice. Asking for {"a"} skips a write of {"a", "b"}, and an empty list matches
        // only writes without keys.
        if (write.actor != actor || write.changes.size() != keys.size()) {
            continue;
        }
        bool same = std::all_of(keys.begin(), keys.end(),
                                [&](const std::string& key) { return write.changes.contains(key); });
        if (same) {
            matching.push_back(write);
        }
    }
    return matching;
}

}  // namespace tessel::testing
