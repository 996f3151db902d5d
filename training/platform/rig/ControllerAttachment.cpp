/*
 * Puts an object on a controller's attach point, takes it back to where it came from, and reports
 * show and interaction changes through one optional handler each. Attached saves the parent and
 * local pose that Released later restores.
 */
#include "training/platform/rig/ControllerAttachment.h"

namespace tessel {

bool ControllerAttachment::IsEnabled() const {
    return entity()->ActiveInHierarchy();
}

void ControllerAttachment::Attached(platform::Entity* parent, ControllerType controller) {
    m_CurrentController = controller;
    platform::Entity* self = entity();
    // A hand-over to the other controller calls this again without a release, so the home pose is
    // saved on the first call only; otherwise the old attach point would become the home.
    if (!m_IsAttached) {
        m_IsAttached = true;
        _initialParent = platform::Ref<platform::Entity>(self->Parent());
        _initialPosition = self->LocalPosition();
        _initialRotation = self->LocalRotation();
    }
    self->SetParent(parent, false);
    self->SetLocalPosition(glm::vec3(0.0f));
    self->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void ControllerAttachment::Released() {
    m_IsAttached = false;
    m_CurrentController.reset();
    platform::Entity* self = entity();
    self->SetParent(_initialParent.Get(), false);
    self->SetLocalPosition(_initialPosition);
    self->SetLocalRotation(_initialRotation);
}

void ControllerAttachment::Enable(bool enable) {
    entity()->SetActive(enable);
    if (EnableStatusChanged) {
        EnableStatusChanged(this, enable);
    }
}

void ControllerAttachment::EnableInteraction(bool enable) {
    m_InteractionIsEnabled = enable;
    if (InteractionStatusChanged) {
        InteractionStatusChanged(this, enable);
    }
}

}  // namespace tessel
