/*
 * Steps through tutorial pages, with _currentStep as the position and SetStep drawing the page for
 * an index. The number of bullets in _steps sets the number of pages, and the last page is the
 * closing one. Closing and playing are left to the Action handler.
 */
#include "training/platform/scenes/MemoryWallScreenTutorial.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "training/platform/scenes/ScreenTutorial.h"

namespace Mindloft::Tessel {

void MemoryWallScreenTutorial::Enable(bool enable) {
    if (enable) {
        _currentStep = 0;
        SetStep(0);
    }
    entity()->SetActive(enable);
}

void MemoryWallScreenTutorial::SetStep(int32_t index) {
    if (_steps.empty()) {
        return;
    }
    // With five bullets, indices 0 to 3 show a picture and an instruction, and 4 is the closing
    // page.
    const bool closingPage = index == StepCount() - 1;
    if (!closingPage && index >= 0) {
        const auto at = static_cast<size_t>(index);
        if (_imageStep && at < _stepSprites.size()) {
            _imageStep->SetSprite(_stepSprites[at]);
        }
        if (_labelStep && at < _stepInstructions.size()) {
            _labelStep->SetText(_stepInstructions[at]);
        }
    }
    ShowObjectOf(_labelTitle, closingPage);
    ShowObjectOf(_imageDecor, closingPage);
    ShowObjectOf(_buttonGame, closingPage);
    ShowObjectOf(_buttonClose, closingPage);
    ShowObjectOf(_buttonNext, !closingPage);
    ShowObjectOf(_imageStep, !closingPage);
    ShowObjectOf(_labelStep, !closingPage);
    std::vector<platform::ui::Image*> bullets;
    for (const auto& bullet : _steps) {
        if (bullet) {
            bullets.push_back(bullet.Get());
        }
    }
    MarkCurrentBullet(bullets, index);
}

void MemoryWallScreenTutorial::UI_ButtonNext_Click() {
    // Stops at the closing page; the inner max keeps the upper bound from falling below 0 when
    // there are no bullets.
    _currentStep = std::clamp(_currentStep + 1, 0, std::max(0, StepCount() - 1));
    SetStep(_currentStep);
}

void MemoryWallScreenTutorial::UI_ButtonBack_Click() {
    // Going back from the first page gives -1, which asks to close; Enable(true) sets the step to
    // 0 again.
    _currentStep -= 1;
    if (_currentStep >= 0) {
        SetStep(_currentStep);
        return;
    }
    UI_Button_Click(static_cast<int32_t>(ActionType::Close));
}

void MemoryWallScreenTutorial::UI_Button_Click(int32_t action) {
    if (Action) {
        Action(this, static_cast<ActionType>(action));
    }
}

}  // namespace Mindloft::Tessel
