/*
 * Closes gaps in the navigation mesh at run time by adding links where a path gets only part of
 * the way. CreatePathAndLinks finds the closest points of the two reachable sides,
 * CreateNavmeshLink adds the link, and jump links are also registered with an expiry time.
 * CleanExpiredLinks polls that register, while walk links stay until OnDestroy. `createdLinks`
 * holds handles of both kinds, `removeableLinks` only jump links, and removals made here go
 * through RemoveLinkInstance so that listeners hear of them.
 */
#include "navmesh/RealTimeNavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/log/Log.h"
#include "platform/math/Vector.h"
#include "platform/navigation/NavigationSystem.h"

namespace Brightwarp::Navigation {
namespace {

constexpr float kLinkWidth = 0.5f;
constexpr float kMaxWalkLinkLength = 0.5f;  // horizontal; a longer level gap is jumped
constexpr double kExpiryCheckPeriod = 0.25;

// True only for a path that was calculated but stops short; a complete path and a failed
// calculation both give false.
bool PartialPath(platform::NavigationSystem& nav, const glm::vec3& from, const glm::vec3& to,
                 platform::NavMeshPath& path) {
    return nav.CalculatePath(from, to, platform::kNavAllAreas, path) &&
           path.status == platform::NavPathStatus::PathPartial;
}

}  // namespace

// Descriptors count as the same when their start points are exactly equal; end point and expiry
// are ignored. Two null pointers match, one null does not.
bool NavMeshLinkDescriptor::Same(const std::shared_ptr<NavMeshLinkDescriptor>& a,
                                 const std::shared_ptr<NavMeshLinkDescriptor>& b) {
    if (!a || !b) {
        return !a && !b;
    }
    return a->fromPoint == b->fromPoint;
}

float RealTimeNavMesh::MaxLinkDistance() {
    RealTimeNavMesh* instance = Instance();
    // Without an instance the distance is zero.
    return instance ? instance->maxLinkDistance : 0.0f;
}

int32_t RealTimeNavMesh::IsNavmeshLinkWalkOrJump(const glm::vec3& linkFrom, const glm::vec3& linkTo) {
    const float climb = platform::NavigationSystem::Current().GetSettingsByIndex(0).agentClimb;
    // Height decides first, against half the climb of the agent settings at index 0: with a climb
    // of 0.4, a step of 0.3 exceeds 0.2 and is a jump however short it is.
    if (std::abs(linkFrom.y - linkTo.y) > climb * 0.5f) {
        return JUMP_LINK_TYPE;
    }
    // Height is flattened out here: a level gap of exactly 0.5 is still walked, one of 0.6 is
    // jumped.
    const float across =
        glm::distance(glm::vec3(linkFrom.x, 0.0f, linkFrom.z), glm::vec3(linkTo.x, 0.0f, linkTo.z));
    return across <= kMaxWalkLinkLength ? WALK_LINK_TYPE : JUMP_LINK_TYPE;
}

void RealTimeNavMesh::Start() {
    StartRoutine(CleanExpiredLinks());
}

void RealTimeNavMesh::CreatePathAndLinks(const glm::vec3& from, const glm::vec3& to) {
    platform::NavigationSystem& nav = platform::NavigationSystem::Of(*GetDevice());
    platform::NavMeshPath there;
    platform::NavMeshPath back;
    // Both directions must fall short. The corners of the outward path then lie on the near side
    // of the gap and those of the return path on the far side, which gives the search below two
    // sides to join.
    if (!PartialPath(nav, from, to, there) || !PartialPath(nav, to, from, back)) {
        return;
    }
    float best = std::numeric_limits<float>::infinity();
    glm::vec3 linkFrom(0.0f);
    glm::vec3 linkTo(0.0f);
    // Compares every corner of one path with every corner of the other, so 3 and 4 corners cost 12
    // distances. On a tie the first pair stays.
    for (const glm::vec3& a : there.corners) {
        for (const glm::vec3& b : back.corners) {
            const float distance = glm::distance(a, b);
            if (distance < best) {
                best = distance;
                linkFrom = a;
                linkTo = b;
            }
        }
    }
    // Written as a negation so that an infinite `best`, left when a path has no corners, is
    // rejected too.
    if (!(best < maxLinkDistance)) {
        platform::Log::Info("Shortest distance is too great - you wont get a full path");
        return;
    }
    platform::NavLinkHandle link = CreateNavmeshLink(linkFrom, linkTo);
    const int32_t type = IsNavmeshLinkWalkOrJump(linkFrom, linkTo);
    if (type == JUMP_LINK_TYPE) {
        // Runs before the new link is registered. The search looks only at registered links, so it
        // can remove an older one near this start but not the one just made.
        FindAndRemoveLink(linkFrom);
        const float expiration = static_cast<float>(platform::Time::Now()) + RemoveableLinkExpirationTime;
        RegisterJumpLink(std::make_shared<NavMeshLinkDescriptor>(linkFrom, linkTo, expiration), link);
    }
    platform::Log::Info("Created a link to close the path - " + std::to_string(type));
}

void RealTimeNavMesh::RegisterJumpLink(const std::shared_ptr<NavMeshLinkDescriptor>& descriptor,
                                       platform::NavLinkHandle link) {
    // One link per start point: an older one with exactly this start, which the search by distance
    // passed over, goes first, so no registered link is left in the navigation system unregistered.
    for (const auto& [registered, handle] : removeableLinks) {
        if (NavMeshLinkDescriptor::Same(registered, descriptor)) {
            // A copy is needed because RemoveLink erases the entry that `registered` refers to.
            const std::shared_ptr<NavMeshLinkDescriptor> older = registered;
            RemoveLink(older);
            // The erase invalidated the loop's iterators, so the loop must end here.
            break;
        }
    }
    removeableLinks.emplace_back(descriptor, link);
}

bool RealTimeNavMesh::IsOnJumpLink(const glm::vec3& linkFrom,
                                   std::shared_ptr<NavMeshLinkDescriptor>& linkDescriptor) const {
    linkDescriptor = FindNavMeshLink(linkFrom);
    return linkDescriptor != nullptr;
}

void RealTimeNavMesh::RemoveLink(const std::shared_ptr<NavMeshLinkDescriptor>& descriptor) {
    for (const auto& [registered, handle] : removeableLinks) {
        if (NavMeshLinkDescriptor::Same(registered, descriptor)) {
            // Keeps the descriptor alive and outside the list while Forget erases its entry.
            // Forget matches by pointer, so it needs the registered object, not the caller's,
            // which may merely have the same start.
            const std::shared_ptr<NavMeshLinkDescriptor> keep = registered;
            RemoveLinkInstance(handle);
            Forget(keep);
            return;
        }
    }
}

void RealTimeNavMesh::RemoveLinkInstance(platform::NavLinkHandle linkInstance) {
    // The link is removed before the event, so listeners receive a handle whose link has already
    // been taken out.
    linkInstance.Remove();
    if (!OnNavmeshLinkRemoved->Empty()) {
        OnNavmeshLinkRemoved->Invoke(linkInstance);
    }
}

void RealTimeNavMesh::FindAndRemoveLink(const glm::vec3& linkFrom) {
    platform::Log::Info("in try to find and remove: " + platform::math::ToText(linkFrom));
    if (std::shared_ptr<NavMeshLinkDescriptor> found = FindNavMeshLink(linkFrom)) {
        platform::Log::Info("Removing link " + platform::math::ToText(linkFrom));
        RemoveLink(found);
    }
}

// Returns the first registered link whose start is closer than the limit, in order of
// registration, which need not be the nearest one.
std::shared_ptr<NavMeshLinkDescriptor> RealTimeNavMesh::FindNavMeshLink(const glm::vec3& linkFrom) const {
    for (const auto& [descriptor, handle] : removeableLinks) {
        if (glm::distance(descriptor->fromPoint, linkFrom) < MaxDistToIdentifyRemovableLinks) {
            return descriptor;
        }
    }
    return nullptr;
}

platform::NavLinkHandle RealTimeNavMesh::CreateNavmeshLink(const glm::vec3& linkFrom,
                                                           const glm::vec3& linkTo) {
    const int32_t type = IsNavmeshLinkWalkOrJump(linkFrom, linkTo);
    platform::NavMeshLinkData data;
    data.agentTypeID = 0;
    data.startPosition = glm::vec3(0.0f);
    // Both ends are relative to the position passed to AddLink: a link from (1, 0, 2) to (1, 0, 3)
    // stores (0, 0, 0) and (0, 0, 1).
    data.endPosition = linkTo - linkFrom;
    // The link type doubles as the area, so walk and jump links differ by area in the navigation
    // system.
    data.area = type;
    data.bidirectional = true;
    data.costModifier = 0.0f;
    data.width = kLinkWidth;
    platform::NavLinkHandle link =
        platform::NavigationSystem::Of(*GetDevice()).AddLink(data, linkFrom, glm::quat(1, 0, 0, 0), this);
    // Drops handles that are no longer valid, so the list does not keep growing as jump links come
    // and go.
    std::erase_if(createdLinks, [](const platform::NavLinkHandle& made) { return !made.Valid(); });
    createdLinks.push_back(link);
    platform::Log::Warning(std::string(">>> Created new link. Is a walk link? ") +
                           (type == WALK_LINK_TYPE ? "True" : "False"));
    if (!OnNavmeshLinkCreated->Empty()) {
        OnNavmeshLinkCreated->Invoke(linkFrom, linkTo, type, link);
    }
    return link;
}

void RealTimeNavMesh::Forget(const std::shared_ptr<NavMeshLinkDescriptor>& descriptor) {
    // Compares pointers, not start points, so another descriptor with an equal start is left
    // alone.
    std::erase_if(removeableLinks, [&descriptor](const auto& entry) { return entry.first == descriptor; });
}

platform::Routine RealTimeNavMesh::CleanExpiredLinks() {
    while (true) {
        co_await platform::WaitForSeconds(kExpiryCheckPeriod);
        const float now = static_cast<float>(platform::Time::Now());
        // Collected first and removed afterwards, because Forget changes the list that this loop
        // walks. The copies also keep the descriptors alive meanwhile.
        std::vector<std::pair<std::shared_ptr<NavMeshLinkDescriptor>, platform::NavLinkHandle>> expired;
        for (const auto& entry : removeableLinks) {
            // Checked once per period, so a link may outlast its expiry by about a quarter of a
            // second.
            if (entry.first->expirationTime < now) {
                expired.push_back(entry);
            }
        }
        if (!expired.empty()) {
            platform::Log::Info("removing " + std::to_string(expired.size()));
        }
        for (const auto& [descriptor, handle] : expired) {
            RemoveLinkInstance(handle);
            Forget(descriptor);
        }
    }
}

void RealTimeNavMesh::OnDestroy() {
    // Walk links never expire and jump links may still be waiting to: none outlives this component.
    for (const platform::NavLinkHandle& link : createdLinks) {
        // Jump links that were removed earlier are skipped, so their removal is not announced
        // twice.
        if (link.Valid()) {
            RemoveLinkInstance(link);
        }
    }
    createdLinks.clear();
    removeableLinks.clear();
    Singleton::OnDestroy();
}

}  // namespace Brightwarp::Navigation
