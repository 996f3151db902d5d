#pragma once

#include "games/checkers/CheckersColors.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/OutlineHighlight.h"

namespace tessel {

// The outline of a piece: white around a Black piece, yellow around a White one.
class HighlightEffectController : public platform::Behaviour {
public:
    void HighlightChecker(bool highlight, CheckerColor checkerColor);

protected:
    void Start() override;

private:
    platform::Ref<platform::OutlineHighlight> m_Outline;
};

}  // namespace tessel
