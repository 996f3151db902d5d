/*
 * Checks the three short-lived effects of a shot: the projectile, the flash and the points label.
 * Each test builds its object inside device.Run, steps time with Advance, looks at values midway
 * and then expects the object to be gone, which shows as its Ref reading false. The steps add up
 * to 1.1 s, just past the end of each effect. Tolerances on the moving values allow for time
 * passing in whole frames; each equals 0.025 s of change.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "training/minigames/hideandseek/LightHitFeedback.h"
#include "training/minigames/hideandseek/PointsFeedback.h"
#include "training/minigames/hideandseek/RevealProjectile.h"

namespace Mindloft::MiniGames::HideAndSeek {
namespace {

// At speed 4 the projectile covers 4 × 0.5 = 2 units along x by the first check, and z must not
// drift. The ASSERT stops the test before a destroyed object is read.
TEST(HitFeedbackTest, AProjectileFliesAlongItsDirectionUntilItsTimeIsUp) {
    platform::Device device;
    platform::Ref<platform::Entity> object;
    device.Run([&] {
        object = platform::Ref<platform::Entity>(platform::Entity::Create("Projectile"));
        auto* projectile = object->AddComponent<RevealProjectile>();
        projectile->_speed = 4.0f;
        projectile->_timeToLive = 1.0f;
        projectile->SetDirection({1, 0, 0});
    });
    device.Advance(0.5);
    ASSERT_TRUE(object);
    EXPECT_NEAR(object->Position().x, 2.0f, 0.1f);
    EXPECT_NEAR(object->Position().z, 0.0f, 1e-5f);
    device.Advance(0.6);
    EXPECT_FALSE(object) << "gone after its time to live";
}

TEST(HitFeedbackTest, TheFlashFadesShowsTheHitRingMoreStronglyAndGoes) {
    platform::Device device;
    platform::Ref<platform::Entity> object;
    platform::Light* light = nullptr;
    platform::MeshRenderer* ring = nullptr;
    device.Run([&] {
        object = platform::Ref<platform::Entity>(platform::Entity::Create("Flash"));
        light = object->AddComponent<platform::Light>();
        light->intensity = 3.0f;
        platform::Entity* ringObject = platform::Entity::Create("Ring", object.Get());
        ring = ringObject->AddComponent<platform::MeshRenderer>();
        auto material = std::make_shared<platform::Material>();
        material->SetColor("_Color", platform::Color(0.2f, 0.4f, 0.6f, 0.4f));
        ring->SetSharedMaterial(material);
        auto* flash = object->AddComponent<LightHitFeedback>();
        flash->lightFadeSpeed = 2.0f;
        flash->timeToLive = 1.0f;
        flash->pointLight = platform::Ref<platform::Light>(light);
        flash->lightCircles = {platform::Ref<platform::Entity>(ringObject)};
        flash->SetHitRing(0);
        flash->SetHitRing(5);  // no such ring: nothing to show
    });
    const platform::Color shown = ring->SharedMaterial()->GetColor("_Color");
    EXPECT_NEAR(shown.a, 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(shown.r, 0.2f);
    device.Advance(0.5);
    EXPECT_NEAR(light->intensity, 2.0f, 0.05f);
    device.Advance(0.6);
    EXPECT_FALSE(object);
}

// A chain of 1 keeps its label hidden and a chain of 3 shows it, with the second call replacing
// the first one's text. Growth of 2 per second takes the scale from 1 to 1 + 2 × 0.5 = 2 at the
// first check.
TEST(HitFeedbackTest, PointsShowWithAPlusAndTheChainFromTwoThenFadeAway) {
    platform::Device device;
    platform::Ref<platform::Entity> object;
    tessel::PointsFeedback* label = nullptr;
    platform::TextMesh* chain = nullptr;
    device.Run([&] {
        object = platform::Ref<platform::Entity>(platform::Entity::Create("Points"));
        auto* points = platform::Entity::Create("Value", object.Get())->AddComponent<platform::TextMesh>();
        chain = platform::Entity::Create("Chain", object.Get())->AddComponent<platform::TextMesh>();
        label = object->AddComponent<tessel::PointsFeedback>();
        label->pointsValueText = platform::Ref<platform::TextMesh>(points);
        label->comboChainValueText = platform::Ref<platform::TextMesh>(chain);
        label->textFadeSpeed = 1.0f;
        label->textGrowthSpeed = 2.0f;
        label->SetPointsText(150, 1);
        EXPECT_EQ(points->Text(), "+150");
        EXPECT_FALSE(chain->entity()->ActiveSelf());
        label->SetPointsText(100, 3);
        EXPECT_EQ(points->Text(), "+100");
        EXPECT_TRUE(chain->entity()->ActiveSelf());
        EXPECT_EQ(chain->Text(), "3");
    });
    device.Advance(0.5);
    ASSERT_TRUE(object);
    EXPECT_NEAR(object->LocalScale().x, 2.0f, 0.05f);
    device.Advance(0.6);
    EXPECT_FALSE(object) << "faded out";
}

}  // namespace
}  // namespace Mindloft::MiniGames::HideAndSeek
