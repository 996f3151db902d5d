#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Mindloft::Tessel {

// The Memory Wall menu's slide tutorial: a picture and an instruction per step with a bullet each, and a
// closing page with the title, a decoration, Play and Close.
class MemoryWallScreenTutorial : public platform::Behaviour {
public:
    enum class ActionType : int32_t { Game = 0, Close = 1 };
    using OnAction = std::function<void(MemoryWallScreenTutorial* screen, ActionType action)>;

    // Set in the scene; one bullet, instruction and picture per step.
    platform::Ref<platform::ui::Button> _buttonBack;
    platform::Ref<platform::ui::Button> _buttonNext;
    platform::Ref<platform::ui::Button> _buttonGame;
    platform::Ref<platform::ui::Button> _buttonClose;
    platform::Ref<platform::ui::Text> _labelTitle;
    platform::Ref<platform::ui::Text> _labelStep;
    platform::Ref<platform::ui::Image> _imageStep;
    platform::Ref<platform::ui::Image> _imageDecor;
    std::vector<platform::Ref<platform::ui::Image>> _steps;
    std::vector<std::string> _stepInstructions;
    std::vector<platform::ui::SpritePtr> _stepSprites;

    // Single handler: setting one replaces the previous one.
    OnAction Action;

    // Showing starts at the first step.
    void Enable(bool enable);
    void SetStep(int32_t index);
    void UI_ButtonBack_Click();
    void UI_ButtonNext_Click();
    void UI_Button_Click(int32_t action);

    int32_t CurrentStep() const { return _currentStep; }

private:
    int32_t StepCount() const { return static_cast<int32_t>(_steps.size()); }

    int32_t _currentStep = 0;
};

}  // namespace Mindloft::Tessel
