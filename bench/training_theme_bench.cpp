// A theme change reaching 300 enabled themed components (labels, images and buttons of a training
// screen). Goal: well under a frame (0.3 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "training/platform/ui/ThemeManager.h"
#include "training/platform/ui/ThemedKinds.h"

namespace {

constexpr int kComponents = 300;

// Builds one root with 300 children. The remainder i % 3 deals the kinds out evenly: elements 0,
// 3, 6 become labels, 1, 4, 7 images and 2, 5, 8 buttons, 100 of each.
void BuildThemedScreen() {
    using namespace Mindloft::UI;
    platform::Entity* screen = platform::Entity::Create("Screen");
    for (int i = 0; i < kComponents; ++i) {
        platform::Entity* element = platform::Entity::Create("Element " + std::to_string(i), screen);
        // The element stays inactive until its components and style fields are in place, so
        // activating it at the end of the pass meets a finished element instead of one that still
        // has its default styles.
        element->SetActive(false);
        element->AddComponent<platform::ui::RectTransform>();
        switch (i % 3) {
            case 0: {
                element->AddComponent<platform::ui::Text>();
                auto* label = element->AddComponent<ThemedLabel>();
                label->_textStyle = Mindloft::Enums::TextStyleType::Body;
                label->_colorStyle = Mindloft::Enums::ColorStyleType::Black;
                break;
            }
            case 1:
                element->AddComponent<platform::ui::Image>();
                element->AddComponent<ThemedImage>()->_colorStyle = Mindloft::Enums::ColorStyleType::Primary;
                break;
            default: {
                element->AddComponent<platform::ui::Image>();
                element->AddComponent<platform::ui::Button>();
                auto* button = element->AddComponent<ThemedButton>();
                button->_colorBlock._colorDefault = Mindloft::Enums::ColorStyleType::Primary;
                button->_colorBlock._colorHover = Mindloft::Enums::ColorStyleType::Hover;
                button->_colorBlock._colorPressed = Mindloft::Enums::ColorStyleType::Pressed;
                break;
            }
        }
        element->SetActive(true);
    }
}

void BM_ThemeChange(benchmark::State& state) {
    platform::Device device;
    // Declared outside the lambda because the timed loop reuses both pointers; fetching the themes
    // stays out of the measurement.
    Mindloft::ThemeManager::ThemePtr themes[2];
    device.Run([&] {
        BuildThemedScreen();
        themes[0] = Mindloft::ThemeManager::GetTheme("en");
        themes[1] = Mindloft::ThemeManager::GetTheme("zh");
    });
    if (!themes[0] || !themes[1]) {
        state.SkipWithError("the themes are not in the resources");
        return;
    }
    int change = 0;
    for (auto _ : state) {
        // The increment comes first, so the first change applies themes[1], the second themes[0],
        // and so on. Two changes in a row never set the same theme, which keeps each iteration a
        // real change.
        device.Run([&] { Mindloft::ThemeManager::SetTheme(themes[++change % 2]); });
    }
    state.SetLabel(std::to_string(kComponents) + " themed components, per change");
}
BENCHMARK(BM_ThemeChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
