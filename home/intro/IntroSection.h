#pragma once

namespace platform {
class Entity;
class TutorialSequencer;
}  // namespace platform

namespace tessel {

// The introductions of the home room: the help canvas that greets the user on its stand (with the
// buttons that start the controls tutorial and the guided tour), the what's-new panel beside it,
// and the introduction of grabbing things on the porch.
void AddIntroSection(platform::Entity* playerRig, platform::Entity* parent,
                     platform::TutorialSequencer* tutorials);

}  // namespace tessel
