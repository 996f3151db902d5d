#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Mindloft::Tessel {
class MemoryWallScreenTutorial;
class ScreenPause;
}  // namespace Mindloft::Tessel

namespace Mindloft::MemoryWall {

class DataManager;
class MemoryWallScreenMain;
class MemoryWallScreenStats;

// The wall's menu canvas with its four screens: the menu, the slide tutorial, the statistics and the
// pause screen. It answers the screens' buttons itself and tells the controller what to do through
// Action. One screen shows at a time, so the pointer never presses a button hidden behind another.
// The slide tutorial and the pause screen are the training programme's own.
class MemoryWallGameCanvas : public platform::Behaviour {
public:
    enum class ActionType : int32_t { Play = 0, Resume = 1, Stop = 2, Exit = 3 };
    using OnAction = std::function<void(MemoryWallGameCanvas* canvas, ActionType action)>;

    platform::Ref<MemoryWallScreenMain> m_MemoryWallScreenMain;
    platform::Ref<Tessel::MemoryWallScreenTutorial> _screenTutorial;
    platform::Ref<MemoryWallScreenStats> m_MemoryWallScreenStats;
    platform::Ref<Tessel::ScreenPause> _screenPause;

    OnAction Action;

    // On shows the main screen, then the canvas; off hides the canvas.
    void Enable(bool enable);
    void EnableMain();
    void EnableTutorial();
    void EnableStats();
    void EnablePause();
    void SetDataManager(DataManager* dataManager);
    // Hides the canvas, then raises Action.
    void InvokeAction(ActionType action);

    bool IsShown() const;

protected:
    void Awake() override;

private:
    void ShowOnly(bool main, bool tutorial, bool stats, bool pause);
};

}  // namespace Mindloft::MemoryWall
