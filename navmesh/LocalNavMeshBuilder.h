#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/navigation/NavigationData.h"

namespace platform {
class Entity;
class NavBuildOperation;
class NavigationData;
class NavigationSurface;
}  // namespace platform

namespace Brightwarp::Navigation {

// Keeps a navigation mesh in a box around a tracked object: built in the background when the object
// has moved far enough from the box's centre, at most once a second.
class LocalNavMeshBuilder : public platform::Behaviour {
public:
    static inline const glm::vec3 kBoxSize{8.0f, 4.0f, 8.0f};
    static constexpr float kMoveBeforeRebuild = 1.0f;
    static constexpr double kSecondsBetweenBuilds = 1.0;

    platform::Ref<platform::Entity> m_Tracked;

    // Builds finished so far.
    int BuildsDone() const { return m_BuildsDone; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool WantsBuild(const glm::vec3& at) const;
    void StartBuild(const glm::vec3& at);

    platform::Ref<platform::NavigationSurface> m_Surface;
    std::shared_ptr<platform::NavigationData> m_Data;
    platform::NavDataHandle m_DataHandle{};
    std::shared_ptr<platform::NavBuildOperation> m_Running;
    bool m_Built = false;
    glm::vec3 m_BuiltAround{0.0f};
    double m_LastBuildTime = 0;
    int m_BuildsDone = 0;
};

}  // namespace Brightwarp::Navigation
