#include "training/platform/screens/LoadingScreen.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "training/platform/localization/LocaleManager.h"

namespace Onboarding {

void LoadingScreen::Enable(const platform::Object* owner) {
    Enable(std::string(), owner);
}

void LoadingScreen::Enable(const std::string& message, const platform::Object* owner) {
    _currentEnabler = platform::Ref<const platform::Object>(owner);
    if (platform::ui::Text* label = loadingMessage.Get()) {
        label->SetText(message.empty() ? std::string()
                                       : Mindloft::Localization::LocaleManager::ToUpperByCulture(message));
        label->entity()->SetActive(!label->GetText().empty());
    }
    entity()->SetActive(true);
    // Showing can run another component's hooks, which may show the screen for itself meanwhile.
    _currentEnabler = platform::Ref<const platform::Object>(owner);
}

void LoadingScreen::Disable(const platform::Object* owner) {
    if (_currentEnabler.Raw() != owner) {
        return;
    }
    entity()->SetActive(false);
    _currentEnabler.Reset();
}

void LoadingScreen::Update() {
    platform::ui::Image* icon = loadingIcon.Get();
    if (animationType != AnimationType::Rotate || !icon) {
        return;
    }
    const float degrees = static_cast<float>(platform::Time::DeltaTime()) * animationSpeed;
    platform::Entity* turned = icon->entity();
    turned->SetLocalRotation(turned->LocalRotation() *
                             glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, -1.0f)));
}

}  // namespace Onboarding
