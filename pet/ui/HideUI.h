#pragma once

#include "app/seams/AppSeams.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class CanvasGroup;
}

namespace tessel {

// Hides the whole experience interface for the frame a screenshot captures, and shows it again.
class HideUI : public platform::Behaviour, public HideUiView {
public:
    platform::Ref<platform::ui::CanvasGroup> UICanvasGroup;

    void ToggleUIHidden(bool shouldBeHidden) override;

protected:
    void Awake() override;

private:
    SeamInstall<HideUiView> m_Install{*this};
};

}  // namespace tessel
