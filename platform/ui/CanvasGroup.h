#pragma once

#include "platform/core/Component.h"

namespace platform {
class Entity;
}

namespace platform::ui {

// Fades and switches a subtree of interface elements. Nested groups combine: alphas multiply, and
// interaction and pointer blocking need every group up the hierarchy to allow them, up to a group
// that ignores its parents.
class CanvasGroup : public Component {
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return m_Interactable; }
    // Selectables under the group take their normal or disabled look from the new value at once.
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_BlocksRaycasts = value; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_IgnoreParentGroups = value; }

    // The combined values of every group over an entity.
    static float CombinedAlpha(const Entity* entity);
    static bool AllowsInteraction(const Entity* entity);
    static bool AllowsRaycasts(const Entity* entity);

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace platform::ui
