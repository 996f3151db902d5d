#pragma once

#include "app/seams/AppSeams.h"

namespace tessel {

// The switch that hides the whole interface for a screenshot (installed by the pet experience's
// interface hider; by default there is nothing to hide).
struct HideUiView {
    virtual ~HideUiView() = default;
    virtual void ToggleUIHidden(bool shouldBeHidden) { (void)shouldBeHidden; }
};

}  // namespace tessel
