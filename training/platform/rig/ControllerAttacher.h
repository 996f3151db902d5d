#pragma once

#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "training/platform/rig/ControllerType.h"

namespace tessel {

class ControllerAttachment;

// A controller's attach point and the objects attached to it.
class ControllerAttacher : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> _attachRoot;
    platform::Event<ControllerAttacher*, bool> EnableStatusChanged;

    bool IsEnabled() const { return m_IsEnabled; }
    platform::Entity* Root() const { return _attachRoot.Get(); }
    ControllerType GetControllerType() const { return _controllerType; }
    void SetControllerType(ControllerType type) { _controllerType = type; }

    // Shows or hides every attachment; EnableStatusChanged fires once per attachment and once more.
    void Enable(bool enable);
    void Attach(ControllerAttachment* attachment);
    void Detach(ControllerAttachment* attachment);
    // Moves every attachment to another attacher without releasing it.
    void ReassignAttachments(ControllerAttacher* other);
    void DetachAll();
    bool HasAttachment(const ControllerAttachment* attachment) const;
    bool HasAttachments() const { return _attachments && !_attachments->empty(); }
    // The attachments in order; empty before the first attach.
    std::vector<ControllerAttachment*> Attachments() const;

private:
    void OnAttachmentStatusChanged(ControllerAttachment* attachment, bool enabled);

    bool m_IsEnabled = false;
    ControllerType _controllerType = ControllerType::Left;
    std::optional<std::vector<platform::Ref<ControllerAttachment>>> _attachments;
};

}  // namespace tessel
