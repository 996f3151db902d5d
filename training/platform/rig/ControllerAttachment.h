#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/rig/ControllerType.h"

namespace tessel {

// An object that can sit on a controller's attach point (a hand tool). It remembers where it lived
// before its first attach and goes back there when released.
class ControllerAttachment : public platform::Behaviour {
public:
    using StatusSlot = std::function<void(ControllerAttachment*, bool)>;

    // The controller's model is to be hidden while this is attached.
    bool HideController = false;
    // Set by the attacher that holds it (one handler; setting replaces).
    StatusSlot EnableStatusChanged;
    // Set by the pointer that follows its interaction status.
    StatusSlot InteractionStatusChanged;

    bool IsAttached() const { return m_IsAttached; }
    bool InteractionIsEnabled() const { return m_InteractionIsEnabled; }
    std::optional<ControllerType> CurrentController() const { return m_CurrentController; }
    // Whether its object is active in the scene.
    bool IsEnabled() const;

    void Attached(platform::Entity* parent, ControllerType controller);
    void Released();
    void Enable(bool enable);
    void EnableInteraction(bool enable);

private:
    bool m_IsAttached = false;
    bool m_InteractionIsEnabled = false;
    std::optional<ControllerType> m_CurrentController;
    platform::Ref<platform::Entity> _initialParent;
    glm::vec3 _initialPosition{0.0f};
    glm::quat _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace tessel
