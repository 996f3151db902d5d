#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Simulation.h"
#include "platform/relay/RelayTypes.h"
#include "platform/testing/TempDir.h"
#include "rooms/testing/RoomFakes.h"

namespace tessel::testing {

// Several people, each with a device of one Simulation, a user of the headset platform (signed in on
// that device), the home-room fakes installed on it and a lean home scene loaded: the TV's and the
// VR player's screens (real media players playing a small test video) and the content-indicator
// templates. Nobody is anybody's friend until the test says so: the platform's room rules apply, so
// a test that forgets a friendship fails to join.
class RoomsFixture {
public:
    struct Person {
        platform::Device* device = nullptr;
        uint64_t userId = 0;
        std::string userName;
        HomeFakes fakes;
    };

    static constexpr double kFrame = 1.0 / 72.0;
    static constexpr const char* kHomeScene = "RoomsFixtureHome";
    // The test video every screen plays: 2 s at 25 frames a second.
    static constexpr double kVideoSeconds = 2.0;

    // People named "tessel.user1", "tessel.user2", ... with ids 1000000000000001, ...
    explicit RoomsFixture(int people);
    ~RoomsFixture();
    RoomsFixture(const RoomsFixture&) = delete;
    RoomsFixture& operator=(const RoomsFixture&) = delete;

    platform::Simulation& Sim() { return m_Sim; }
    Person& operator[](size_t index) { return *m_People.at(index); }
    platform::Device& DeviceOf(size_t index) { return *m_People.at(index)->device; }
    size_t Size() const { return m_People.size(); }

    // Loads the lean home scene again on the person's device (as the return from an experience scene
    // does): every object of the earlier one goes, the screens are attached anew.
    void LoadHomeScene(size_t index);
    const std::string& VideoFile() const { return m_VideoFile; }

    void MakeFriends(size_t first, size_t second);
    void MakeEveryoneFriends();

    // Connects the person's relay client and joins (or creates) the relay room.
    bool JoinRelayRoom(size_t index, const std::string& room,
                       const platform::relay::RoomOptions& options = {});
    bool JoinEveryoneToRelayRoom(const std::string& room, const platform::relay::RoomOptions& options = {});
    // Drops the person's relay connection as the network would.
    bool LoseRelayConnection(size_t index);
    int RelayPlayerCount(size_t index);

    // Stepping at 72 frames a second; the simulated seconds stepped so far (the first device's clock).
    void StepFrames(int frames);
    void Advance(double seconds);
    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 2.0);
    double ElapsedSeconds();

    // Runs `work` under the person's device.
    void Run(size_t index, const std::function<void()>& work);

private:
    static void BuildHomeScene();

    platform::testing::TempDir m_Media{"rooms-fixture"};
    std::string m_VideoFile;
    platform::Simulation m_Sim;
    std::vector<std::unique_ptr<Person>> m_People;
};

}  // namespace tessel::testing
