#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace platform::ui {
class RectangleShape;
}

namespace tessel {

// Makes a panel's rectangle pulse between its own fill and a highlight colour while it is marked.
class PanelHighlighter : public platform::Behaviour {
public:
    static constexpr float kPulseSeconds = 1.5f;

    // Scene-set.
    platform::Color m_HighlightedColor = platform::Color::White();

    void HighlightPanel(bool highlighted);

protected:
    void Awake() override;

private:
    platform::ui::RectangleShape* m_Shape = nullptr;
    platform::Color m_InitialColor;
};

}  // namespace tessel
