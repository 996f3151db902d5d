#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/seams/TrainingSeams.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace Mindloft::MemoryWall {

// The wall's own slide tutorial, shown while the programme's slide screen is not there: a title and
// a text per slide, Back (Close from the first slide), Next, and Play on the last slide.
class ShellTutorialSlides : public platform::Behaviour, public tessel::IMemoryWallScreenTutorial {
public:
    struct Slide {
        std::string title;
        std::string text;
    };

    platform::Ref<platform::ui::Text> _title;
    platform::Ref<platform::ui::Text> _text;
    platform::Ref<platform::ui::Button> _buttonBack;
    platform::Ref<platform::ui::Button> _buttonNext;
    platform::Ref<platform::ui::Button> _buttonPlay;
    std::vector<Slide> _slides;

    void Enable(bool enable) override;
    void SetAction(OnAction handler) override { m_Action = std::move(handler); }
    void Back();
    void Next();
    void Play();

    int32_t CurrentSlide() const { return m_Slide; }

protected:
    void Awake() override;

private:
    void ShowSlide();

    OnAction m_Action;
    int32_t m_Slide = 0;
};

}  // namespace Mindloft::MemoryWall
