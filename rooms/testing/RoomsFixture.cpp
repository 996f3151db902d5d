#include "rooms/testing/RoomsFixture.h"

#include "platform/core/Clock.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/relay/RelayService.h"
#include "platform/testing/RelayPeers.h"

namespace tessel::testing {

namespace {
constexpr uint64_t kFirstUserId = 1000000000000001ull;
constexpr const char* kAppId = "3000000000000001";
}  // namespace

RoomsFixture::RoomsFixture(int people) {
    platform::relay::RelayService::Shared().SetLatencyFrames(0);
    auto& platformService = platform::headsetplatform::PlatformService::Shared();
    for (int i = 0; i < people; ++i) {
        auto person = std::make_unique<Person>();
        person->userId = kFirstUserId + static_cast<uint64_t>(i);
        person->userName = "tessel.user" + std::to_string(i + 1);
        platform::Device::Options options;
        options.name = person->userName;
        person->device = &m_Sim.AddDevice(options);
        platform::headsetplatform::PlatformUser user;
        user.id = person->userId;
        user.userName = person->userName;
        user.displayName = person->userName;
        user.inviteToken = "invite-" + person->userName;
        platformService.AddUser(user);
        Person* added = person.get();
        person->device->Run([added] {
            // As the application loader leaves it: the platform started, the headset's owner signed in.
            platform::headsetplatform::PlatformClient::Current().Initialize(kAppId);
            platform::headsetplatform::PlatformClient::Current().SignIn(added->userId);
            added->fakes.Install();
        });
        m_People.push_back(std::move(person));
    }
}

RoomsFixture::~RoomsFixture() {
    platform::headsetplatform::PlatformService::Shared().Reset();
}

void RoomsFixture::MakeFriends(size_t first, size_t second) {
    platform::headsetplatform::PlatformService::Shared().MakeFriends((*this)[first].userId,
                                                                     (*this)[second].userId);
}

void RoomsFixture::MakeEveryoneFriends() {
    for (size_t i = 0; i < Size(); ++i) {
        for (size_t j = i + 1; j < Size(); ++j) {
            MakeFriends(i, j);
        }
    }
}

bool RoomsFixture::JoinRelayRoom(size_t index, const std::string& room,
                                 const platform::relay::RoomOptions& options) {
    Person& person = (*this)[index];
    return platform::testing::JoinRoom(m_Sim, *person.device, room, options, person.userName);
}

bool RoomsFixture::JoinEveryoneToRelayRoom(const std::string& room,
                                           const platform::relay::RoomOptions& options) {
    for (size_t i = 0; i < Size(); ++i) {
        if (!JoinRelayRoom(i, room, options)) {
            return false;
        }
    }
    return true;
}

bool RoomsFixture::LoseRelayConnection(size_t index) {
    return platform::relay::RelayService::Shared().LoseConnection(
        platform::testing::ClientOf(DeviceOf(index)));
}

int RoomsFixture::RelayPlayerCount(size_t index) {
    const auto* room = platform::testing::ClientOf(DeviceOf(index)).CurrentRoom();
    return room ? room->PlayerCount() : 0;
}

void RoomsFixture::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_Sim.Step(kFrame);
    }
}

void RoomsFixture::Advance(double seconds) {
    StepFrames(static_cast<int>(seconds / kFrame + 0.5));
}

bool RoomsFixture::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    int frames = static_cast<int>(maxSeconds / kFrame + 0.5);
    for (int i = 0; i < frames && !done(); ++i) {
        StepFrames(1);
    }
    return done();
}

double RoomsFixture::ElapsedSeconds() {
    return DeviceOf(0).GetClock().unscaledTime;
}

void RoomsFixture::Run(size_t index, const std::function<void()>& work) {
    DeviceOf(index).Run(work);
}

}  // namespace tessel::testing
