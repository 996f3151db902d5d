// One frame of a running brain game in a room of its own: the game's copy from its template with its
// menu, countdown, manager and score system, the brain games' sound holder, and the game's play under
// way. Each frame is timed on its own; the counters are the median and the 99th percentile in
// milliseconds. Goal: a median of 0.5 ms or less.
// ShapeCatch: twenty shapes falling over the play panel and the bucket held under them.
// CrystalObjects: ten objects of an advanced round gliding over the board in the brain-games scene.
// MahjongMatch: a beginner board face down in the home room with all its objects, the manager
// searching every object for the board's tiles each frame.
// MathBubbles: the eight bubbles' holders and the hint bubble floating in the brain-games scene, one
// bubble lying in the first slot so the hint is up, the manager watching the slots every frame.
// Progress page: the account panel's per-frame refresh in the brain-games scene, the search for the
// page included (goal: a median of 0.05 ms or less).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/HomeRoom.h"
#include "braingames/frame/Timer.h"
#include "braingames/frame/UIManager.h"
#include "braingames/frame/hub/SoundManager.h"
#include "braingames/frame/numbers/MB_GamePlayManager.h"
#include "braingames/frame/numbers/NumberBubble.h"
#include "braingames/frame/scores/ThriveloScoresController.h"
#include "braingames/frame/scores/TrackingUserScore.h"
#include "braingames/memory/CRY_GamePlayManager.h"
#include "braingames/memory/MJ_GamePlayManager.h"
#include "braingames/memory/SC_Bucket.h"
#include "braingames/memory/SC_GamePlayManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/AppScenes.h"
#include "scenes/BrainGameTemplates.h"

namespace {

using platform::Entity;

constexpr double kFrame = 1.0 / 72;
constexpr int kFrames = 3000;
constexpr int kShapes = 20;

void BuildSoundHolder() {
    Entity* sounds = Entity::Create("SoundManager");
    auto* holder = sounds->AddComponent<varnesse::SoundManager>();
    holder->bgAudio = Entity::Create("GameMusic", sounds)->AddComponent<platform::AudioSource>();
    holder->bgAudio->clip = std::make_shared<platform::AudioClip>("GameMusic1", 95.0f);
    holder->bgAudio->SetEnabled(false);
    holder->buttonAudioSource = Entity::Create("GameButtons", sounds)->AddComponent<platform::AudioSource>();
    holder->buttonClickClip = std::make_shared<platform::AudioClip>("GameClick", 0.1f);
}

// The game as the menu starts it, with its own drops held back so the twenty shapes stay twenty.
tessel::SC_GamePlayManager* StartShapeCatch(platform::Device& device) {
    Entity* game = platform::Instantiate("BrainGame_ShapeCatch");
    auto* menu = game->GetComponent<tessel::UIManager>();
    device.StepFrames(2, kFrame);
    menu->PlayBtn();
    menu->BeginnerMode();
    device.Advance(tessel::UIManager::kStartDelaySeconds + 1.0, 72.0);
    auto* manager = game->GetComponent<tessel::SC_GamePlayManager>();
    manager->StopAllRoutines();
    manager->speed = 0.02f;
    return manager;
}

void DropShapes(tessel::SC_GamePlayManager& manager) {
    for (Entity* shape : std::vector<Entity*>(manager.spawnPos->Children())) {
        platform::DestroyImmediate(shape);
    }
    for (int i = 0; i < kShapes; ++i) {
        Entity* shape = platform::Instantiate(manager.objs[static_cast<size_t>(i) % manager.objs.size()],
                                              manager.spawnPos.Get());
        shape->SetLocalPosition(
            {-500.0f + 50.0f * static_cast<float>(i), -30.0f * static_cast<float>(i % 8), 0});
    }
}

void BM_ShapeCatchFrame(benchmark::State& state) {
    platform::Log::SetMinimumStderrLevel(platform::LogLevel::Warning);
    platform::Device device;
    device.Run([&] {
        platform::Random::InitState(3);
        tessel::scenes::RegisterBrainGameTemplates();
        BuildSoundHolder();
        tessel::SC_GamePlayManager* manager = StartShapeCatch(device);
        DropShapes(*manager);
        auto* bucket = tessel::SC_Bucket::sc_Instance.Get().Get();
        bucket->isCatching = true;  // held, so it stays where the pointer left it
        std::vector<double> milliseconds;
        milliseconds.reserve(kFrames);
        int frame = 0;
        for (auto _ : state) {
            if (++frame % 500 == 0) {
                state.PauseTiming();
                DropShapes(*manager);
                state.ResumeTiming();
            }
            milliseconds.push_back(tessel::bench::MillisecondsOf([&] { device.StepFrames(1, kFrame); }));
        }
        state.counters["shapes"] = static_cast<double>(manager->spawnPos->ChildCount());
        state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
        state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
    });
}
BENCHMARK(BM_ShapeCatchFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

// A game's copy in the brain-games scene, set up before its menu starts it in the given mode.
template <typename Manager>
Manager* StartInBrainGamesScene(platform::Device& device, const char* templateName,
                                const std::function<void(Manager&)>& setUp,
                                void (tessel::UIManager::*mode)()) {
    device.Run([&] {
        platform::Random::InitState(3);
        tessel::RegisterAppScenes();
        platform::SceneManager::Current().LoadScene("BrainGames");
    });
    device.Advance(1.0, 72.0);
    Manager* manager = nullptr;
    device.Run([&] {
        Entity* game = platform::Instantiate(templateName);
        auto* menu = game->GetComponent<tessel::UIManager>();
        manager = game->GetComponent<Manager>();
        setUp(*manager);
        device.StepFrames(2, kFrame);
        menu->PlayBtn();
        (menu->*mode)();
    });
    return manager;
}

// The advanced round after eight right rounds has ten objects; once its moves are done the next
// glides begin at once, so every timed frame moves all ten.
void BM_CrystalObjectsFrame(benchmark::State& state) {
    platform::Log::SetMinimumStderrLevel(platform::LogLevel::Warning);
    platform::Device device;
    auto* manager = StartInBrainGamesScene<tessel::CRY_GamePlayManager>(
        device, "BrainGame_CrystalObjects", [](tessel::CRY_GamePlayManager& game) { game.correct = 8; },
        &tessel::UIManager::AdvancedMode);
    device.Advance(tessel::UIManager::kStartDelaySeconds + 6.0, 72.0);
    std::vector<double> milliseconds;
    milliseconds.reserve(kFrames);
    for (auto _ : state) {
        if (!manager->firstMove) {
            state.PauseTiming();
            device.Run([&] {
                manager->count = 0;
                manager->FreePos();
                manager->CallMovePosition();
            });
            state.ResumeTiming();
        }
        milliseconds.push_back(tessel::bench::MillisecondsOf([&] { device.Step(kFrame); }));
    }
    state.counters["objects"] = static_cast<double>(manager->ObjHolder->ChildCount());
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
}
BENCHMARK(BM_CrystalObjectsFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_MahjongFrameInTheHomeRoom(benchmark::State& state) {
    platform::Device device(tessel::bench::SampleDeviceOptions());
    if (std::string problem = tessel::bench::StartHomeRoom(device); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    tessel::MJ_GamePlayManager* manager = nullptr;
    device.Run([&] {
        platform::Random::InitState(3);
        tessel::scenes::RegisterBrainGameTemplates();
        BuildSoundHolder();
        Entity* game = platform::Instantiate("BrainGame_MahjongMatch");
        auto* menu = game->GetComponent<tessel::UIManager>();
        device.StepFrames(2, kFrame);
        menu->PlayBtn();
        menu->BeginnerMode();
        manager = game->GetComponent<tessel::MJ_GamePlayManager>();
    });
    device.Advance(tessel::UIManager::kStartDelaySeconds + 3.0, 72.0);
    std::vector<double> milliseconds;
    milliseconds.reserve(kFrames);
    for (auto _ : state) {
        milliseconds.push_back(tessel::bench::MillisecondsOf([&] { device.Step(kFrame); }));
    }
    state.counters["tiles"] = static_cast<double>(manager ? manager->Objects.size() : 0);
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
}
BENCHMARK(BM_MahjongFrameInTheHomeRoom)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_MathBubblesFrame(benchmark::State& state) {
    platform::Log::SetMinimumStderrLevel(platform::LogLevel::Warning);
    platform::Device device;
    auto* manager = StartInBrainGamesScene<tessel::MB_GamePlayManager>(
        device, "BrainGame_MathBubbles", [](tessel::MB_GamePlayManager&) {},
        &tessel::UIManager::BeginnerMode);
    device.Advance(tessel::UIManager::kStartDelaySeconds + 2.5, 72.0);
    int floating = 0;
    device.Run([&] {
        manager->NumberBubbles[0]->BubbleValueInput();
        device.StepFrames(2, kFrame);
        for (tessel::NumberBubble* bubble : platform::FindAll<tessel::NumberBubble>()) {
            floating += bubble->entity()->ActiveInHierarchy() ? 1 : 0;
        }
    });
    std::vector<double> milliseconds;
    milliseconds.reserve(kFrames);
    for (auto _ : state) {
        milliseconds.push_back(tessel::bench::MillisecondsOf([&] { device.Step(kFrame); }));
    }
    state.counters["bubbles"] = static_cast<double>(floating);
    state.counters["floating"] = manager->startTranslate ? 1.0 : 0.0;
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
}
BENCHMARK(BM_MathBubblesFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

void BM_ProgressPageRefresh(benchmark::State& state) {
    platform::Log::SetMinimumStderrLevel(platform::LogLevel::Warning);
    platform::Device device;
    device.Run([&] {
        tessel::RegisterAppScenes();
        platform::SceneManager::Current().LoadScene("BrainGames");
    });
    device.Advance(1.0, 72.0);
    std::vector<double> milliseconds;
    milliseconds.reserve(kFrames);
    int32_t points = 0;
    for (auto _ : state) {
        device.Run([&] {
            // Points that change every frame, as scores arriving would.
            for (auto& [category, track] : *tessel::ThriveloScoresController::TrackDictionary) {
                track.userTotalPoints = ++points % 1000;
                track.userRank = 3;
                track.totalUserCount = 7;
            }
            milliseconds.push_back(tessel::bench::MillisecondsOf([] {
                if (auto* page = platform::FindFirst<tessel::TrackingUserScore>()) {
                    page->TrackBtnPressed();
                }
            }));
        });
    }
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
}
BENCHMARK(BM_ProgressPageRefresh)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
