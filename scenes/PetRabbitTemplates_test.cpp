/*
 * Makes the rabbit and the hole from their registered templates and checks that they can really be
 * seen. One test walks the renderers and looks for a mesh with triangles; the other renders the
 * rabbit through a small camera and reads the middle pixel in two coats. The fixture provides the
 * device and the templates both tests need.
 */
#include "scenes/PetRabbitTemplates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/animal/MaterialChanger.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/PetTemplates.h"

namespace tessel {
namespace {

// The mesh the rasterizer draws for a renderer: a skinned renderer's own, a mesh renderer's filter's.
const platform::Mesh* DrawnMesh(const platform::Renderer& renderer) {
    // Gives null for a missing mesh and also for a renderer of any other kind, so a new kind on
    // the rabbit fails the test until it is handled here.
    if (const auto* skinned = dynamic_cast<const platform::SkinnedMeshRenderer*>(&renderer)) {
        return skinned->SharedMesh().get();
    }
    if (dynamic_cast<const platform::MeshRenderer*>(&renderer)) {
        const auto* filter = renderer.GetComponent<platform::MeshFilter>();
        return filter ? filter->SharedMesh().get() : nullptr;
    }
    return nullptr;
}

class PetRabbitTemplatesTest : public ::testing::Test {
protected:
    // The members below are built before this body runs, so the templates are registered with the
    // device scope already in force.
    PetRabbitTemplatesTest() { scenes::RegisterPetRabbitTemplates(); }

    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(PetRabbitTemplatesTest, EveryRendererOfTheRabbitAndTheHoleHasAMeshTheRasterizerDraws) {
    for (const char* name : {scenes::kPetRabbitTemplate, scenes::kPetHoleTemplate}) {
        SCOPED_TRACE(name);
        platform::Entity* made = platform::Instantiate(name);
        ASSERT_NE(made, nullptr);
        // Passing true takes in inactive objects, so the carried carrot and toy are checked
        // although they start hidden.
        const auto renderers = made->GetComponentsInChildren<platform::Renderer>(true);
        EXPECT_FALSE(renderers.empty());
        for (const platform::Renderer* renderer : renderers) {
            SCOPED_TRACE(renderer->entity()->Name());
            const platform::Mesh* mesh = DrawnMesh(*renderer);
            ASSERT_NE(mesh, nullptr);
            EXPECT_FALSE(mesh->Triangles().empty());
        }
    }
}

// Seen from the side, below the head, the rabbit shows its body in the coat of its skin; two
// everyday skins are told apart at a glance and both are shades of brown.
TEST_F(PetRabbitTemplatesTest, TheBodyIsDrawnUnderTheHeadInTheCoatOfItsSkin) {
    platform::Entity* rabbit = platform::Instantiate(scenes::kPetRabbitTemplate);
    ASSERT_NE(rabbit, nullptr);
    for (platform::Renderer* renderer : rabbit->GetComponentsInChildren<platform::Renderer>(true)) {
        renderer->SetEnabled(true);  // a waking rabbit hides itself until it is born
    }
    platform::Entity* eye = platform::Entity::Create("Eye");
    // At a height of 0.08 the view meets the flank, which spans 0 to 0.2, and passes beneath the
    // head, which starts at 0.18.
    eye->SetPosition({0.8f, 0.08f, 0.0f});
    eye->LookAt({0.0f, 0.08f, 0.0f});
    auto* camera = eye->AddComponent<platform::Camera>();
    camera->clearFlags = platform::CameraClearFlags::SolidColor;
    // On black, a missing body reads as red 0 and fails the check for more than 30.
    camera->backgroundColor = platform::Color::Black();
    camera->SetTargetTexture(std::make_shared<platform::RenderTexture>(64, 64));

    auto* coats = rabbit->GetComponent<FerroweAnimations::MaterialChanger>();
    ASSERT_NE(coats, nullptr);
    auto bodyColour = [&](int skin) {
        // These are EXPECT checks because ASSERT can't be used in a lambda that returns a value.
        EXPECT_TRUE(coats->materialList.at(0).ChangeMaterial(skin));
        EXPECT_TRUE(camera->Render());
        return camera->TargetTexture()->GetPixel32(32, 32);
    };
    const platform::Color32 dark = bodyColour(0);
    // Skin 3 is cream and skin 0 chocolate, with reds of 0.94 and 0.36. That is about 148 steps
    // apart at full brightness, so the margin of 60 leaves room for shading.
    const platform::Color32 light = bodyColour(3);
    for (const platform::Color32& coat : {dark, light}) {
        EXPECT_GT(coat.r, 30) << "the body is drawn";
        EXPECT_GE(coat.r, coat.g);
        EXPECT_GT(coat.g, coat.b) << "a shade of brown";
    }
    EXPECT_GT(light.r - dark.r, 60) << "two skins look different";
}

}  // namespace
}  // namespace tessel
