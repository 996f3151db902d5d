/*
 * Draws an object once into a 32 by 32 texture from just above it. Awake makes the texture, and
 * both public calls end in Snapshot, so Awake has to run before either of them.
 */
#include "app/AssetGPULoader.h"

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

namespace tessel {

void AssetGPULoader::Awake() {
    _rt = std::make_shared<platform::RenderTexture>(32, 32, 24);
    if (activeCamera) {
        activeCamera->SetTargetTexture(_rt);
    }
}

void AssetGPULoader::TriggerPreloading() {
    Snapshot(entity());
}

void AssetGPULoader::PreLoadObject(platform::Entity* obj) {
    Snapshot(obj);
}

void AssetGPULoader::Snapshot(platform::Entity* obj) {
    // This early return leaves the loader's entity alive, so a later call with a camera and an
    // object can still succeed.
    if (!activeCamera || !obj) {
        platform::Log::Warning("AssetGPULoader: nothing to render with or nothing to render");
        return;
    }
    platform::Entity* cameraObject = activeCamera->entity();
    cameraObject->SetPosition(obj->Position() + glm::vec3(0, 0.5f, 0));
    cameraObject->LookAt(obj->Position());
    // Set again because activeCamera may have been assigned or changed after Awake.
    activeCamera->SetTargetTexture(_rt);
    activeCamera->Render();
    activeCamera->SetTargetTexture(nullptr);
    platform::Destroy(entity());
}

}  // namespace tessel
