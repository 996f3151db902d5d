// One frame of the training programme's controller input over world-space screens: the input system,
// the UI input module's Process and the canvas raycasters of 20 canvases of 24 buttons each, with the
// active controller's ray on one button and the trigger pressed every few frames. Goal: well under
// the app's 0.5 ms frame budget (0.15 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/TrainingPlayerRig.h"
#include "training/platform/rig/CanvasRaycaster.h"
#include "training/platform/rig/ControllerRaycaster.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/XRInputModule.h"

namespace {

constexpr double kFrame = 1.0 / 72;
constexpr int kCanvases = 20;
constexpr int kButtons = 24;

// A 6 m by 4 m screen of 24 buttons of 80 by 60 units in rows of six, pointable by the controllers.
void BuildScreen(glm::vec3 at) {
    platform::Entity* screen = platform::Entity::Create("Screen");
    screen->SetActive(false);
    screen->SetPosition(at);
    screen->SetLocalScale(glm::vec3(0.01f));
    screen->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({600, 400});
    screen->AddComponent<platform::ui::Canvas>();
    screen->AddComponent<platform::ui::GraphicRaycaster>();
    screen->AddComponent<tessel::CanvasRaycaster>();
    screen->AddComponent<tessel::ControllerRaycaster>();
    for (int i = 0; i < kButtons; ++i) {
        platform::Entity* button = platform::Entity::Create("Button " + std::to_string(i), screen);
        auto* rect = button->AddComponent<platform::ui::RectTransform>();
        rect->SetSizeDelta({80, 60});
        rect->SetAnchoredPosition({-250.0f + 100.0f * static_cast<float>(i % 6), -150.0f + 80.0f * (i / 6)});
        button->AddComponent<platform::ui::Image>();
        button->AddComponent<platform::ui::Button>();
    }
    screen->SetActive(true);
}

void BM_TrainingPointerFrame(benchmark::State& state) {
    platform::Device device;
    auto& headset = platform::HeadsetRuntime::Of(device);
    tessel::scenes::RegisterTrainingPlayerTemplates();
    headset.SetActiveController(platform::ControllerKind::RightTouch);
    headset.SetControllerPose(platform::ControllerKind::RightTouch,
                              {{0.0f, 1.0f, 0.0f}, glm::quat(1, 0, 0, 0)});
    tessel::Player* player = nullptr;
    device.Run([&] {
        player = tessel::Player::ToInstance(tessel::DeviceFamily::Oculus);
        for (int i = 0; i < kCanvases; ++i) {
            // Side by side 7 m apart, then a second row behind: only the first is in front of the ray.
            BuildScreen({7.0f * static_cast<float>(i % 10), 1.0f, 3.0f + 2.0f * static_cast<float>(i / 10)});
        }
    });
    // The first screen's button 14 (third row, third column) is at (-0.5, 1.1, 3).
    headset.Aim(platform::ControllerKind::RightTouch, {-0.5f, 1.1f, 3.0f});
    device.Advance(0.25);
    auto* module = player ? player->entity()->GetComponentInChildren<Mindloft::XRInputModule>() : nullptr;
    if (!module || !module->CurrentObject() || module->CurrentObject()->Name() != "Button 14") {
        state.SkipWithError("the controller's ray does not reach the button");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 8 == 0) {
            headset.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 2);
        }
        device.Step(kFrame);
    }
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(std::to_string(kCanvases) + " canvases of " + std::to_string(kButtons) +
                   " buttons, per frame");
}
BENCHMARK(BM_TrainingPointerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
