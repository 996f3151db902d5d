#pragma once

#include "platform/core/Behaviour.h"

namespace Brightwarp {

// Keyboard flying for testing: the first held key of W, A, S, D, Right Arrow and Left Arrow moves the
// object 0.05 along or against its forward or right axis, or turns it 1 degree about its own up
// axis, each frame.
class WASDEditorControls : public platform::Behaviour {
protected:
    void Update() override;
};

}  // namespace Brightwarp
