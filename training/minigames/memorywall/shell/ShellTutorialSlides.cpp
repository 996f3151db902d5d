/*
 * Steps through the tutorial slides and reports Close or Game to the handler given to SetAction.
 * Back and Next change m_Slide, and ShowSlide then brings the texts and buttons into line with it.
 */
#include "training/minigames/memorywall/shell/ShellTutorialSlides.h"

#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "training/minigames/EventSlot.h"

namespace Mindloft::MemoryWall {

void ShellTutorialSlides::Awake() {
    if (_buttonBack) {
        _buttonBack->onClick.Add([this] { Back(); }, this);
    }
    if (_buttonNext) {
        _buttonNext->onClick.Add([this] { Next(); }, this);
    }
    if (_buttonPlay) {
        _buttonPlay->onClick.Add([this] { Play(); }, this);
    }
}

void ShellTutorialSlides::Enable(bool enable) {
    entity()->SetActive(enable);
    // Opening starts again from the first slide; hiding leaves m_Slide as it was.
    if (enable) {
        m_Slide = 0;
        ShowSlide();
    }
}

void ShellTutorialSlides::Back() {
    if (m_Slide == 0) {
        MiniGames::Raise(m_Action, this, ActionType::Close);
        return;
    }
    --m_Slide;
    ShowSlide();
}

void ShellTutorialSlides::Next() {
    if (m_Slide + 1 < static_cast<int32_t>(_slides.size())) {
        ++m_Slide;
        ShowSlide();
    }
}

void ShellTutorialSlides::Play() {
    MiniGames::Raise(m_Action, this, ActionType::Game);
}

void ShellTutorialSlides::ShowSlide() {
    // With three slides, index 2 gives 2 + 1 >= 3, so Play takes the place of Next. With no
    // slides, 0 + 1 >= 0 also holds: Play shows and the texts stay untouched.
    const bool last = m_Slide + 1 >= static_cast<int32_t>(_slides.size());
    if (m_Slide < static_cast<int32_t>(_slides.size())) {
        const Slide& slide = _slides[static_cast<size_t>(m_Slide)];
        if (_title) {
            _title->SetText(slide.title);
        }
        if (_text) {
            _text->SetText(slide.text);
        }
    }
    if (_buttonNext) {
        _buttonNext->entity()->SetActive(!last);
    }
    if (_buttonPlay) {
        _buttonPlay->entity()->SetActive(last);
    }
}

}  // namespace Mindloft::MemoryWall
