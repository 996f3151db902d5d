#pragma once

namespace platform {
class Entity;
}

namespace tessel {

class TutorialSingleton;

// The home room's tutorials: the sequencer with the controls tutorial (its stages are placeholders
// until their texts and sounds exist, one per step, with each controller-specific step twice so the
// headset's own variant stays) and the guided tour (its stages come with the tour), their access
// point, and the two tutorial canvases with their panels (inactive until a tutorial shows them).
TutorialSingleton* AddTutorialSection(platform::Entity* parent = nullptr);

}  // namespace tessel
