#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace tessel {

// The texts of the account panel: the message and the greeting.
class WebManager : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Text> messageText;
    platform::Ref<platform::ui::Text> userName;

    // The scene's text holder once it has started, or none.
    static WebManager* Instance() { return s_Instance->Get(); }

protected:
    void Start() override { s_Instance = platform::Ref<WebManager>(this); }

private:
    static inline platform::PerDevice<platform::Ref<WebManager>> s_Instance;
};

}  // namespace tessel
