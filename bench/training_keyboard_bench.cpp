// One frame of the training sign-in screens with the full keyboard open on the e-mail field and the
// controller's ray resting on a key: the input system, the UI input module, the canvas raycast over
// the screens and every key, and the keyboard's per-frame caret watch; a key is pressed every few
// frames. Goal: median under 0.2 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/FrameTimes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "scenes/TrainingPlayerRig.h"
#include "scenes/TrainingSignInScreens.h"
#include "training/platform/keyboard/InteractiveTextField.h"
#include "training/platform/keyboard/Keyboard.h"
#include "training/platform/keyboard/KeyboardManager.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/XRInputModule.h"
#include "training/platform/screens/LoginScreen.h"

namespace {

constexpr double kFrame = 1.0 / 72;

void BM_TrainingKeyboardFrame(benchmark::State& state) {
    platform::Device device;
    auto& headset = platform::HeadsetRuntime::Of(device);
    tessel::scenes::RegisterTrainingPlayerTemplates();
    headset.SetActiveController(platform::ControllerKind::RightTouch);
    headset.SetControllerPose(platform::ControllerKind::RightTouch,
                              {{0.0f, 1.5f, 0.0f}, glm::quat(1, 0, 0, 0)});
    tessel::Player* player = nullptr;
    tessel::scenes::SignInScreens screens;
    device.Run([&] {
        Mindloft::Localization::LocaleManager::SetLocale(Mindloft::Localization::Locale::en_US);
        player = tessel::Player::ToInstance(tessel::DeviceFamily::Oculus);
    });
    device.Advance(0.1);
    glm::vec3 key{0.0f};
    device.Run([&] {
        screens = tessel::scenes::BuildSignInScreens();
        screens.login->Enable(true);
        screens.keyboard->Open(screens.login->_inputUsername.Get());
        for (const auto& candidate : screens.keyboard->_fullKeyboard->Keys()) {
            if (candidate->entity()->Name() == "Key g") {
                key = candidate->entity()->Position();
            }
        }
    });
    headset.Aim(platform::ControllerKind::RightTouch, key);
    device.Advance(0.25);
    auto* module = player ? player->entity()->GetComponentInChildren<Mindloft::XRInputModule>() : nullptr;
    if (!module || !module->CurrentObject() || module->CurrentObject()->Name() != "Key g") {
        state.SkipWithError("the controller's ray does not reach the key");
        return;
    }
    std::vector<double> frames;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 8 == 0) {
            headset.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 1);
        }
        if (frame % 400 == 0) {
            device.Run([&] { screens.login->_inputUsername->SetText(""); });  // the field stays short
        }
        frames.push_back(tessel::bench::MillisecondsOf([&] { device.Step(kFrame); }));
    }
    state.counters["median_ms"] = tessel::bench::Percentile(frames, 0.5);
    state.SetLabel("sign-in screens with the full keyboard, per frame");
}
BENCHMARK(BM_TrainingKeyboardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
