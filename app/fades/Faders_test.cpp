#include <gtest/gtest.h>

#include <memory>

#include "app/fades/Fader.h"
#include "app/fades/FadingUiPanel.h"
#include "app/fades/ScreenSpaceFader.h"
#include "app/fades/SphereFader.h"
#include "app/fades/ViewFader.h"
#include "app/rig/CameraController.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRig.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ScreenFade.h"
#include "platform/ui/CanvasGroup.h"

namespace tessel {
namespace {

using platform::Entity;
using platform::ui::CanvasGroup;

class FadersTest : public ::testing::Test {
protected:
    FadersTest() : scope(&device) {}
    ~FadersTest() override { Seam<PhotoWallView>::SetDefault(); }

    // A plain fader; its scene values are set before it wakes.
    Fader* MakeFader(const std::string& name, float duration, bool blackAtStart = false) {
        Entity* e = Entity::Create(name);
        e->SetActive(false);
        e->AddComponent<CanvasGroup>()->SetAlpha(blackAtStart ? 1 : 0);
        auto* fader = e->AddComponent<Fader>();
        fader->m_Duration = duration;
        fader->m_BlackAtStart = blackAtStart;
        e->SetActive(true);
        return fader;
    }

    SphereFader* MakeSphereFader(bool headsetMountFade) {
        Entity* e = Entity::Create("Sphere fader");
        e->SetActive(false);
        Entity* sphere = Entity::Create("Sphere", e);
        auto material = std::make_shared<platform::Material>();
        material->SetColor(platform::Color(0, 0, 0, 0));
        sphere->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
        sphere->SetActive(false);
        auto* fader = e->AddComponent<SphereFader>();
        fader->m_FaderObj = sphere;
        fader->headsetMountFade = headsetMountFade;
        fader->m_Duration = 0.5f;
        e->SetActive(true);
        return fader;
    }

    platform::HeadsetRuntime& Runtime() { return platform::HeadsetRuntime::Of(device); }

    platform::Device device;
    platform::DeviceScope scope;
};

TEST_F(FadersTest, FadeOutAll_RunsTheContinuationOnceAfterTheLastFader) {
    int runs = 0;
    Fader::FadeOutAll([&] { ++runs; }, false);
    EXPECT_EQ(runs, 1) << "with no fader it runs at once";

    MakeFader("Short", 0.2f);
    MakeFader("Long", 0.6f);
    runs = 0;
    Fader::FadeOutAll([&] { ++runs; }, false);
    device.Advance(0.4);
    EXPECT_EQ(runs, 0) << "one fader is still fading";
    device.Advance(0.4);
    EXPECT_EQ(runs, 1);
    device.Advance(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(FadersTest, FadeInAll_WaitsForEveryFaderAlsoWhenOneIsAlreadyClear) {
    MakeFader("Clear", 0.2f);  // completes inside its call
    Fader* black = MakeFader("Black", 0.5f, true);
    int runs = 0;
    Fader::FadeInAll([&] { ++runs; }, false);
    EXPECT_EQ(runs, 0);
    device.Advance(0.7);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(black->m_FadedIn);
}

TEST_F(FadersTest, FadeOutAll_CountsAFaderDestroyedDuringItsFadeAsFinished) {
    MakeFader("Stays", 0.2f);
    Fader* doomed = MakeFader("Doomed", 1.0f);
    int runs = 0;
    Fader::FadeOutAll([&] { ++runs; }, false);
    device.Advance(0.1);
    platform::Destroy(doomed->entity());
    device.Advance(0.3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Fader::Faders->size(), 1u);
}

TEST_F(FadersTest, FadeIn_OnAnAlmostClearFaderCompletesAtOnce) {
    Fader* fader = MakeFader("Fader", 1.0f);
    fader->GetComponent<CanvasGroup>()->SetAlpha(0.005f);
    fader->m_FadedIn = false;
    int runs = 0;
    fader->FadeIn([&] { ++runs; }, false);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(fader->m_FadedIn);

    fader->FadeIn([&] { ++runs; }, true);  // forced from black: a real fade
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(fader->FadeAlpha(), 1.0f);
    device.Advance(1.1);
    EXPECT_EQ(runs, 2);
}

TEST_F(FadersTest, FadeOut_ShowsTheLoadingIndicatorInFrontOfTheUserAfterTheCallback) {
    Entity* rig = platform::HeadsetRig::Create("Rig");
    rig->AddComponent<CameraController>();
    Entity* eye = rig->FindChild("TrackingSpace/CenterEyeAnchor");
    Entity* loading = Entity::Create("Loading");
    loading->AddComponent<CanvasGroup>();
    loading->SetActive(false);

    Fader* fader = MakeFader("Fader", 0.3f);
    fader->m_LoadingObject = loading;
    device.StepFrames(1);
    bool activeAtCallback = true;
    fader->FadeOut([&] { activeAtCallback = loading->ActiveSelf(); }, true, false);
    device.Advance(0.5);
    EXPECT_FALSE(activeAtCallback);
    EXPECT_TRUE(loading->ActiveSelf());
    glm::vec3 offset = loading->Position() - eye->Position();
    EXPECT_NEAR(glm::length(glm::vec2(offset.x, offset.z)), 2.5f, 1e-4);
    EXPECT_NEAR(offset.y, 0, 1e-4);
}

TEST_F(FadersTest, HeadsetRemoval_BlackensAPlainFaderAndMountingFadesItIn) {
    Fader* fader = MakeFader("Fader", 0.4f);
    Runtime().Unmount();
    device.StepFrames(1);
    EXPECT_FLOAT_EQ(fader->FadeAlpha(), 1.0f);
    EXPECT_TRUE(fader->m_BlackFromDismount);
    Runtime().Mount();
    device.Advance(0.6);
    EXPECT_FLOAT_EQ(fader->FadeAlpha(), 0.0f);
}

TEST_F(FadersTest, SphereFader_ReactsToTheHeadsetOnlyWithHeadsetMountFade) {
    SphereFader* ignoring = MakeSphereFader(false);
    SphereFader* reacting = MakeSphereFader(true);
    Runtime().Unmount();
    device.StepFrames(1);
    EXPECT_FLOAT_EQ(ignoring->FadeAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(reacting->FadeAlpha(), 1.0f);
    Runtime().Mount();
    device.StepFrames(1);
    EXPECT_TRUE(SphereFader::IsFadedOrFading());
    device.Advance(0.6);
    EXPECT_FLOAT_EQ(reacting->FadeAlpha(), 0.0f);
    EXPECT_FALSE(SphereFader::IsFadedOrFading());
}

TEST_F(FadersTest, ViewFadeInOut_RunsTheActionWhileBlackAndClearsAfterTwiceTheSpeedPlusThePause) {
    Entity* e = Entity::Create("View fader");
    auto* group = e->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    auto* fader = e->AddComponent<ViewFader>();
    int actions = 0;
    fader->ViewFadeInOut(0.1f, 0.1f, [&] { ++actions; });
    device.Advance(0.08);
    EXPECT_EQ(actions, 0);
    device.Advance(0.04);
    EXPECT_EQ(actions, 1);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    device.Advance(0.2);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

struct FakePhotoWall : PhotoWallView {
    const UiEffect* fader = nullptr;
    const UiEffect* PhotoFader() const override { return fader; }
};
struct RecordingAnalytics : AnalyticsView {
    std::vector<std::string> events;
    void WriteEvent(const std::string& name, const std::optional<std::string>& details,
                    const std::optional<std::string>& token) override {
        events.push_back(name + "|" + details.value_or("<none>") + "|" + token.value_or("<none>"));
    }
};

TEST_F(FadersTest, FadingUiPanel_FadesInAndOutAndReportsThePhotoFader) {
    Entity* e = Entity::Create("Photo panel");
    e->SetActive(false);
    auto* group = e->AddComponent<CanvasGroup>();
    auto* panel = e->AddComponent<FadingUiPanel>();
    EXPECT_FLOAT_EQ(panel->m_Duration, 0.5f);
    panel->m_DisableOnHide = true;
    e->SetActive(true);
    auto wall = std::make_shared<FakePhotoWall>();
    wall->fader = panel;
    auto analytics = std::make_shared<RecordingAnalytics>();
    Seam<PhotoWallView>::Set(wall);
    Seam<AnalyticsView>::Set(analytics);

    device.StepFrames(1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    panel->ShowPanel();
    EXPECT_TRUE(panel->IsPanelVisible());
    device.Advance(0.6);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    panel->HidePanel();
    device.Advance(0.2);
    EXPECT_TRUE(e->ActiveSelf()) << "still rewinding";
    EXPECT_LT(group->Alpha(), 1.0f);
    device.Advance(0.5);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(e->ActiveSelf()) << "hidden once rewound";
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"StartViewingPhoto|<none>|<none>",
                                                           "StopViewingPhoto|<none>|<none>"}));
    Seam<AnalyticsView>::SetDefault();
}

TEST_F(FadersTest, ScreenSpaceFader_StartsBlackAndFadesIn) {
    Entity* rig = platform::HeadsetRig::Create("Rig");
    rig->AddComponent<CameraController>();
    Entity* e = Entity::Create("Screen fader");
    auto* fader = e->AddComponent<ScreenSpaceFader>();
    platform::ScreenFade* fade = fader->Effect();
    EXPECT_EQ(fade->entity(), rig->FindChild("TrackingSpace/CenterEyeAnchor"));
    EXPECT_FLOAT_EQ(fade->alpha, 1.0f);
    device.Advance(0.7);
    EXPECT_FLOAT_EQ(fade->alpha, 0.0f);
    bool done = false;
    fader->FadeOut([&] { done = true; }, true);
    device.Advance(0.7);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(fade->alpha, 1.0f);
}

}  // namespace
}  // namespace tessel
