/*
 * Builds a small simulated world for rooms tests: a test video on disk, a relay without added
 * latency, and for each person a device with a signed-in platform user and the home-room fakes.
 * AddPerson leaves the person, the video path and the options in per-device globals. The scene
 * registry takes a plain function pointer, so BuildHomeScene learns from those globals whom it
 * builds for, and a person must be added before their scene loads. The relay and headset-platform
 * services are shared by all devices; the destructor resets the platform one. The other methods
 * take a person's index and step the common simulation, query a service or run code under that
 * device.
 */
#include "rooms/testing/RoomsFixture.h"

#include <mutex>
#include <stdexcept>

#include "app/ApplicationLoader.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/PerDevice.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/media/VideoPlayer.h"
#include "platform/relay/RelayService.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/RelayPeers.h"
#include "platform/testing/TestVideo.h"
#include "rooms/room/AvatarTemplates.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace tessel::testing {

namespace {
constexpr uint64_t kFirstUserId = 1000000000000001ull;
constexpr const char* kAppId = "3000000000000001";

// The person whose device builds the home scene now.
platform::PerDevice<RoomsFixture::Person*> gHomeOf{nullptr};
// Per device like the person above, so that scenes built for several devices in one process each
// read their own values.
platform::PerDevice<std::string> gVideoFile;
platform::PerDevice<bool> gWithRoomController;
platform::PerDevice<std::function<void()>> gHomeExtras;

// Registers once per process, however many fixtures the tests create. A later call's `build` is
// ignored, which changes nothing because the constructor passes the same function each time.
void RegisterHomeScene(void (*build)()) {
    static std::once_flag registered;
    std::call_once(registered, [build] {
        platform::SceneRegistry::Register(RoomsFixture::kHomeScene, 0, build);
        ContentIndicatorStandIn::RegisterTemplates();
        RegisterAvatarTemplates(RoomsFixture::AvatarSettings());
    });
}

platform::media::VideoPlayer* AddScreen(const char* name) {
    return platform::Entity::Create(name)->AddComponent<platform::media::VideoPlayer>();
}

}  // namespace

const AvatarTemplateSettings& RoomsFixture::AvatarSettings() {
    // Made on first use and kept until the process ends, so the registered templates and every
    // room controller work from the same settings and lip-sync sequence.
    static const AvatarTemplateSettings settings = [] {
        AvatarTemplateSettings made;
        made.lipMovementThreshold = 0.2f;
        auto sequence = std::make_shared<platform::headsetplatform::CannedLipSyncSequence>();
        sequence->length = 1.0f;
        for (int frame = 0; frame < 4; ++frame) {
            platform::headsetplatform::LipSyncFrame entry;
            entry.frameNumber = frame;
            // The values grow with the frame so that frames can be told apart: frame 3 has visemes
            // of 0.75 and laughter of about 0.3.
            entry.visemes.assign(15, 0.25f * static_cast<float>(frame));
            entry.laughterScore = 0.1f * static_cast<float>(frame);
            sequence->entries.push_back(entry);
        }
        made.lipSyncSequence = sequence;
        return made;
    }();
    return settings;
}

void RoomsFixture::BuildHomeScene() {
    Person* person = *gHomeOf;
    // A device that AddPerson did not prepare has no person here, and its scene stays empty.
    if (!person) {
        return;
    }
    // The fakes live in the Person and outlast a scene, while the screens belong to it, so each
    // load has to attach new ones.
    person->fakes.tv->Attach(AddScreen("TV"), *gVideoFile);
    person->fakes.vrPlayer->Attach(AddScreen("VrVideoPlayer"), *gVideoFile);
    person->fader =
        platform::Ref<RecordingFader>(platform::Entity::Create("Fader")->AddComponent<RecordingFader>());
    if (*gWithRoomController) {
        AddRoomController(*person);
    }
    // Runs last, so that a test's extras can find the screens, the fader and the controller. The
    // check is needed because calling an empty std::function throws.
    if (*gHomeExtras) {
        (*gHomeExtras)();
    }
}

void RoomsFixture::AddRoomController(Person& person) {
    auto* panel = platform::Entity::Create("RoomFullPanel")->AddComponent<RecordingRoomFullPanel>();
    // The same panel is held twice: here by its own type, so a test can read `shown`, and below by
    // its base type, as the controller's field wants it.
    person.roomFullPanel = platform::Ref<RecordingRoomFullPanel>(panel);
    auto* controller =
        platform::Entity::Create("MultiplayerController")->AddComponent<MultiplayerPhotonOculusController>();
    controller->m_RoomFullPanel = platform::Ref<FadingUiPanel>(panel);
    // The same settings object that RegisterHomeScene registered the avatar templates from, so the
    // names given to the controller match the registered ones.
    const AvatarTemplateSettings& avatars = AvatarSettings();
    controller->m_LocalAvatarPrefab = avatars.localAvatar;
    controller->m_RemoteAvatarPrefab = avatars.remoteAvatar;
    controller->m_TestAvatarPrefab = avatars.testAvatar;
    controller->m_CrossPlatformAvatarId = kCrossPlatformAvatarId;
    controller->m_ContentIndicatorPrefab = ContentIndicatorStandIn::kVideoTemplate;
    controller->m_VrPhotoIndicatorPrefab = ContentIndicatorStandIn::kPhotoTemplate;
}

// The order matters: the video file and the scene registration must be in place before a scene
// loads. Failure to write the video throws before any user is added to the shared platform
// service, so nothing is left there although the destructor does not run after a throwing
// constructor.
RoomsFixture::RoomsFixture(int people, RoomsFixtureOptions options) : m_Options(options) {
    platform::testing::TestVideoOptions video;
    // 2 s at 25 frames a second gives 50 frames.
    video.frames = static_cast<int>(kVideoSeconds * video.framesPerSecond);
    m_VideoFile = (m_Media.Path() / "test-video.mp4").string();
    if (!platform::testing::WriteTestVideo(m_VideoFile, video)) {
        throw std::runtime_error("cannot write the rooms fixture's test video " + m_VideoFile);
    }
    RegisterHomeScene(&RoomsFixture::BuildHomeScene);
    platform::relay::RelayService::Shared().SetLatencyFrames(0);
    for (int i = 0; i < people; ++i) {
        AddPerson(i);
    }
    // A second loop rather than loading inside the first: every device, user and set of fakes
    // exists before the first home scene loads.
    if (m_Options.loadHome) {
        for (size_t i = 0; i < m_People.size(); ++i) {
            LoadHomeScene(i);
        }
    }
}

// Index 0 becomes "tessel.user1" with the id ending in 1. Indexes must be passed in order from 0,
// since the person's place in m_People is what the other methods look up.
void RoomsFixture::AddPerson(int index) {
    auto person = std::make_unique<Person>();
    person->userId = kFirstUserId + static_cast<uint64_t>(index);
    person->userName = "tessel.user" + std::to_string(index + 1);
    platform::Device::Options options;
    options.name = person->userName;
    // Each person gets a folder of their own under the temporary directory, such as
    // "storage-tessel.user1", so no device reads another's marker. It is filled before the device
    // is created with it as its storage.
    if (m_Options.localFiles) {
        platform::relay::Value marker = {{"AvatarId", std::to_string(person->userId)},
                                         {"Username", person->userName}};
        std::string folder = "storage-" + person->userName;
        m_Media.WriteFile(folder + "/MIRT/uselocal.txt", marker.dump());
        person->storage = (m_Media.Path() / folder).string();
        options.sharedStorageDir = person->storage;
    }
    person->device = &m_Sim.AddDevice(options);
    platform::headsetplatform::PlatformUser user;
    user.id = person->userId;
    user.userName = person->userName;
    user.displayName = person->userName;
    // The .invalid domain is reserved and never resolves, so no real picture can be fetched.
    user.imageUrl = "https://pictures.invalid/" + person->userName + ".png";
    user.inviteToken = "invite-" + person->userName;
    platform::headsetplatform::PlatformService::Shared().AddUser(user);
    // This pointer outlives the move into m_People: moving the unique_ptr or growing the vector
    // leaves the Person where it is. gHomeOf relies on that at every later scene load.
    Person* added = person.get();
    bool withController = m_Options.roomController;
    std::function<void()> extras = m_Options.homeExtras;
    person->device->Run([this, added, withController, extras] {
        // As the application loader leaves it: the platform started, the headset's owner signed in.
        platform::headsetplatform::PlatformClient::Current().Initialize(kAppId);
        platform::headsetplatform::PlatformClient::Current().SignIn(added->userId);
        ApplicationLoader::PlatformServiceInitialized = true;
        added->fakes.Install();
        // These assignments must happen inside Run, because a PerDevice value belongs to the
        // device being run.
        gHomeOf = added;
        gVideoFile = m_VideoFile;
        gWithRoomController = withController;
        gHomeExtras = extras;
    });
    m_People.push_back(std::move(person));
}

// The pointer is good only until the person's home scene is loaded again, so fetch it anew after a
// load.
MultiplayerPhotonOculusController* RoomsFixture::RoomController(size_t index) {
    MultiplayerPhotonOculusController* controller = nullptr;
    Run(index, [&controller] { controller = MultiplayerPhotonOculusController::Instance(); });
    return controller;
}

std::string RoomsFixture::RelayRoomName(size_t index) {
    const auto* room = platform::testing::ClientOf(DeviceOf(index)).CurrentRoom();
    return room ? room->name : "";
}

// Being outside a room and lacking the property both give a null value; use RelayRoomName to tell
// them apart.
platform::relay::Value RoomsFixture::RoomProperty(size_t index, const std::string& key) {
    const auto* room = platform::testing::ClientOf(DeviceOf(index)).CurrentRoom();
    if (!room) {
        return nullptr;
    }
    auto found = room->customProperties.find(key);
    return found == room->customProperties.end() ? platform::relay::Value() : *found;
}

uint64_t RoomsFixture::PlatformRoomId(size_t index) {
    auto room = platform::headsetplatform::PlatformService::Shared().CurrentRoomOf((*this)[index].userId);
    return room.IsError() ? 0 : room.Data().id;
}

void RoomsFixture::LoadHomeScene(size_t index) {
    platform::Device& device = DeviceOf(index);
    // Loading under the device lets BuildHomeScene read this person's globals.
    device.Run([&device] { platform::SceneManager::Of(device).LoadScene(kHomeScene); });
}

// Users, friendships and rooms would otherwise carry over to the next fixture, which hands out the
// same user ids again. The body runs before the members are destroyed, so the devices still exist
// during the reset.
RoomsFixture::~RoomsFixture() {
    platform::headsetplatform::PlatformService::Shared().Reset();
}

void RoomsFixture::MakeFriends(size_t first, size_t second) {
    platform::headsetplatform::PlatformService::Shared().MakeFriends((*this)[first].userId,
                                                                     (*this)[second].userId);
}

void RoomsFixture::MakeEveryoneFriends() {
    for (size_t i = 0; i < Size(); ++i) {
        // Starting at i + 1 visits each pair once: three people give (0,1), (0,2) and (1,2).
        for (size_t j = i + 1; j < Size(); ++j) {
            MakeFriends(i, j);
        }
    }
}

bool RoomsFixture::JoinRelayRoom(size_t index, const std::string& room,
                                 const platform::relay::RoomOptions& options) {
    Person& person = (*this)[index];
    // The user name is passed as the player's nickname, which other players see when the person
    // leaves.
    return platform::testing::JoinRoom(m_Sim, *person.device, room, options, person.userName);
}

// Joins in index order and stops at the first failure; those who joined earlier stay in the room.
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

// The count as this person's own client sees it, the person included. It can lag behind a change
// made on another device until a frame is stepped.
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
    // Rounds to the nearest whole frame: 0.5 s is 36 frames, 0.01 s is one, and 0.005 s is none.
    StepFrames(static_cast<int>(seconds / kFrame + 0.5));
}

// Checks before each step, so a condition that already holds costs no frames; the default 2 s
// allows at most 144. `done` is called once more for the result, even after it has returned true,
// so it must bear repeated calls.
bool RoomsFixture::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    int frames = static_cast<int>(maxSeconds / kFrame + 0.5);
    for (int i = 0; i < frames && !done(); ++i) {
        StepFrames(1);
    }
    return done();
}

// Asks only that each person is in some relay room, not that they share one.
bool RoomsFixture::StepUntilEveryoneIsInARelayRoom(double maxSeconds) {
    return StepUntil(
        [this] {
            for (size_t i = 0; i < Size(); ++i) {
                if (RelayRoomName(i).empty()) {
                    return false;
                }
            }
            return true;
        },
        maxSeconds);
}

double RoomsFixture::ElapsedSeconds() {
    // All devices are stepped together, so the first one's clock serves for all; a fixture without
    // people throws here.
    return DeviceOf(0).GetClock().unscaledTime;
}

void RoomsFixture::Run(size_t index, const std::function<void()>& work) {
    DeviceOf(index).Run(work);
}

}  // namespace tessel::testing
