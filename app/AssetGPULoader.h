#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Camera;
class Entity;
class RenderTexture;
}  // namespace platform

namespace tessel {

// Makes an object's meshes and textures resident by rendering it once off screen, then removes its
// own object, so each loader snapshots once.
class AssetGPULoader : public platform::Behaviour {
public:
    platform::Ref<platform::Camera> activeCamera;
    platform::Ref<platform::Entity> m_LoadAtStartObj;  // kept for the scene; nothing reads it

    void TriggerPreloading();
    void PreLoadObject(platform::Entity* obj);
    const std::shared_ptr<platform::RenderTexture>& RenderTarget() const { return _rt; }

protected:
    void Awake() override;

private:
    void Snapshot(platform::Entity* obj);

    std::shared_ptr<platform::RenderTexture> _rt;
};

}  // namespace tessel
