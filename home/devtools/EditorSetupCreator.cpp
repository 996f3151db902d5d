/*
 * Start removes its object outside the editor; in the editor it looks the template up by name,
 * builds it and places the result at the origin.
 */
#include "home/devtools/EditorSetupCreator.h"

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {

void EditorSetupCreator::Start() {
    if (!platform::Device::Current()->Application().isEditor) {
        platform::Destroy(entity());
        return;
    }
    std::optional<platform::TemplateRegistry::Builder> build =
        platform::TemplateRegistry::Find(editorSetupTemplate);
    // A wrong name only logs an error: this object stays, and the scene goes without its set-up.
    if (!build) {
        platform::Log::Error("No editor set-up template " + editorSetupTemplate);
        return;
    }
    if (platform::Entity* setup = (*build)()) {
        setup->SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

}  // namespace tessel
