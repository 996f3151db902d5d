#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Brightwarp::Navigation {

// Keeps a scene's navigation debug views (the wireframe, the link markers) enabled exactly while the
// device's navigation debug switch is on, from the moment the scene wakes.
class NavMeshDebugViews : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Behaviour>> Views;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();
};

}  // namespace Brightwarp::Navigation
