// Avatars in a full shared room: four devices in one relay room, each with its own avatar recording a
// packet every frame and the three others' avatars playing them, the relay serialising 10 times a
// second. Each frame of the first device is timed on its own (the avatar views, the relay's
// serialisation and the remote drivers all run in it); the counters are its median and 99th
// percentile in milliseconds (goal: a median of 0.5 ms or less), and the messages and bytes per
// second that one avatar sends to one other device, which follow the serialisation rate, not the
// recording rate.
//
// The second benchmark adds watching together: the first device plays a TV video that the others
// follow from the room's properties, and everyone watches a VR video of their own (the second device
// following the first one's), so four VR time senders and the TV's write four times a second each
// and every device applies the others' writes. It also counts the room and player writes per second
// the first device receives (goal: 20 or fewer).
#include <benchmark/benchmark.h>

#include "bench/FrameTimes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/seams/AppSeams.h"
#include "content/catalogue/ApiVideo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headsetplatform/PlatformAvatar.h"
#include "platform/json/Json.h"
#include "platform/media/VideoPlayer.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayService.h"
#include "rooms/room/PhotonAvatarView.h"
#include "rooms/room/VideoSyncController.h"
#include "rooms/room/VrVideoSyncController.h"

namespace {

using platform::relay::RelayClient;

constexpr double kFrame = 1.0 / 72;
constexpr int kDevices = 4;
constexpr int kFrames = 720;

// Counts the messages and bytes a remote copy reads, ahead of its packet view.
class TrafficCounter : public platform::Behaviour, public platform::relay::StreamObserver {
public:
    int messages = 0;
    size_t bytes = 0;
    void OnSerializeView(platform::relay::RelayStream& stream, platform::relay::NetworkView&) override {
        if (!stream.IsReading()) {
            return;
        }
        ++messages;
        for (const auto& item : stream.Items()) {
            if (const auto* data = std::get_if<platform::relay::Bytes>(&item)) {
                bytes += data->size();
            } else {
                bytes += 4;
            }
        }
    }
};

bool JoinAll(platform::Simulation& sim) {
    for (size_t i = 0; i < sim.Size(); ++i) {
        sim[i].Run([] { RelayClient::Current().Connect(platform::relay::RelaySettings{}, "0.1"); });
    }
    sim.StepFrames(3);
    for (size_t i = 0; i < sim.Size(); ++i) {
        sim[i].Run(
            [] { RelayClient::Current().JoinOrCreateRoom("avatars", platform::relay::RoomOptions{}); });
        sim.StepFrames(3);
    }
    for (size_t i = 0; i < sim.Size(); ++i) {
        bool in = false;
        sim[i].Run([&] { in = RelayClient::Current().InRoom(); });
        if (!in) {
            return false;
        }
    }
    return true;
}

// Every device's own avatar, and on every other device its remote copy with the same view id, as
// the room controller makes them from the spawn events. Returns the counter on device 1 of device 0's
// avatar.
TrafficCounter* MakeAvatars(platform::Simulation& sim) {
    std::vector<int> viewIds(kDevices);
    std::vector<int> actors(kDevices);
    for (int i = 0; i < kDevices; ++i) {
        sim[i].Run([&] {
            auto& relay = RelayClient::Current();
            viewIds[i] = relay.AllocateViewId();
            actors[i] = relay.LocalActorNumber();
            platform::Entity* own = platform::Entity::Create("LocalAvatar");
            own->AddComponent<platform::relay::NetworkView>()->SetViewId(viewIds[i], actors[i]);
            own->AddComponent<platform::headsetplatform::PlatformAvatar>();
            own->AddComponent<tessel::PhotonAvatarView>();
        });
    }
    TrafficCounter* counter = nullptr;
    for (int viewer = 0; viewer < kDevices; ++viewer) {
        sim[viewer].Run([&] {
            for (int owner = 0; owner < kDevices; ++owner) {
                if (owner == viewer) {
                    continue;
                }
                platform::Entity* copy = platform::Entity::Create("RemoteAvatar");
                copy->AddComponent<platform::relay::NetworkView>()->SetViewId(viewIds[owner], actors[owner]);
                auto* traffic = copy->AddComponent<TrafficCounter>();
                copy->AddComponent<platform::headsetplatform::PlatformAvatar>();
                copy->AddComponent<platform::headsetplatform::AvatarRemoteDriver>();
                copy->AddComponent<tessel::PhotonAvatarView>();
                if (viewer == 1 && owner == 0) {
                    counter = traffic;
                }
            }
        });
    }
    return counter;
}

// --- watching together ---

// One of the sample device's videos: every screen plays it, whatever video it is given.
std::string SampleVideoFile() {
    return std::string(TESSEL_SOURCE_DIR) + "/samples/device/MIRT/media/harbour.mp4";
}

int64_t Milliseconds(float seconds) {
    return static_cast<int64_t>(std::lround(static_cast<double>(seconds) * 1000.0));
}

// The TV over a real media player.
class BenchTv : public tessel::EntertainmentCenterView {
public:
    explicit BenchTv(platform::media::VideoPlayer* player) : m_Player(player) {}

    std::optional<std::string> m_CurrentVideo() const override { return m_Video; }
    platform::media::VideoPlayer* m_MediaPlayer() const override { return m_Player.Get(); }
    float GetVideoTimeInSeconds() const override {
        return m_Player ? static_cast<float>(m_Player->Playback().TimeMs()) / 1000.0f : 0.0f;
    }
    bool CurrentVideoIsAbsentOrPorchVideo() const override { return !m_Video; }
    void PlayVideo(const std::string& videoJson, bool autoplay, bool raiseEvent, bool porch,
                   float startTimeSeconds) override {
        (void)porch;
        if (platform::media::VideoPlayer* player = m_Player.Get()) {
            player->Playback().Open(SampleVideoFile(), autoplay, Milliseconds(startTimeSeconds));
        }
        m_Video = videoJson;
        if (raiseEvent) {
            m_OnVideoStarted.Invoke(videoJson, autoplay);
        }
    }
    void PlayFamilyVideo(const std::string& videoJson, bool autoplay, float startTimeSeconds,
                         bool raiseEvent) override {
        PlayVideo(videoJson, autoplay, raiseEvent, false, startTimeSeconds);
    }

private:
    platform::Ref<platform::media::VideoPlayer> m_Player;
    std::optional<std::string> m_Video;
};

// The VR video player over a real media player (without a control panel).
class BenchVrPlayer : public tessel::VideoPlayerView {
public:
    explicit BenchVrPlayer(platform::media::VideoPlayer* player) : m_Player(player) {}
    bool CurrentlyPlayingVideo() const override { return true; }
    platform::media::VideoPlayer* m_MediaPlayer() const override { return m_Player.Get(); }

private:
    platform::Ref<platform::media::VideoPlayer> m_Player;
};

tessel::ApiVideo BenchVideo(int id) {
    std::string json = R"({"name":"Harbour","Id":)" + std::to_string(id) + R"(,"public_token":"harbour-)" +
                       std::to_string(id) + R"(","content_type":0})";
    return tessel::ApiVideo::FromJson(*platform::json::Parse(json));
}

// Every device gets the TV's and the VR video's synchronisation over its own two screens (kept alive
// in `views`); device 0 starts the TV video, everyone their VR video, device 1 following device 0.
void StartWatchingTogether(platform::Simulation& sim, std::vector<std::shared_ptr<void>>& views) {
    std::vector<std::shared_ptr<BenchVrPlayer>> vrPlayers;
    for (int i = 0; i < kDevices; ++i) {
        sim[i].Run([&] {
            auto* tvPlayer = platform::Entity::Create("TV")->AddComponent<platform::media::VideoPlayer>();
            auto* vrPlayer =
                platform::Entity::Create("VrVideoPlayer")->AddComponent<platform::media::VideoPlayer>();
            auto tv = std::make_shared<BenchTv>(tvPlayer);
            auto vr = std::make_shared<BenchVrPlayer>(vrPlayer);
            tessel::Seam<tessel::EntertainmentCenterView>::Set(tv);
            tessel::Seam<tessel::VideoPlayerView>::Set(vr);
            views.push_back(tv);
            vrPlayers.push_back(vr);
            platform::Entity* sync = platform::Entity::Create("VideoSync");
            sync->AddComponent<tessel::VideoSyncController>();
            sync->AddComponent<tessel::VrVideoSyncController>();
        });
    }
    views.insert(views.end(), vrPlayers.begin(), vrPlayers.end());
    sim.StepFrames(5, kFrame);  // the controllers start, the players get their controls
    sim[0].Run([] {
        tessel::Seam<tessel::EntertainmentCenterView>::Get().PlayVideo(BenchVideo(1).ToJsonText(), true, true,
                                                                       false, 0.0f);
    });
    int leader = 0;
    sim[0].Run([&] { leader = RelayClient::Current().LocalActorNumber(); });
    for (int i = 0; i < kDevices; ++i) {
        sim[i].Run([&] {
            tessel::VrVideoSyncController* sync = tessel::VrVideoSyncController::Instance();
            tessel::ApiVideo video = BenchVideo(i == 1 ? 10 : 10 + i);
            if (i == 1) {
                tessel::VrVideoSyncController::LeaderId = leader;
            }
            vrPlayers[i]->m_MediaPlayer()->Playback().Open(SampleVideoFile(), true);
            sync->SetVrVideoForSelf(&video, vrPlayers[i].get());
        });
    }
    sim.StepFrames(2 * 72, kFrame);  // past the senders' first second
}

// Counts the room and player property writes a device receives.
struct WriteCounter {
    int writes = 0;
    void Watch(platform::Device& device) {
        device.Run([this] {
            RelayClient& relay = RelayClient::Current();
            relay.OnRoomPropertiesChanged.Add([this](const platform::relay::Value&) { ++writes; });
            relay.OnPlayerPropertiesChanged.Add(
                [this](const platform::relay::Player&, const platform::relay::Value&) { ++writes; });
        });
    }
};

void RunRoom(benchmark::State& state, bool watchingTogether) {
    platform::Simulation sim;
    for (int i = 0; i < kDevices; ++i) {
        platform::Device::Options options;
        options.writeLogFile = false;
        sim.AddDevice(options);
    }
    platform::relay::RelayService::Shared().SetLatencyFrames(0);
    if (!JoinAll(sim)) {
        state.SkipWithError("devices did not reach the room");
        return;
    }
    TrafficCounter* counter = MakeAvatars(sim);
    std::vector<std::shared_ptr<void>> views;
    WriteCounter received;
    if (watchingTogether) {
        StartWatchingTogether(sim, views);
        received.Watch(sim[0]);
    }
    sim.StepFrames(10, kFrame);
    int messagesBefore = counter->messages;
    size_t bytesBefore = counter->bytes;
    int writesBefore = received.writes;

    std::vector<double> milliseconds;
    milliseconds.reserve(kFrames);
    int frame = 0;
    for (auto _ : state) {
        float sway = std::sin(static_cast<float>(frame++) * 0.05f) * 0.1f;
        for (int i = 0; i < kDevices; ++i) {
            platform::HeadsetRuntime::Of(sim[i]).SetHeadPose({{sway, 1.6f, 0.0f}, {1, 0, 0, 0}});
        }
        auto start = std::chrono::steady_clock::now();
        sim[0].Step(kFrame);
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(took.count());
        for (int i = 1; i < kDevices; ++i) {
            sim[i].Step(kFrame);
        }
    }
    double seconds = static_cast<double>(milliseconds.size()) * kFrame;
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
    state.counters["messages_per_s_per_avatar"] = (counter->messages - messagesBefore) / seconds;
    state.counters["bytes_per_s_per_avatar"] = static_cast<double>(counter->bytes - bytesBefore) / seconds;
    if (watchingTogether) {
        state.counters["property_writes_per_s"] = (received.writes - writesBefore) / seconds;
    }
    state.SetLabel(std::to_string(milliseconds.size()) + " frames of 4 devices");
}

void BM_RoomAvatars(benchmark::State& state) {
    RunRoom(state, false);
}
BENCHMARK(BM_RoomAvatars)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_RoomAvatarsWatchingTogether(benchmark::State& state) {
    RunRoom(state, true);
}
BENCHMARK(BM_RoomAvatarsWatchingTogether)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
