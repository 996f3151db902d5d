// One frame of a training game in its own scene, with the player's rig: each game gets a stage that
// builds its scene and brings it to play, and the same timed loop. Goal: a median frame within the
// app's 0.5 ms budget.
//
// Hide and Seek: the arena, the guide robot hiding and beeping on the ring, the light gun in the hand
// with its countdown, three distractors and a gaze detector under the player's camera.
//
// Memory Wall: a 7 x 7 wall of tiles flying into place around the player: each tile's flight, the
// grid's populate routine and the arrivals, with the wall built anew whenever it stands.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/FrameTimes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/resources/Resources.h"
#include "scenes/HideAndSeekScene.h"
#include "scenes/HideAndSeekTemplates.h"
#include "scenes/MemoryWallShellScene.h"
#include "scenes/TrainingPlayerRig.h"
#include "training/minigames/GameController.h"
#include "training/minigames/hideandseek/Distractor.h"
#include "training/minigames/hideandseek/GameManager.h"
#include "training/minigames/hideandseek/GazeDetector.h"
#include "training/minigames/hideandseek/HideAndSeekRobot.h"
#include "training/minigames/memorywall/Grid.h"
#include "training/minigames/memorywall/MaterialsDispenser.h"
#include "training/minigames/robot/Robot.h"
#include "training/minigames/testing/GameFrames.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/PlayerCamera.h"
#include "training/platform/scenes/SceneData.h"

namespace {

constexpr double kFrame = Mindloft::MiniGames::testing::kGameFrame;

using Mindloft::MiniGames::testing::StepFramesUntil;

// Times frames of a stage brought to play, and reports their median and 95th percentile.
void TimeFrames(benchmark::State& state, platform::Device& device) {
    std::vector<double> frames;
    for (auto _ : state) {
        frames.push_back(tessel::bench::MillisecondsOf([&] { device.Step(kFrame); }));
    }
    if (!frames.empty()) {
        state.counters["median_ms"] = tessel::bench::Percentile(frames, 0.5);
        state.counters["p95_ms"] = tessel::bench::Percentile(frames, 0.95);
    }
}

// Hide and Seek at its fourth level (three distractors), the robot hiding, a gaze detector on it.
bool BringHideAndSeekToPlay(platform::Device& device) {
    namespace HideAndSeek = Mindloft::MiniGames::HideAndSeek;
    tessel::scenes::RegisterTrainingPlayerTemplates();
    HideAndSeek::GameManager* manager = nullptr;
    device.Run([&] {
        Mindloft::Localization::LocaleManager::SetDefaultLocale();
        tessel::Player* player = tessel::Player::ToInstance(tessel::DeviceFamily::Oculus);
        tessel::scenes::BuildHideAndSeekScene();
        player->entity()->SetPosition(tessel::scenes::kHideAndSeekPlace);
        manager = platform::FindFirst<HideAndSeek::GameManager>();
        auto record = std::make_shared<tessel::SceneDataToGame>("HideAndSeek", "Bench");
        record->TutorialFinished = true;
        record->LevelStart = 3;
        manager->gameSessionTime = 100000.0f;  // the timer never ends the game while frames are timed
        manager->GameController()->StartGame(record);
    });
    if (!StepFramesUntil(
            device, [&] { return manager->robot->isHidding; }, 20.0)) {
        return false;
    }
    bool ready = false;
    device.Run([&] {
        tessel::Player* player = tessel::Player::Instance();
        platform::Entity* eyes = player->Camera()->MainCamera()->entity();
        platform::Entity* object =
            platform::Resources::InstantiateTemplate(tessel::scenes::kGazeDetectorTemplate, eyes);
        auto* detector = object->GetComponent<HideAndSeek::GazeDetector>();
        detector->SetTarget(Mindloft::Robot::Instance()->Renderer());
        ready = platform::FindAll<HideAndSeek::Distractor>().size() == 3 && manager->RevealGun();
    });
    return ready;
}

void BM_HideAndSeekFrame(benchmark::State& state) {
    platform::Device device;
    if (!BringHideAndSeekToPlay(device)) {
        state.SkipWithError("Hide and Seek did not reach play with its robot, gun and three distractors");
        return;
    }
    TimeFrames(state, device);
}
BENCHMARK(BM_HideAndSeekFrame)->Unit(benchmark::kMillisecond)->Iterations(2000);

namespace Wall = Mindloft::MiniGames::MemoryWall;

void BM_MemoryWallPopulateFrame(benchmark::State& state) {
    constexpr int32_t kRows = 7;
    constexpr int32_t kCols = 7;
    platform::Device device;
    Wall::Grid* grid = nullptr;
    bool standing = false;
    device.Run([&] {
        tessel::scenes::RegisterMemoryWallTemplates();
        platform::Entity* object = platform::Entity::Create("MemoryWallGrid");
        object->SetPosition({0.0f, 1.6f, 0.0f});
        auto* dispenser = object->AddComponent<Wall::MaterialsDispenser>();
        dispenser->_referenceMaterial = std::make_shared<platform::Material>("MemoryWall/Tile");
        grid = object->AddComponent<Wall::Grid>();
        grid->_tilePrefab = tessel::scenes::kMemoryWallTileTemplate;
        grid->_materialsDispenser = platform::Ref<Wall::MaterialsDispenser>(dispenser);
        grid->Config(tessel::scenes::MemoryWallShellConfig().GridConfig);
        grid->Generate(kRows, kCols);
        grid->Populate([&](Wall::Grid*) { standing = true; });
    });
    std::vector<double> frames;
    for (auto _ : state) {
        if (standing) {
            state.PauseTiming();
            standing = false;
            device.Run([&] {
                grid->Destroy();
                grid->Populate([&](Wall::Grid*) { standing = true; });
            });
            state.ResumeTiming();
        }
        frames.push_back(tessel::bench::MillisecondsOf([&] { device.Step(kFrame); }));
    }
    if (!frames.empty()) {
        state.counters["median_ms"] = tessel::bench::Percentile(frames, 0.5);
        state.counters["p95_ms"] = tessel::bench::Percentile(frames, 0.95);
    }
    state.SetLabel("7 x 7 tiles flying in, per frame");
}
BENCHMARK(BM_MemoryWallPopulateFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
