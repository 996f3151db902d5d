#pragma once

#include "platform/core/Behaviour.h"

namespace tessel::scenes {

// Announces the scene's walkable geometry to the chunked navigation mesh once it has started: it
// raises the version of every navigation-mesh source provider, which is what makes the build
// coordinator place them. (A version written while the scene is built would be lost: the
// coordinator hears of versions only from its wake on.)
class NavMeshSourceAnnouncer : public platform::Behaviour {
protected:
    void Start() override;
};

}  // namespace tessel::scenes
