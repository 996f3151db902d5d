#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace Brightwarp::Permissions {

class SerialPermissionAuthSequence;

// The one button of the permissions page. At the beginning it asks every required permission in
// turn; once all were asked it opens the settings page for those refused, or, when all are granted,
// tells the scene selector to go on (OnAllPermissionsAuthorized).
class AllAtOncePermissionsButtonHandler : public platform::Behaviour {
public:
    enum class ButtonContext : int32_t { Beginning = 0, Processing = 1, Completed = 2 };

    static inline platform::PerDevice<platform::Event<>> OnAllPermissionsAuthorized;

    platform::Ref<platform::ui::Button> button;
    platform::Ref<platform::ui::Text> label;
    ButtonContext context = ButtonContext::Beginning;
    std::shared_ptr<SerialPermissionAuthSequence> authSequence;

    std::string LabelNeedAuth = "Let's Go!";
    std::string LabelNeedSettings = "Go to Settings";
    std::string LabelAllDone = "Next";
    std::string LabelWaitingForOS = ".....";

    void OnButtonClicked();
    void UpdateState();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateLabel();
    void FlowDone();
    void SetClickable(bool clickable);
};

}  // namespace Brightwarp::Permissions
