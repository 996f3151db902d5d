#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/scenes/ScreenBase.h"

namespace Mindloft::Tessel {

// Shows one screen of the home-room training menu at a time.
class GameCanvas : public platform::Behaviour {
public:
    enum class ScreenType : int32_t { Main = 0, Tutorial = 1, Statistics = 2, Pause = 3 };
    static constexpr size_t kScreenCount = 4;

    // Set in the scene, indexed by ScreenType.
    std::array<platform::Ref<ScreenBase>, kScreenCount> _screens;

    // Hides the current screen, then shows `type` and makes it current.
    void EnableScreen(ScreenType type);
    // Hides every screen; the current one stays current.
    void Disable();
    // -1 until a screen was shown.
    int32_t CurrentScreenIndex() const { return _currentScreenIndex; }

private:
    ScreenBase* ScreenAt(int32_t index) const;

    int32_t _currentScreenIndex = -1;
};

}  // namespace Mindloft::Tessel
