#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Mindloft::REST {

// The panel that reports a failed backend request: shows its message and, when closed, ends the user
// session. Both operations are bound to the panel's interface events.
class ServerRequestsHandler : public platform::Behaviour {
public:
    // A component that shows text (tessel::ILabelText).
    platform::Ref<platform::Component> errorDescriptionTF;
    platform::Ref<platform::Component> tryAgainButton;

    void SetErrorMessage(const std::string& message);
    void CloseErrorDialog();
};

}  // namespace Mindloft::REST
