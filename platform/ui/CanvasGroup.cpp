/*
 * Folds the canvas groups on an entity and its ancestors into one alpha, one interaction answer
 * and one raycast answer. The three static queries share ForEachGroup, which walks upwards from
 * the entity; each starts from 1 or true, which is also the answer where no group is found.
 * SetInteractable works the other way and tells the selectables below of its change.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

void CanvasGroup::SetInteractable(bool value) {
    if (value == m_Interactable) {
        return;
    }
    // Stored before the calls below, so a selectable that asks this group reads the new value.
    m_Interactable = value;
    for (Selectable* selectable : entity()->GetComponentsInChildren<Selectable>(true)) {
        selectable->OnCanvasGroupChanged();
    }
}
namespace {
template <typename F>
void ForEachGroup(const Entity* entity, F&& visit) {
    for (const Entity* e = entity; e; e = e->Parent()) {
        if (!e->GetComponent<CanvasGroup>()) {
            continue;  // most entities hold none: no list to build
        }
        bool stop = false;
        // Every group on this entity is visited, even after one has asked to stop.
        for (CanvasGroup* group : e->GetComponents<CanvasGroup>()) {
            visit(*group);
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) {
            return;
        }
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    m_Alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::CombinedAlpha(const Entity* entity) {
    float alpha = 1;
    ForEachGroup(entity, [&alpha](const CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Entity* entity) {
    bool allowed = true;
    ForEachGroup(entity, [&allowed](const CanvasGroup& g) { allowed = allowed && g.Interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Entity* entity) {
    bool allowed = true;
    ForEachGroup(entity, [&allowed](const CanvasGroup& g) { allowed = allowed && g.BlocksRaycasts(); });
    return allowed;
}

}  // namespace platform::ui
