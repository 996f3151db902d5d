#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/text/EnumNames.h"
#include "platform/ui/Text.h"

namespace tessel {

// Greets a user whose stored sign-in is still valid: continue, or sign out.
class WelcomeScreen : public platform::Behaviour {
public:
    enum class ActionType : int32_t { Continue = 0, Logout = 1 };

    platform::Ref<platform::ui::Text> _labelWelcome;  // set in the scene

    // (screen, what the user chose); listeners add themselves.
    platform::Event<WelcomeScreen*, ActionType> Action;

    void Enable(bool enable) { entity()->SetActive(enable); }
    void SetMessage(const std::string& text);
    // Bound to the buttons: 0 continue, 1 sign out. Raises Action, then hides the screen.
    void UI_ButtonPressed(int32_t index);
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::WelcomeScreen::ActionType> {
    using E = tessel::WelcomeScreen::ActionType;
    static constexpr platform::EnumEntry<E> entries[] = {{E::Continue, "Continue"}, {E::Logout, "Logout"}};
};
