#pragma once

#include <functional>

#include "games/casual/progress/Subscription.h"
#include "games/casual/themes/ThemeController.h"
#include "platform/core/Object.h"

namespace tessel {

// Applies the current theme at once and every theme ThemeChanged passes afterwards, until the
// follower (the member of a component) goes. A null theme is never applied.
class ThemeFollower {
public:
    using Apply = std::function<void(const ThemePreset&)>;

    void Follow(const platform::Object* owner, Apply apply);
    void Stop() { m_Changed.Cancel(); }

private:
    Subscription<ThemeController, ThemePresetPtr> m_Changed;
};

}  // namespace tessel
