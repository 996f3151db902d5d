#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/navigation/NavigationTypes.h"

namespace platform::ui {
class Text;
}

namespace Brightwarp {

// Shows how much floor the AR scan has covered and how much of it the navigation mesh walks on,
// each as "12.3 sq meters".
class DisplayMeshArea : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Text> meshAreaText;
    platform::Ref<platform::ui::Text> navMeshAreaText;

    // The surface of a triangulation: the sum of its triangles' areas.
    static float AreaOf(const platform::NavMeshTriangulation& triangulation);

protected:
    void Update() override;
};

}  // namespace Brightwarp
