#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Ref.h"
#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/relay/RelayTypes.h"
#include "platform/testing/TempDir.h"
#include "platform/testing/TestVideo.h"
#include "rooms/testing/RoomFakes.h"

namespace tessel {
class MultiplayerPhotonOculusController;
struct AvatarTemplateSettings;
}  // namespace tessel

namespace tessel::testing {

class RecordingFader;
class RecordingRoomFullPanel;

struct RoomsFixtureOptions {
    // The room controller joins each home scene and pairs the rooms itself.
    bool roomController = false;
    // Loads each home scene in the constructor; off lets a test prepare a device first and then call
    // LoadHomeScene.
    bool loadHome = true;
    // Every device in local-files mode, its marker naming its person (AvatarId and Username).
    bool localFiles = false;
    // Adds a test's own objects to every home scene, under the device that builds it.
    std::function<void()> homeExtras;
    // The test video every screen plays; none for the usual one (kVideoSeconds at 25 frames a second).
    std::optional<platform::testing::TestVideoOptions> video;
};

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
        // Objects of the current home scene (null until it loads).
        platform::Ref<RecordingFader> fader;
        platform::Ref<RecordingRoomFullPanel> roomFullPanel;
        // The device's storage folder in local-files mode.
        std::string storage;
    };

    static constexpr double kFrame = 1.0 / 72.0;
    static constexpr const char* kHomeScene = "RoomsFixtureHome";
    // The test video every screen plays: 2 s at 25 frames a second.
    static constexpr double kVideoSeconds = 2.0;
    // The avatar shown for a player without a platform user id.
    static constexpr const char* kCrossPlatformAvatarId = "cross-platform-avatar";
    // The avatar and voice templates of the fixture's home scenes: a lip-sync sequence of 1 s with
    // four frames (frame i has 15 visemes of 0.25 i and laughter 0.1 i), threshold 0.2.
    static const AvatarTemplateSettings& AvatarSettings();

    // People named "tessel.user1", "tessel.user2", ... with ids 1000000000000001, ...
    explicit RoomsFixture(int people, RoomsFixtureOptions options = {});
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
    // The person's room controller in the current home scene, or null.
    MultiplayerPhotonOculusController* RoomController(size_t index);
    // The relay room the person is in ("" outside one), and a room property there (null if none).
    std::string RelayRoomName(size_t index);
    platform::relay::Value RoomProperty(size_t index, const std::string& key);

    // The platform room the person is in, 0 for none.
    uint64_t PlatformRoomId(size_t index);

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
    // Steps until every person is in a relay room.
    bool StepUntilEveryoneIsInARelayRoom(double maxSeconds = 3.0);
    double ElapsedSeconds();

    // Runs `work` under the person's device.
    void Run(size_t index, const std::function<void()>& work);

private:
    static void BuildHomeScene();
    static void AddRoomController(Person& person);
    void AddPerson(int index);

    platform::testing::TempDir m_Media{"rooms-fixture"};
    std::string m_VideoFile;
    RoomsFixtureOptions m_Options;
    platform::Simulation m_Sim;
    std::vector<std::unique_ptr<Person>> m_People;
};

// The first component of type T in the person's scene; fails the test (and stops it) without one.
template <typename T>
T& FindOn(RoomsFixture& people, size_t index) {
    T* found = nullptr;
    people.Run(index, [&found] { found = platform::FindFirst<T>(); });
    if (!found) {
        ADD_FAILURE() << "no " << typeid(T).name() << " on person " << index;
        std::abort();
    }
    return *found;
}

}  // namespace tessel::testing
