#include "scenes/AppScenes.h"

#include "content/ContentSceneSection.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {

namespace {

void BuildHomeScene() {
    // Content: backend session, catalogue and usage analytics.
    AddContentSection(platform::Entity::Create("Content"));
}

}  // namespace

void RegisterAppScenes() {
    // Scene builders register here as the app's scenes are written.
    platform::SceneRegistry::Register("Home", 1, &BuildHomeScene);
}

}  // namespace tessel
