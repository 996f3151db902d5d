// One frame of the stand-alone training programme's scene "Onboarding" as the runner opens it, all of
// its application logic included: the programme offline (no backend to wait for), its home screen
// open on the game library, the arena with the guide robot around it, and the right controller's ray
// resting on the settings tab's button. Each frame is timed on its own; the counters are the median
// and the 99th percentile in milliseconds. Goal: a median of 0.5 ms or less.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "bench/FrameTimes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/AppScenes.h"
#include "scenes/OnboardingScene.h"
#include "scenes/TrainingHomeScreens.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/XRInputModule.h"
#include "training/platform/screens/HomeScreen.h"
#include "training/platform/screens/TabBar.h"
#include "training/platform/screens/TabBarButton.h"

namespace {

constexpr double kFrame = 1.0 / 72;
constexpr int kFrames = 2000;

bool PointsAtTheTab(platform::Device& device, const tessel::TabBarButton* tab) {
    bool over = false;
    device.Run([&] {
        tessel::Player* player = tessel::Player::Instance();
        auto* module = player ? player->entity()->GetComponentInChildren<Mindloft::XRInputModule>() : nullptr;
        const platform::Entity* current = module ? module->CurrentObject() : nullptr;
        for (; current && !over; current = current->Parent()) {
            over = current == tab->entity();
        }
    });
    return over;
}

void BM_OnboardingHomeFrame(benchmark::State& state) {
    tessel::RegisterAppScenes();
    platform::Device device;
    auto& headset = platform::HeadsetRuntime::Of(device);
    headset.SetActiveController(platform::ControllerKind::RightTouch);
    device.Run([] {
        tessel::AppConfig::Current().Set("training.offline", "true");
        platform::SceneManager::Current().LoadScene(tessel::scenes::kOnboardingSceneName);
    });
    device.Advance(3.0);
    tessel::TabBarButton* tab = nullptr;
    glm::vec3 tabCentre{0.0f};
    device.Run([&] {
        tessel::scenes::HomeScreens home = tessel::scenes::HomeScreens::Find();
        if (home.home && home.home->entity()->ActiveInHierarchy() && home.tabBar) {
            tab = home.tabBar->GetButton(tessel::TabBar::TabType::Options);
            tabCentre = tab ? tab->entity()->Position() : tabCentre;
        }
    });
    if (!tab) {
        state.SkipWithError("the home screen did not open");
        return;
    }
    headset.Aim(platform::ControllerKind::RightTouch, tabCentre);
    device.Advance(0.25);
    if (!PointsAtTheTab(device, tab)) {
        state.SkipWithError("the controller's ray does not rest on the tab");
        return;
    }
    std::vector<double> milliseconds;
    milliseconds.reserve(kFrames);
    for (auto _ : state) {
        milliseconds.push_back(tessel::bench::MillisecondsOf([&] { device.Step(kFrame); }));
    }
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
    state.SetLabel(std::to_string(milliseconds.size()) + " frames of the training home");
}
BENCHMARK(BM_OnboardingHomeFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
