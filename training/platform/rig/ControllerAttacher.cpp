/*
 * Keeps the list of attachments held at one attach point and switches them on and off together.
 * Attach and Detach maintain the list and the status callback of each attachment, while
 * ReassignAttachments and DetachAll are built on top of them. Status changes, whether made here or
 * reported by an attachment, end in m_IsEnabled and the EnableStatusChanged event.
 */
#include "training/platform/rig/ControllerAttacher.h"

#include <algorithm>

#include "training/platform/rig/ControllerAttachment.h"

namespace tessel {

void ControllerAttacher::Enable(bool enable) {
    m_IsEnabled = enable;
    for (ControllerAttachment* attachment : Attachments()) {
        attachment->Enable(enable);
    }
    EnableStatusChanged.Invoke(this, enable);
}

void ControllerAttacher::Attach(ControllerAttachment* attachment) {
    if (!attachment) {
        return;
    }
    // The callback captures a reference instead of this, and tests it before each call, because
    // the attachment may outlive the attacher.
    platform::Ref<ControllerAttacher> self(this);
    attachment->EnableStatusChanged = [self](ControllerAttachment* changed, bool enabled) {
        if (self) {
            self->OnAttachmentStatusChanged(changed, enabled);
        }
    };
    attachment->Attached(_attachRoot.Get(), _controllerType);
    if (!HasAttachments()) {
        _attachments.emplace();
    }
    _attachments->push_back(platform::Ref<ControllerAttachment>(attachment));
    // Runs after the push so that the new attachment is enabled along with those already held.
    Enable(true);
}

void ControllerAttacher::Detach(ControllerAttachment* attachment) {
    if (!HasAttachment(attachment)) {
        return;
    }
    // The callback is cleared before Released, so a status change during release does not reach
    // this attacher.
    attachment->EnableStatusChanged = nullptr;
    attachment->Released();
    auto found = std::find(_attachments->begin(), _attachments->end(), attachment);
    // HasAttachment has already confirmed the entry, so found cannot be end() here.
    _attachments->erase(found);
    if (_attachments->empty()) {
        Enable(false);
    }
}

void ControllerAttacher::ReassignAttachments(ControllerAttacher* other) {
    if (!HasAttachments() || !other) {
        return;
    }
    // Taken out first, so that handing them to this attacher itself keeps them.
    std::vector<ControllerAttachment*> moving = Attachments();
    _attachments->clear();
    for (ControllerAttachment* attachment : moving) {
        other->Attach(attachment);
    }
}

void ControllerAttacher::DetachAll() {
    // Attachments() returns a separate copy, so Detach can erase from _attachments without
    // disturbing this loop.
    for (ControllerAttachment* attachment : Attachments()) {
        Detach(attachment);
    }
}

bool ControllerAttacher::HasAttachment(const ControllerAttachment* attachment) const {
    return attachment && HasAttachments() &&
           std::find(_attachments->begin(), _attachments->end(), attachment) != _attachments->end();
}

// Entries whose reference no longer tests true are left out of the result but stay in
// _attachments.
std::vector<ControllerAttachment*> ControllerAttacher::Attachments() const {
    std::vector<ControllerAttachment*> live;
    if (_attachments) {
        for (const auto& attachment : *_attachments) {
            if (attachment) {
                live.push_back(attachment.Get());
            }
        }
    }
    return live;
}

void ControllerAttacher::OnAttachmentStatusChanged(ControllerAttachment*, bool enabled) {
    m_IsEnabled = enabled;
    EnableStatusChanged.Invoke(this, enabled);
}

}  // namespace tessel
