// One key press of the Chinese keyboard that rebuilds the candidates of "yi" (about four hundred
// characters, shown in the strip, the grid of all candidates and the stroke rows) once the items have
// been made: the dictionary's five tones, the list without repeats and the three layouts refilled.
// Goal: under 1 ms.
#include <benchmark/benchmark.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "scenes/TrainingSignInScreens.h"
#include "training/platform/keyboard/ChineseKeyboardExtension.h"
#include "training/platform/keyboard/KeyboardManager.h"
#include "training/platform/localization/LocaleManager.h"

namespace {

void BM_PinyinCandidatesOfYi(benchmark::State& state) {
    platform::Device device;
    Mindloft::UI::ChineseKeyboardExtension* extension = nullptr;
    device.Run([&] {
        Mindloft::Localization::LocaleManager::SetLocale(Mindloft::Localization::Locale::zh_CN);
        tessel::scenes::SignInScreens screens = tessel::scenes::BuildSignInScreens();
        extension =
            screens.keyboard->entity()->GetComponentInChildren<Mindloft::UI::ChineseKeyboardExtension>(true);
        extension->Show();
        extension->SetText("y");
        extension->SetText("i");  // the items are made here
    });
    device.StepFrames(2);
    if (!extension || extension->Chars().size() < 100) {
        state.SkipWithError("no candidates for yi");
        return;
    }
    for (auto _ : state) {
        device.Run([&] {
            extension->RemoveChar();
            extension->SetText("i");
        });
    }
    state.counters["candidates"] = static_cast<double>(extension->Chars().size());
    state.SetLabel("an erase and the i again: two rebuilds per iteration");
}
BENCHMARK(BM_PinyinCandidatesOfYi)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
