/*
 * Takes each configured model from the scene or from a template, puts it on the controllers its
 * placement names, and keeps a reference to it in a list. The calls that show, enable or remove
 * models work from that list, through a copy that leaves out objects already destroyed. Removal
 * also needs the manager remembered from attaching, to find the controller a model is on.
 */
#include "training/minigames/GameHandControllers.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "training/platform/rig/Controller.h"
#include "training/platform/rig/ControllerAttacher.h"
#include "training/platform/rig/ControllerManager.h"

namespace Mindloft::MiniGames {

using tessel::ControllerAttachment;
using tessel::ControllerType;

// Only appends to the list, so call Remove before attaching a second time. The manager is stored
// even when it is null; Remove then finds no controller and just destroys the models.
void GameHandControllers::Attach(tessel::ControllerManager* controllerManager) {
    _controllerManager = platform::Ref<tessel::ControllerManager>(controllerManager);
    if (!controllerManager) {
        return;
    }
    for (const HandController& entry : _prefabs) {
        ControllerAttachment* attachment = TakeAttachment(entry);
        // An entry that yields no model is skipped, and the entries after it are still attached.
        if (!attachment) {
            continue;
        }
        attachment->entity()->SetParent(entity(), false);
        m_Attachments.emplace_back(attachment);
        switch (entry.Placement()) {
            case PlacementType::Active:
                AttachTo(controllerManager->GetActiveController(), attachment);
                break;
            case PlacementType::Left:
                AttachTo(controllerManager->GetController(ControllerType::Left), attachment);
                break;
            case PlacementType::Right:
                AttachTo(controllerManager->GetController(ControllerType::Right), attachment);
                break;
            // One and the same object goes to both controllers, not a copy for each.
            case PlacementType::Both:
                AttachTo(controllerManager->GetController(ControllerType::Left), attachment);
                AttachTo(controllerManager->GetController(ControllerType::Right), attachment);
                break;
        }
    }
}

// A scene model is handed out itself, so Remove destroys the original and its entry has nothing
// left to attach later. May return null.
ControllerAttachment* GameHandControllers::TakeAttachment(const HandController& entry) {
    if (_arePrefabsLoaded) {
        return entry.Prefab();
    }
    platform::Entity* copy = platform::Resources::InstantiateTemplate(entry._prefabTemplate, entity());
    ControllerAttachment* attachment =
        copy ? copy->GetComponentInChildren<ControllerAttachment>(true) : nullptr;
    if (!attachment) {
        platform::Log::Error("GameHandControllers: the template '" + entry._prefabTemplate +
                             "' gives no controller attachment");
    }
    return attachment;
}

void GameHandControllers::AttachTo(Mindloft::Controller* controller, ControllerAttachment* attachment) {
    if (!controller || !controller->Attacher()) {
        return;
    }
    controller->Attacher()->Attach(attachment);
    if (attachment->HideController) {
        controller->HideController();
    }
}

// Detaches from one controller per model, the one it currently reports. For a model placed on
// both, the other controller is neither detached nor shown again here.
void GameHandControllers::Remove() {
    for (ControllerAttachment* attachment : Attachments()) {
        std::optional<ControllerType> current = attachment->CurrentController();
        // Null when the model is on no controller or the manager is gone. The model is destroyed
        // in either case.
        Mindloft::Controller* controller =
            current && _controllerManager ? _controllerManager->GetController(*current) : nullptr;
        if (controller) {
            if (controller->Attacher()) {
                controller->Attacher()->Detach(attachment);
            }
            controller->ShowController();
        }
        platform::Destroy(attachment->entity());
    }
    m_Attachments.clear();
}

void GameHandControllers::Enable(bool show) {
    for (ControllerAttachment* attachment : Attachments()) {
        attachment->Enable(show);
    }
}

void GameHandControllers::EnableInteraction(bool enable) {
    // Remembers the last request, even with nothing attached. Attach does not pass it on, so
    // models attached later need another call.
    m_IsEnabled = enable;
    for (ControllerAttachment* attachment : Attachments()) {
        attachment->EnableInteraction(enable);
    }
}

// Returns a new vector, so a caller's loop does not depend on the member list staying unchanged.
std::vector<ControllerAttachment*> GameHandControllers::Attachments() const {
    std::vector<ControllerAttachment*> live;
    for (const auto& attachment : m_Attachments) {
        if (attachment) {
            live.push_back(attachment.Get());
        }
    }
    return live;
}

}  // namespace Mindloft::MiniGames
