/*
 * Drives a GlowEffect through its look and pointer events on a simulated device, then reads the
 * result back from the materials' alpha and the entities' active flags. Each test calls Build
 * first, which also steps one frame so that Start has run. Time moves on just when a test advances
 * the device, which lets the tests tell a fade from an immediate change.
 */
#include "home/globe/GlowEffect.h"

#include <gtest/gtest.h>

#include "app/BuildManager.h"
#include "app/VerifyConnectionController.h"
#include "home/objects/PhysicalInteractable.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/TempDir.h"

namespace tessel {
namespace {

using InternetState = VerifyConnectionController::InternetState;

platform::Device::Options GlowStorageAt(const platform::testing::TempDir& dir) {
    platform::Device::Options options;
    options.sharedStorageDir = dir.Path();
    return options;
}

// Member order matters: the device is built from the temporary directory's path and the scope from
// the device, and destruction runs in reverse.
struct GlowTest : ::testing::Test {
    platform::testing::TempDir shared{"glow-shared-storage"};
    platform::Device device{GlowStorageAt(shared)};
    platform::DeviceScope scope{&device};
    GlowEffect* glow = nullptr;
    platform::MeshRenderer* look = nullptr;
    platform::MeshRenderer* point = nullptr;

    void Build(ContentType type) {
        platform::Entity* box = platform::Entity::Create("Box");
        auto shell = [box](const char* name) {
            auto* renderer = platform::Entity::Create(name, box)->AddComponent<platform::MeshRenderer>();
            auto material = std::make_shared<platform::Material>();
            // The colour starts at alpha 1, so an alpha of 0 after Build shows that Start cleared
            // it.
            material->SetColor(platform::Color(0.5f, 0.8f, 1.0f, 1.0f));
            renderer->SetSharedMaterial(material);
            return renderer;
        };
        // Each shell makes its own material, so the two alphas can be checked apart.
        look = shell("LookGlow");
        point = shell("PointGlow");
        glow = box->AddComponent<GlowEffect>();
        glow->m_LookGlowRenderer = look;
        glow->m_PointGlowRenderer = point;
        // The renderers and the type can be set after the glow is added because Start reads them
        // later, during the frame step below.
        box->AddComponent<PhysicalInteractable>()->m_ContentType = type;
        device.StepFrames(1);
    }
    float Alpha(platform::MeshRenderer* renderer) { return renderer->GetMaterial()->GetColor("_Color").a; }
    bool Shown(platform::MeshRenderer* renderer) { return renderer->entity()->ActiveSelf(); }
};

TEST_F(GlowTest, StartsClearAndHiddenFadesToTheLookAndPointAlphasAndBack) {
    Build(ContentType::VrVideo);
    EXPECT_EQ(glow->ContentType, ContentType::VrVideo) << "copied from the room object";
    EXPECT_FALSE(Shown(look));
    EXPECT_FALSE(Shown(point));
    EXPECT_EQ(Alpha(look), 0.0f);
    EXPECT_EQ(look->GetMaterial()->GetColor("_Color").r, 0.5f) << "the colour stays";

    glow->OnLook();
    // The default fade lasts 0.5 s, so 0.6 s carries it to its end.
    device.Advance(0.6);
    EXPECT_TRUE(Shown(look));
    EXPECT_NEAR(Alpha(look), 0.3f, 1e-4);
    EXPECT_FALSE(Shown(point));

    platform::events::PointerEventData data;
    glow->OnPointerEnter(data);
    device.Advance(0.6);
    EXPECT_TRUE(Shown(point));
    EXPECT_NEAR(Alpha(point), 0.4f, 1e-4);

    // Leaving with the pointer takes the point alpha from 0.4 to 0 while the look alpha stays at
    // 0.3, as each glow has its own tween.
    glow->OnPointerExit(data);
    device.Advance(0.6);
    EXPECT_NEAR(Alpha(point), 0.0f, 1e-4);
    EXPECT_NEAR(Alpha(look), 0.3f, 1e-4) << "still looked at";
    glow->OnLookAway();
    device.Advance(0.6);
    EXPECT_NEAR(Alpha(look), 0.0f, 1e-4);
    EXPECT_FALSE(Shown(look)) << "the look glow hides once rewound";
}

TEST_F(GlowTest, AnAppInLocalFilesGlowsOnlyOnceTheConnectionIsVerifiedButTheTourAlwaysLightsIt) {
    shared.WriteFile("MIRT/uselocal.txt", "{}");
    ASSERT_TRUE(BuildManager::IsUsingLocalFiles());
    // This state, together with the local files and the App type, makes HeldBackForTheConnection
    // true, so the pointer event below returns before it shows or plays anything.
    VerifyConnectionController::CurrentInternetState = InternetState::PendingVerification;
    Build(ContentType::App);
    platform::events::PointerEventData data;
    glow->OnPointerEnter(data);
    device.Advance(0.6);
    EXPECT_FALSE(Shown(look));
    EXPECT_EQ(Alpha(point), 0.0f);
    glow->OnPointerExit(data);

    glow->StartTutorialPointEffects();
    device.Advance(0.6);
    EXPECT_NEAR(Alpha(point), 0.4f, 1e-4);
    // Fading the point glow back to 0 first means that the 0.4 checked at the end comes from the
    // new pointer event and not from the tour.
    glow->CancelPointEffects();
    device.Advance(0.6);

    // The connection is checked on each event, so the same glow reacts to the new state without
    // being rebuilt.
    VerifyConnectionController::CurrentInternetState = InternetState::NetVerified;
    glow->OnPointerEnter(data);
    device.Advance(0.6);
    EXPECT_NEAR(Alpha(point), 0.4f, 1e-4);
    EXPECT_NEAR(Alpha(look), 0.3f, 1e-4);
}

TEST_F(GlowTest, ADisabledGlowIsRewoundAtOnce) {
    Build(ContentType::VrVideo);
    glow->OnLook();
    device.Advance(0.6);
    // No time is advanced after this, so the checks pass only if OnDisable rewinds at once; a
    // backwards fade would still be at 0.3.
    glow->SetEnabled(false);
    EXPECT_EQ(Alpha(look), 0.0f);
    EXPECT_FALSE(Shown(look));
}

}  // namespace
}  // namespace tessel
