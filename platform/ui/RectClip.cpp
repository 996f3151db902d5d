/*
 * Measures world points against an entity's rectangle and walks up the parents, so that one
 * refusing clip is enough to deny a hit.
 */
#include "platform/ui/RectClip.h"

#include "platform/core/Entity.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

bool RectClip::Clips() const {
    return IsActiveAndEnabled() && entity()->GetComponent<RectTransform>() != nullptr;
}

glm::vec4 RectClip::EdgeDistances(const glm::vec3& world) const {
    const RectTransform* rect = entity()->GetComponent<RectTransform>();
    if (!rect) {
        return glm::vec4(0);
    }
    glm::vec2 local = rect->WorldToLocal(world);
    UiRect area = rect->Rect();
    // With area.x -50 and width 100, a local x of 60 gives 110 and -10: the negative distance
    // marks it outside.
    return {local.x - area.x, area.x + area.width - local.x, local.y - area.y,
            area.y + area.height - local.y};
}

bool RectClip::Contains(const glm::vec3& world) const {
    if (!Clips()) {
        return true;
    }
    glm::vec4 inside = EdgeDistances(world);
    return inside.x >= 0 && inside.y >= 0 && inside.z >= 0 && inside.w >= 0;
}

bool RectClip::AllowsHit(const Entity& entity, const glm::vec3& world, const Entity* stopAt) {
    for (const Entity* e = &entity; e; e = e->Parent()) {
        if (const RectClip* clip = e->GetComponent<RectClip>(); clip && !clip->Contains(world)) {
            return false;
        }
        // Compared after the clip check, so a clip on stopAt itself counts; with a null stopAt the
        // walk runs to the topmost parent.
        if (e == stopAt) {
            break;
        }
    }
    return true;
}

}  // namespace platform::ui
