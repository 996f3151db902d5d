/*
 * Takes one loader through its whole life: waking with its texture on the camera, one snapshot of
 * an object, and its own removal by the next frame.
 */
#include "app/AssetGPULoader.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

namespace tessel {
namespace {

TEST(AssetGPULoader, RendersTheObjectOnceFromAboveThenRemovesItself) {
    platform::Device device;
    auto* camera = platform::Entity::Create("PreloadCamera")->AddComponent<platform::Camera>();
    // Awake hands the texture to activeCamera, so the field must be set before Awake runs; holding
    // back the wake makes room for that.
    device.SuspendWake();
    platform::Entity* loaderObject = platform::Entity::Create("Loader");
    auto* loader = loaderObject->AddComponent<AssetGPULoader>();
    loader->activeCamera = camera;
    device.ResumeWake();
    ASSERT_TRUE(loader->RenderTarget());
    EXPECT_EQ(loader->RenderTarget()->Width(), 32);
    EXPECT_EQ(loader->RenderTarget()->Height(), 32);
    EXPECT_EQ(loader->RenderTarget()->DepthBits(), 24);
    EXPECT_EQ(camera->TargetTexture(), loader->RenderTarget());

    platform::Entity* target = platform::Entity::Create("Sofa");
    target->SetPosition({2, 0, 3});
    // A Ref can still be tested after its entity is gone, which the raw pointer does not allow.
    platform::Ref<platform::Entity> handle(loaderObject);
    loader->PreLoadObject(target);
    glm::vec3 cameraPosition = camera->entity()->Position();
    EXPECT_NEAR(cameraPosition.x, 2, 1e-5);
    EXPECT_NEAR(cameraPosition.y, 0.5, 1e-5);
    EXPECT_NEAR(cameraPosition.z, 3, 1e-5);
    // A forward y close to -1 means that the camera points straight down.
    EXPECT_LT(camera->entity()->Forward().y, -0.99f) << "it looks down at the object";
    EXPECT_EQ(camera->TargetTexture(), nullptr);
    device.Step(1.0 / 72);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace tessel
