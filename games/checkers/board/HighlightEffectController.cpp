/*
 * Colours a piece's outline by its side and turns it on or off, using the outline component looked
 * up at start.
 */
#include "games/checkers/board/HighlightEffectController.h"

namespace tessel {

void HighlightEffectController::Start() {
    m_Outline = platform::Ref<platform::OutlineHighlight>(GetComponent<platform::OutlineHighlight>());
}

void HighlightEffectController::HighlightChecker(bool highlight, CheckerColor checkerColor) {
    // Before Start has run there is no outline yet, and the call does nothing.
    if (!m_Outline) {
        return;
    }
    m_Outline->color =
        checkerColor == CheckerColor::Black ? platform::Color::White() : platform::Color::Yellow();
    m_Outline->SetEnabled(highlight);
}

}  // namespace tessel
