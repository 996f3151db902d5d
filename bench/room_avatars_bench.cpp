// Avatars in a full shared room: four devices in one relay room, each with its own avatar recording a
// packet every frame and the three others' avatars playing them, the relay serialising 10 times a
// second. Each frame of the first device is timed on its own (the avatar views, the relay's
// serialisation and the remote drivers all run in it); the counters are its median and 99th
// percentile in milliseconds (goal: a median of 0.5 ms or less), and the messages and bytes per
// second that one avatar sends to one other device, which follow the serialisation rate, not the
// recording rate.
#include <benchmark/benchmark.h>

#include "bench/FrameTimes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headsetplatform/PlatformAvatar.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayService.h"
#include "rooms/room/PhotonAvatarView.h"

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

void BM_RoomAvatars(benchmark::State& state) {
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
    sim.StepFrames(10, kFrame);
    int messagesBefore = counter->messages;
    size_t bytesBefore = counter->bytes;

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
    state.SetLabel(std::to_string(milliseconds.size()) + " frames of 4 devices");
}
BENCHMARK(BM_RoomAvatars)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
