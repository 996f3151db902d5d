#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/seams/TrainingSeams.h"

namespace platform::ui {
class Button;
}

namespace Mindloft::MemoryWall {

// The wall's own pause panel, shown while the programme's pause screen is not there: Resume and Quit.
class ShellPausePanel : public platform::Behaviour, public tessel::IScreenPause {
public:
    platform::Ref<platform::ui::Button> _buttonResume;
    platform::Ref<platform::ui::Button> _buttonQuit;

    void Enable(bool enable) override;
    void SetAction(OnAction handler) override { m_Action = std::move(handler); }
    void Choose(ActionType action);

protected:
    void Awake() override;

private:
    OnAction m_Action;
};

}  // namespace Mindloft::MemoryWall
