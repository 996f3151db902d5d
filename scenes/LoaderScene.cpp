#include "scenes/LoaderScene.h"

#include "app/ApplicationLoader.h"
#include "app/LoadingAvatar.h"
#include "app/XrSettings.h"
#include "app/fades/Fader.h"
#include "app/ui/Style.h"
#include "platform/core/Entity.h"
#include "platform/headsetplatform/PlatformAvatar.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace tessel::scenes {
namespace {

// The bar's canvas units are millimetres; it stands 2 m ahead at eye height.
constexpr float kCanvasScale = 0.001f;
constexpr glm::vec2 kBarSize{900, 60};

platform::ui::RectTransform* Stretched(const char* name, platform::Entity* parent) {
    auto* rect = platform::Entity::Create(name, parent)->AddComponent<platform::ui::RectTransform>();
    rect->Stretch();
    return rect;
}

// A track the width of the bar with a fill that grows from its left end with the load.
platform::ui::Slider* BuildProgressBar() {
    platform::Entity* canvas = platform::Entity::Create("LoadingCanvas");
    canvas->AddComponent<platform::ui::RectTransform>()->SetSizeDelta(kBarSize);
    canvas->AddComponent<platform::ui::Canvas>();
    canvas->SetPosition({0, 1.5f, 2.0f});
    canvas->SetLocalScale(glm::vec3(kCanvasScale));

    platform::Entity* bar = platform::Entity::Create("ProgressBar", canvas);
    bar->AddComponent<platform::ui::RectTransform>()->SetSizeDelta(kBarSize);
    auto* track = bar->AddComponent<platform::ui::Image>();
    track->SetColor(kit::Style::Track);
    track->SetRaycastTarget(false);
    platform::ui::RectTransform* fillArea = Stretched("FillArea", bar);
    platform::ui::RectTransform* fill = Stretched("Fill", fillArea->entity());
    auto* fillImage = fill->entity()->AddComponent<platform::ui::Image>();
    fillImage->SetColor(kit::Style::Fill);
    fillImage->SetRaycastTarget(false);

    auto* slider = bar->AddComponent<platform::ui::Slider>();
    slider->SetMinValue(0);
    slider->SetMaxValue(100);
    slider->SetFillRect(fill);
    slider->SetValueWithoutNotify(0);
    slider->SetInteractable(false);
    bar->SetActive(false);  // shown at once in local-files mode
    return slider;
}

// The loader scene's one fader: a black panel just in front of the eye, over the bar. Black at
// start, it fades in, and goes black again before the home scene activates.
void BuildFader(platform::Entity* camera) {
    platform::Entity* faderObject = platform::Entity::Create("LoaderFader", camera);
    faderObject->SetLocalPosition({0, 0, 0.05f});
    faderObject->SetLocalScale(glm::vec3(0.001f));
    faderObject->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({1000, 1000});
    faderObject->AddComponent<platform::ui::Canvas>()->SetSortingOrder(32000);
    faderObject->AddComponent<platform::ui::CanvasGroup>();
    auto* black = faderObject->AddComponent<platform::ui::Image>();
    black->SetColor(platform::Color::Black());
    black->SetRaycastTarget(false);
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
    // Near enough for the fader panel 5 cm in front of the eye.
    camera->AddComponent<platform::Camera>()->nearClipPlane = 0.03f;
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
