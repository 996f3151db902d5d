#pragma once

namespace platform {
class Entity;
}

namespace tessel {

class InterstitialController;

// The launch panel over the content carousel (a child of its canvas `carousel`): the app's name, what
// happens next and the confirm button. Hidden until an app panel or the experience host shows it.
InterstitialController* AddLaunchPanelSection(platform::Entity* carousel);

}  // namespace tessel
