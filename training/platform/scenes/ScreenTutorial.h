#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "training/platform/scenes/ScreenBase.h"
#include "training/platform/scenes/TesselGameConfig.h"

namespace Mindloft::Tessel {

// The menu's slide tutorial: one slide per step with its picture, title and instruction, a row of
// bullets marking the current slide, and a closing page that offers the game or the way back.
class ScreenTutorial : public ScreenBase {
public:
    enum class ActionType : int32_t { Game = 0, Close = 1 };
    using OnAction = std::function<void(ScreenTutorial* screen, ActionType action)>;
    static constexpr float kCurrentBulletAlpha = 1.0f;
    static constexpr float kOtherBulletAlpha = 0.35f;

    // Set in the scene.
    platform::Ref<platform::ui::Button> _buttonNext;
    platform::Ref<platform::ui::Button> _buttonGame;
    platform::Ref<platform::ui::Button> _buttonClose;
    platform::Ref<platform::ui::Text> _menuTitleLabel;
    platform::Ref<platform::ui::Text> _gameTitleLabel;
    platform::Ref<platform::ui::Text> _slideTitleLabel;
    platform::Ref<platform::ui::Text> _instructionLabel;
    platform::Ref<platform::ui::Image> _imageStep;
    // The template of one step bullet: an object with an image.
    std::string _stepBulletPrefab;
    // The object the bullets are made under; the screen's own when not set.
    platform::Ref<platform::Entity> _stepBulletParent;

    // Single handler: setting one replaces the previous one.
    OnAction Action;

    void Setup(const TesselGameConfig& config);
    void Enable(bool enable) override;
    void SetStep(int32_t index);
    void UI_ButtonBack_Click();
    void UI_ButtonNext_Click();
    void UI_Button_Click(int32_t action);

    int32_t CurrentStep() const { return _currentStep; }
    const std::vector<platform::ui::Image*>& StepBullets() const { return _stepBullets; }

private:
    void MakeBullets();
    int32_t StepCount() const { return static_cast<int32_t>(_steps.size()); }

    std::vector<TesselGameConfig::Step> _steps;
    std::vector<platform::ui::Image*> _stepBullets;
    int32_t _currentStep = 0;
};

// Shows or hides the object of a referenced component; nothing when it is not set.
template <class T>
void ShowObjectOf(const platform::Ref<T>& part, bool show) {
    if (part) {
        part->entity()->SetActive(show);
    }
}

// Every bullet keeps its colour, with full alpha for the current step's and a faint one for the others.
void MarkCurrentBullet(const std::vector<platform::ui::Image*>& bullets, int32_t current);

}  // namespace Mindloft::Tessel
