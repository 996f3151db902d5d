#include "scenes/LoaderScene.h"

#include "app/ApplicationLoader.h"
#include "app/LoadingAvatar.h"
#include "app/XrSettings.h"
#include "app/fades/Fader.h"
#include "platform/core/Entity.h"
#include "platform/headsetplatform/PlatformAvatar.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace tessel::scenes {
namespace {

platform::ui::Slider* BuildProgressBar() {
    platform::Entity* canvas = platform::Entity::Create("LoadingCanvas");
    canvas->AddComponent<platform::ui::RectTransform>();
    canvas->AddComponent<platform::ui::Canvas>();
    canvas->SetPosition({0, 1.5f, 2.0f});

    platform::Entity* bar = platform::Entity::Create("ProgressBar", canvas);
    bar->AddComponent<platform::ui::RectTransform>();
    auto* slider = bar->AddComponent<platform::ui::Slider>();
    slider->SetMinValue(0);
    slider->SetMaxValue(100);
    slider->SetValueWithoutNotify(0);
    slider->SetInteractable(false);
    bar->SetActive(false);  // shown at once in local-files mode
    return slider;
}

// The loader scene's one fader: black at start, it fades in, and goes black again before the home
// scene activates.
void BuildFader(platform::Entity* camera) {
    platform::Entity* faderObject = platform::Entity::Create("LoaderFader", camera);
    faderObject->AddComponent<platform::ui::RectTransform>();
    faderObject->AddComponent<platform::ui::Canvas>();
    faderObject->AddComponent<platform::ui::CanvasGroup>();
    auto* fader = faderObject->AddComponent<Fader>();
    fader->m_BlackAtStart = true;
    fader->m_FadeInOnStart = true;
    fader->m_Duration = 0.5f;
}

}  // namespace

void BuildLoaderScene() {
    platform::Entity* camera = platform::Entity::Create("LoaderCamera");
    camera->SetTag("MainCamera");
    camera->SetPosition({0, 1.6f, 0});
    camera->AddComponent<platform::Camera>();
    BuildFader(camera);

    platform::ui::Slider* progressBar = BuildProgressBar();

    platform::Entity* loaderObject = platform::Entity::Create("ApplicationLoader");
    loaderObject->AddComponent<TesselXRSettings>();
    auto* loader = loaderObject->AddComponent<ApplicationLoader>();
    loader->m_ProgressBar = progressBar;
    // Held activation needs the single mode; the loader scene leaves when the home scene activates.
    loader->m_LoadSceneMode = platform::LoadSceneMode::Single;
    loader->m_LoadThreadPriority = platform::LoadPriority::Low;

    platform::Entity* avatarObject = platform::Entity::Create("LoadingAvatar");
    avatarObject->SetPosition({0, 1.2f, 1.5f});
    auto* avatar = avatarObject->AddComponent<platform::headsetplatform::PlatformAvatar>();
    auto* signal = avatarObject->AddComponent<LoadingAvatar>();
    signal->m_Loader = loader;
    signal->m_Avatar = avatar;
}

}  // namespace tessel::scenes
