/*
 * Supplies two pieces that brain game boards share, a hidden feedback panel and a captioned score,
 * both made with the common kit and placed in the board's canvas units.
 */
#include "scenes/BrainGameParts.h"

#include "app/ui/Builder.h"
#include "platform/core/Entity.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel::scenes {

platform::Entity* FeedbackPanel(platform::Entity* board, const char* name, const char* words, kit::Tone tone,
                                glm::vec2 size, glm::vec2 position) {
    platform::ui::Image* panel = BrainGameKit().Panel(name, board, size, position, tone);
    // The label is inset by 5 units at each side and 2 at top and bottom, so a 150 x 70 panel gets
    // 140 x 66 for its words.
    BrainGameKit().Label("Label", panel->entity(), words, size - glm::vec2(10, 4), {0, 0},
                         kit::TextRole::Title, tone);
    panel->entity()->SetActive(false);
    return panel->entity();
}

platform::ui::Text* ScoreFigure(platform::Entity* board, const std::string& shown) {
    // The caption never changes, so its label is not returned; callers update only the figure
    // below it.
    BrainGameKit().Label("ScoreCaption", board, "Score", {130, 40}, {-330, 125}, kit::TextRole::Body,
                         kit::Tone::Caption);
    return BrainGameKit().Label("Score", board, shown, {130, 50}, {-330, 85}, kit::TextRole::Title,
                                kit::Tone::Backdrop);
}

}  // namespace tessel::scenes
