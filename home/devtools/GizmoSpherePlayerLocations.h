#pragma once

#include "home/devtools/GizmoSpherePlayerLocationPref.h"
#include "platform/core/Behaviour.h"

namespace tessel {

// Draws the players' places in the editor from its preferences; no behaviour at run time.
class GizmoSpherePlayerLocations : public platform::Behaviour {
public:
    GizmoSpherePlayerLocationPref preferences;
};

}  // namespace tessel
