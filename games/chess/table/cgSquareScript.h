#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/routines/Routine.h"

namespace platform {
class SpriteRenderer;
}

namespace tessel {

// One square tile of the chess table: a sprite whose colour shows legal targets, captures and the last
// move. The tile knows its square's name ("e4") and nothing of the rules.
class cgSquareScript : public platform::Behaviour {
public:
    static constexpr float kHighlightSeconds = 5.0f;

    std::string uniqueName;
    platform::Color startColor = platform::Color::White();  // the sprite's colour when the tile wakes
    platform::Color recentMoveColor{0, 1, 1, 1};
    platform::Color legalMoveToColor{0, 1, 0, 1};
    platform::Color CaptureColorMoveToColor{1, 0, 0, 1};

    void changeColor(const platform::Color& color);
    // The colour at once, and back to startColor after kHighlightSeconds.
    void highlightTemporarily(const platform::Color& color);
    // The colour the tile shows now.
    platform::Color currentColor() const;
    // Debugging aid: an empty marker object under the hierarchy's root at the tile's viewport point.
    void addDebugText(int i);

protected:
    void Awake() override;

private:
    platform::Routine _highlightRoutine(platform::Color color);
    platform::SpriteRenderer* renderer() const;
};

}  // namespace tessel
