// One frame of the input flags and the laser pointer over the home room, started as the app starts
// it, with panels of buttons standing in front of the user, the laser on a button of the first and
// the trigger pressed every few frames. Goal: 60 us a frame over four panels of 24 buttons.
// The second benchmark adds the gaze ray over a room full of colliders and room objects, the head
// sweeping across them; pointer and gaze together stay well under the home room's 0.5 ms frame goal.
// Every heap allocation of the frame's thread is counted: after the warm-up frames a frame allocates
// nothing but the connection check's request (every 30 s while online, about four allocations); the
// frames of a click (the trigger pressed for two frames, and the one after) are also counted apart,
// and so are the background threads' allocations (the transfer and the stand-in server answering it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/AllocationCount.h"
#include "bench/ButtonPanel.h"
#include "bench/HomeRoom.h"
#include "home/objects/PhysicalHoverEffect.h"
#include "home/objects/PhysicalInteractable.h"
#include "navmesh/NavMeshChunkBuilder.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/EventSystem.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/physics/BoxCollider.h"

namespace {

constexpr double kFrame = 1.0 / 72;
constexpr glm::vec3 kFirstPanel{-3.0f, 1.2f, 2.5f};
// The panel's centre falls between two buttons; this is on the one to its upper right.
constexpr glm::vec3 kOnAButton = kFirstPanel + glm::vec3(0.5f, 0.1f, 0.0f);

constexpr int kColliders = 100;
constexpr int kRoomObjects = 20;
// A row of room objects 3 m ahead at eye height, which the head sweeps across.
constexpr glm::vec3 kObjectRow{-2.0f, 1.5f, 3.0f};

// Plain colliders around the room (furniture) on a 10 x 10 grid over the floor, below eye height.
void BuildColliders() {
    for (int i = 0; i < kColliders; ++i) {
        platform::Entity* box = platform::Entity::Create("Furniture " + std::to_string(i));
        box->SetPosition({-5.0f + static_cast<float>(i % 10), 0.3f + 0.4f * static_cast<float>(i / 50),
                          -5.0f + static_cast<float>(i / 10)});
        box->AddComponent<platform::BoxCollider>(glm::vec3(0.5f));
    }
}

void BuildRoomObjects() {
    for (int i = 0; i < kRoomObjects; ++i) {
        platform::Entity* object = platform::Entity::Create("Room object " + std::to_string(i));
        object->SetPosition(kObjectRow + glm::vec3(0.2f * static_cast<float>(i), 0.0f, 0.0f));
        object->AddComponent<platform::BoxCollider>(glm::vec3(0.15f));
        object->AddComponent<tessel::PhysicalHoverEffect>();
        object->AddComponent<tessel::PhysicalInteractable>()->m_ContentKey = "Travel";
    }
}

// Starts the home room with `panels` panels of buttons (and, when asked, the gaze targets), the
// laser on a button of the first panel. Returns false, with the benchmark skipped, when that fails.
bool SetUpRoom(platform::Device& device, benchmark::State& state, int panels, bool gazeTargets) {
    auto& runtime = platform::HeadsetRuntime::Of(device);
    if (std::string problem = tessel::bench::StartHomeRoom(device); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return false;
    }
    device.Run([&] {
        for (int p = 0; p < panels; ++p) {
            tessel::bench::BuildButtonPanel(kFirstPanel + glm::vec3(2.0f * static_cast<float>(p), 0, 0), 24);
        }
        if (gazeTargets) {
            BuildColliders();
            BuildRoomObjects();
        }
    });
    // A first pull of the trigger picks the right controller and shows its laser.
    runtime.Aim(platform::ControllerKind::RightTouch, kOnAButton);
    runtime.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 2);
    device.Advance(0.25);
    bool overButton = false;
    device.Run([&] { overButton = platform::events::EventSystem::Current()->IsPointerOverGameObject(); });
    if (!overButton) {
        state.SkipWithError("the laser does not reach a button of the first panel");
        return false;
    }
    return true;
}

constexpr int kFramesPerPress = 8;

bool IsPressFrame(int frame) {
    return frame % kFramesPerPress == 0;
}

// One frame: the trigger pressed every eighth frame and, when asked, the gaze moving to the next
// room object every fourth, so look changes are part of the cost.
void StepFrame(platform::Device& device, int frame, bool sweepGaze) {
    auto& runtime = platform::HeadsetRuntime::Of(device);
    if (sweepGaze) {
        float along = 0.2f * static_cast<float>((frame / 4) % kRoomObjects);
        runtime.Look(kObjectRow + glm::vec3(along, 0.0f, 0.0f));
    }
    if (IsPressFrame(frame)) {
        runtime.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 2);
    }
    device.Step(kFrame);
}

// After the room starts it builds its walkable surface in the background and links its pieces
// over the following seconds; that is start-up work, not the frame's.
bool WalkableSurfaceBuilt(platform::Device& device) {
    bool built = true;
    device.Run([&built] {
        for (const auto* chunk : platform::FindAll<Brightwarp::Navigation::NavMeshChunkBuilder>(true)) {
            built = built && !chunk->IsBusy() && !chunk->NeedsBuilding() &&
                    chunk->linkVersion >= chunk->buildVersion;
        }
    });
    return built;
}

// Two whole gaze sweeps before the measured frames, so that every list a frame uses has grown to
// its size, and as many more as the walkable surface takes to be built (at most 30 s of frames);
// then the measured frames with their heap allocations counted.
void RunFrames(platform::Device& device, benchmark::State& state, bool sweepGaze) {
    constexpr int kSweepFrames = 4 * kRoomObjects;
    constexpr int kMostWarmUpFrames = 30 * 72;
    int frame = 0;
    while (frame < 2 * kSweepFrames || (!WalkableSurfaceBuilt(device) && frame < kMostWarmUpFrames)) {
        StepFrame(device, ++frame, sweepGaze);
    }
    state.counters["warm_up_frames"] = frame;
    // Frames in which the trigger goes down and up again start what a click starts (colour fades,
    // timers, a log line); they are counted apart from the frames in between.
    // Only the frame's own thread is counted as the frame; the network's background threads (and the
    // stand-in server answering the connection check) are counted apart.
    int64_t allocations = 0;
    int64_t pressFrameAllocations = 0;
    int64_t pressFrames = 0;
    const int64_t allThreadsBefore = tessel::bench::AllocationCount();
    const int64_t frameThreadBefore = tessel::bench::ThreadAllocationCount();
    for (auto _ : state) {
        ++frame;
        const bool pressed = IsPressFrame(frame) || IsPressFrame(frame - 1) || IsPressFrame(frame - 2);
        const int64_t before = tessel::bench::ThreadAllocationCount();
        StepFrame(device, frame, sweepGaze);
        const int64_t made = tessel::bench::ThreadAllocationCount() - before;
        allocations += made;
        if (pressed) {
            pressFrameAllocations += made;
            ++pressFrames;
        }
    }
    const int64_t backgroundAllocations = (tessel::bench::AllocationCount() - allThreadsBefore) -
                                          (tessel::bench::ThreadAllocationCount() - frameThreadBefore);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["background_allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(backgroundAllocations) / frames);
    // Processor time per frame.
    state.counters["frame_time"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    state.counters["allocs_per_frame_between_clicks"] = benchmark::Counter(
        static_cast<double>(allocations - pressFrameAllocations) / std::max(1.0, frames - pressFrames));
    state.counters["allocs_per_click"] = benchmark::Counter(static_cast<double>(pressFrameAllocations) *
                                                            kFramesPerPress / std::max(1.0, frames));
}

void BM_InputAndPointerFrame(benchmark::State& state) {
    platform::Device device(tessel::bench::SampleDeviceOptions());
    if (!SetUpRoom(device, state, static_cast<int>(state.range(0)), false)) {
        return;
    }
    RunFrames(device, state, false);
    state.SetLabel(std::to_string(state.range(0)) + " panels of 24 buttons, per frame");
}
BENCHMARK(BM_InputAndPointerFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_InputPointerAndGazeFrame(benchmark::State& state) {
    platform::Device device(tessel::bench::SampleDeviceOptions());
    if (!SetUpRoom(device, state, 1, true)) {
        return;
    }
    RunFrames(device, state, true);
    state.SetLabel(std::to_string(kColliders) + " colliders and " + std::to_string(kRoomObjects) +
                   " room objects under the gaze, the laser on a panel of 24 buttons, per frame");
}
BENCHMARK(BM_InputPointerAndGazeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
