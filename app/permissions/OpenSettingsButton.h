#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Button;
}

namespace Brightwarp::Permissions {

// A button that opens the app's page of the system settings.
class OpenSettingsButton : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Button> button;

    void OnClicked();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Brightwarp::Permissions
