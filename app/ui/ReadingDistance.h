#pragma once

#include "app/ui/Style.h"
#include "platform/core/Component.h"

namespace tessel::kit {

// Marks a canvas (or any object above texts) with how far its reader's eyes are from it, so that the
// size of every word below it can be judged where it is read. The kit's canvases carry one.
class ReadingDistance : public platform::Component {
public:
    float distanceMetres = 1.0f;
};

// The reading distance of the nearest marked object at or above `object`; none when nothing is marked.
const ReadingDistance* ReadingDistanceAbove(const platform::Entity& object);
// Marks an object built outside the kit's builders.
void MarkReadingDistance(platform::Entity& object, float distanceMetres);

}  // namespace tessel::kit
