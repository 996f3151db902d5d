#pragma once

#include <map>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/navigation/NavigationData.h"

namespace platform {
class Entity;
}

namespace Brightwarp::Navigation {

// Shows the run-time links between mesh pieces while enabled: for each link a child "Jump Link" or
// "Walk Link" with "Start" and "End" markers and a line between them, removed with the link.
class NavmeshLinkVisualizaer : public platform::Behaviour {
public:
    void HandleNavmeshLinkCreated(glm::vec3 linkFrom, glm::vec3 linkTo, int32_t area,
                                  platform::NavLinkHandle linkInstance);
    void HandleNavmeshLinkRemoved(platform::NavLinkHandle linkInstance);

    std::string LinkEndpointPrimitive;
    platform::Color LinkStartColor = platform::Color::Green();
    platform::Color LinkEndColor = platform::Color::Red();
    platform::Color LinkLineColor = platform::Color::Blue();
    // The object of each shown link, by the link handle's id.
    std::map<int32_t, platform::Ref<platform::Entity>> LinkVisualizers;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Brightwarp::Navigation
