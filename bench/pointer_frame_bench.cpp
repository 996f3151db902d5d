// One frame of the input flags and the laser pointer over the home scene, with the user pointing
// at a panel of buttons and pressing the trigger every few frames. Goal: well under 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/CameraRigBuilder.h"
#include "scenes/HomeScene.h"

namespace {

void BuildPanel(glm::vec3 at, int buttons) {
    platform::Entity* panel = platform::Entity::Create("Panel");
    panel->SetPosition(at);
    panel->SetLocalScale(glm::vec3(0.01f));
    panel->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({600, 400});
    panel->AddComponent<platform::ui::Canvas>();
    panel->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    for (int i = 0; i < buttons; ++i) {
        platform::Entity* button = platform::Entity::Create("Button " + std::to_string(i), panel);
        auto* rect = button->AddComponent<platform::ui::RectTransform>();
        rect->SetSizeDelta({80, 60});
        rect->SetAnchoredPosition({-250.0f + 100.0f * static_cast<float>(i % 6), -150.0f + 80.0f * (i / 6)});
        button->AddComponent<platform::ui::Image>();
        button->AddComponent<platform::ui::Button>();
    }
}

void BM_InputAndPointerFrame(benchmark::State& state) {
    platform::Log::SetMinimumStderrLevel(platform::LogLevel::Warning);
    platform::Device device;
    auto& runtime = platform::HeadsetRuntime::Of(device);
    device.Run([&] {
        tessel::scenes::BuildHomeScene();
        tessel::scenes::BuildPointerEventSystem();
        tessel::scenes::BuildCameraRig();
        for (int p = 0; p < state.range(0); ++p) {
            BuildPanel({-3.0f + 2.0f * static_cast<float>(p), 1.2f, 2.5f}, 24);
        }
    });
    runtime.Aim(platform::ControllerKind::RightTouch, {-3.0f, 1.2f, 2.5f});
    device.Advance(1.5);  // the sphere fader clears
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 8 == 0) {
            runtime.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 2);
        }
        device.Step(1.0 / 72);
    }
    state.SetLabel(std::to_string(state.range(0)) + " panels of 24 buttons, per frame");
}
BENCHMARK(BM_InputAndPointerFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
