#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/navigation/NavigationData.h"
#include "toolkit/brightwarp/Singleton.h"

namespace Brightwarp::Navigation {

// A registered jump link: where it starts, where it ends and when it expires (engine time).
class NavMeshLinkDescriptor {
public:
    NavMeshLinkDescriptor(const glm::vec3& from, const glm::vec3& to, float expiration)
        : fromPoint(from), toPoint(to), expirationTime(expiration) {}

    glm::vec3 fromPoint{0.0f};
    glm::vec3 toPoint{0.0f};
    float expirationTime = 0.0f;

    // Descriptors are the same link when they start at exactly the same point.
    static bool Same(const std::shared_ptr<NavMeshLinkDescriptor>& a,
                     const std::shared_ptr<NavMeshLinkDescriptor>& b);
};

// Closes gaps in the navigation mesh on demand: when the paths between two points are partial both
// ways, the closest pair of their corners is joined by a walk link (level and close) or a jump link.
// Jump links are registered and expire; walk links stay while this component lives.
class RealTimeNavMesh : public Brightwarp::Singleton<RealTimeNavMesh> {
public:
    static constexpr int32_t WALK_LINK_TYPE = 0;
    static constexpr int32_t JUMP_LINK_TYPE = 2;

    using NavmeshLinkCreated = platform::Event<glm::vec3, glm::vec3, int32_t, platform::NavLinkHandle>;
    using NavmeshLinkRemoved = platform::Event<platform::NavLinkHandle>;
    static inline platform::PerDevice<NavmeshLinkCreated> OnNavmeshLinkCreated;
    static inline platform::PerDevice<NavmeshLinkRemoved> OnNavmeshLinkRemoved;

    float maxLinkDistance = 4.0f;
    float MaxDistToIdentifyRemovableLinks = 0.25f;
    float RemoveableLinkExpirationTime = 10.0f;

    static float MaxLinkDistance();
    static int32_t IsNavmeshLinkWalkOrJump(const glm::vec3& linkFrom, const glm::vec3& linkTo);

    void CreatePathAndLinks(const glm::vec3& from, const glm::vec3& to);
    bool IsOnJumpLink(const glm::vec3& linkFrom,
                      std::shared_ptr<NavMeshLinkDescriptor>& linkDescriptor) const;
    void RemoveLink(const std::shared_ptr<NavMeshLinkDescriptor>& descriptor);
    void RemoveLinkInstance(platform::NavLinkHandle linkInstance);
    void FindAndRemoveLink(const glm::vec3& linkFrom);
    std::shared_ptr<NavMeshLinkDescriptor> FindNavMeshLink(const glm::vec3& linkFrom) const;
    platform::NavLinkHandle CreateNavmeshLink(const glm::vec3& linkFrom, const glm::vec3& linkTo);
    // Registers a jump link to expire; one with exactly the same start is removed first.
    void RegisterJumpLink(const std::shared_ptr<NavMeshLinkDescriptor>& descriptor,
                          platform::NavLinkHandle link);

    // The registered jump links, oldest first.
    const std::vector<std::pair<std::shared_ptr<NavMeshLinkDescriptor>, platform::NavLinkHandle>>&
    RemoveableLinks() const {
        return removeableLinks;
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine CleanExpiredLinks();
    void Forget(const std::shared_ptr<NavMeshLinkDescriptor>& descriptor);

    std::vector<std::pair<std::shared_ptr<NavMeshLinkDescriptor>, platform::NavLinkHandle>> removeableLinks;
    // Every link made here, walk and jump: walk links never expire, but all go with this component.
    std::vector<platform::NavLinkHandle> createdLinks;
};

}  // namespace Brightwarp::Navigation
