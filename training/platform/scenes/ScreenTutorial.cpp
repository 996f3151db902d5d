/*
 * Runs a slide tutorial from a config. Setup copies the steps and makes a bullet for each, Enable
 * starts at step 0, and Next and Back change _currentStep, which SetStep turns into visible parts
 * and bullet alphas. The last step serves as the closing page, so 3 steps give two slides and that
 * page. Setup has to come before Enable, since SetStep does nothing without steps.
 */
#include "training/platform/scenes/ScreenTutorial.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"

namespace Mindloft::Tessel {

void MarkCurrentBullet(const std::vector<platform::ui::Image*>& bullets, int32_t current) {
    for (size_t i = 0; i < bullets.size(); ++i) {
        const bool isCurrent = static_cast<int32_t>(i) == current;
        bullets[i]->SetAlpha(isCurrent ? ScreenTutorial::kCurrentBulletAlpha
                                       : ScreenTutorial::kOtherBulletAlpha);
    }
}

void ScreenTutorial::Setup(const TesselGameConfig& config) {
    const std::string title = config.GameTitle();
    if (_menuTitleLabel) {
        _menuTitleLabel->SetText(title);
    }
    if (_gameTitleLabel) {
        _gameTitleLabel->SetText(title);
    }
    _steps = config.TutorialSteps();
    MakeBullets();
}

void ScreenTutorial::MakeBullets() {
    // Setup can run again, so the earlier bullets are destroyed before the list of raw pointers to
    // them is cleared.
    for (platform::ui::Image* bullet : _stepBullets) {
        platform::Destroy(bullet->entity());
    }
    _stepBullets.clear();
    platform::Entity* parent = _stepBulletParent ? _stepBulletParent.Get() : entity();
    for (int32_t i = 0; i < StepCount(); ++i) {
        platform::Entity* copy = platform::Instantiate(_stepBulletPrefab, parent);
        auto* image = copy ? copy->GetComponent<platform::ui::Image>() : nullptr;
        if (!image) {
            platform::Log::Error("ScreenTutorial: the step bullet template \"" + _stepBulletPrefab +
                                 "\" has no image");
            // The list may now be shorter than _steps; MarkCurrentBullet walks the bullets, not
            // the steps, so it copes with that.
            return;
        }
        _stepBullets.push_back(image);
    }
}

void ScreenTutorial::Enable(bool enable) {
    ScreenBase::Enable(enable);
    if (enable) {
        _currentStep = 0;
        SetStep(0);
    }
}

void ScreenTutorial::SetStep(int32_t index) {
    if (_steps.empty()) {
        return;
    }
    // With a single step, index 0 is already the closing page and no slide is shown.
    const bool closingPage = index == StepCount() - 1;
    if (!closingPage && index >= 0 && index < StepCount()) {
        const TesselGameConfig::Step& step = _steps[static_cast<size_t>(index)];
        if (_imageStep) {
            _imageStep->SetSprite(step.Image());
        }
        if (_slideTitleLabel) {
            _slideTitleLabel->SetText(step.SlideTitle());
        }
        if (_instructionLabel) {
            _instructionLabel->SetText(step.Instruction());
        }
    }
    ShowObjectOf(_menuTitleLabel, closingPage);
    ShowObjectOf(_buttonGame, closingPage);
    ShowObjectOf(_buttonClose, closingPage);
    ShowObjectOf(_gameTitleLabel, !closingPage);
    ShowObjectOf(_slideTitleLabel, !closingPage);
    ShowObjectOf(_instructionLabel, !closingPage);
    ShowObjectOf(_imageStep, !closingPage);
    ShowObjectOf(_buttonNext, !closingPage);
    MarkCurrentBullet(_stepBullets, index);
}

void ScreenTutorial::UI_ButtonNext_Click() {
    // The inner max keeps the upper bound of clamp from falling below 0 when there are no steps.
    // With 3 steps, Next on the closing page gives clamp(3, 0, 2) = 2 and stays there.
    _currentStep = std::clamp(_currentStep + 1, 0, std::max(0, StepCount() - 1));
    SetStep(_currentStep);
}

void ScreenTutorial::UI_ButtonBack_Click() {
    // Back from step 0 makes the index -1, which raises Close instead of drawing a page; the next
    // Enable sets it to 0 again.
    _currentStep -= 1;
    if (_currentStep >= 0) {
        SetStep(_currentStep);
        return;
    }
    UI_Button_Click(static_cast<int32_t>(ActionType::Close));
}

void ScreenTutorial::UI_Button_Click(int32_t action) {
    if (Action) {
        Action(this, static_cast<ActionType>(action));
    }
}

}  // namespace Mindloft::Tessel
