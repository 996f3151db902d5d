#pragma once

#include "navmesh/Utils.h"
#include "platform/core/Behaviour.h"

namespace Brightwarp {

// Keeps its object only while the studio debug switch of RequiredArea is on; every area is off.
class BWDebugOnlyObject : public platform::Behaviour {
public:
    Utils::DebugArea RequiredArea = Utils::DebugArea::DebugLocation;

protected:
    void Start() override;
};

}  // namespace Brightwarp
