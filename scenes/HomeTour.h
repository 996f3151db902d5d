#pragma once

namespace tessel {
class EntertainmentCenterController;
}

namespace tessel::scenes {

inline constexpr const char* kTourCheckersTemplate = "TourCheckersBoard";

// The guided tour's manager over the home room as built: the TV with its controls and lists, the
// room objects it makes glow, its two clips, and the checkers board it puts on the experience table.
// Build it after the TV, the room objects and the experience host.
void BuildGuidedTour(EntertainmentCenterController* tv);

}  // namespace tessel::scenes
