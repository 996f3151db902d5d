/*
 * Measures each text with the scale and reading distance that apply to it in the scene, and
 * collects those that fail.
 */
#include "app/ui/Legibility.h"

#include "app/ui/ReadingDistance.h"
#include "app/ui/Style.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace tessel::kit {

std::vector<SmallText> TextsTooSmallToRead() {
    std::vector<SmallText> found;
    for (platform::ui::Text* text : platform::FindAll<platform::ui::Text>(true)) {
        const platform::Entity& object = *text->entity();
        const ReadingDistance* reading = ReadingDistanceAbove(object);
        // The unit is the text's own world scale, not the builder's, so any scaling between the
        // canvas and the word, or above the canvas, counts towards its angle.
        const float degrees = reading ? CapitalDegrees(static_cast<float>(text->FontSize()),
                                                       {object.LossyScale().y, reading->distanceMetres})
                                      : 0.0f;
        // A hundredth of a degree is rounding, not a smaller letter.
        if (!reading || degrees < kMinimumCapitalDegrees - 0.01f) {
            found.push_back({object.Path(), text->GetText(), text->FontSize(), degrees});
        }
    }
    return found;
}

}  // namespace tessel::kit
