/*
 * Runs three small widgets against real animators, images and materials on a simulated device. The
 * animation tests build a controller in code and read the animator's state and flags. The material
 * test sets a scrolled and stretched texture and looks at what the fix leaves behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "home/widgets/AnimationFinishedCallback.h"
#include "home/widgets/LoadingAnimationStartTimeModifier.h"
#include "home/widgets/UiMaterialFix.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tessel {
namespace {

using platform::Entity;

class AnimationWidgetsTest : public ::testing::Test {
protected:
    // The scope makes this device current for entities created in the test, and it is destroyed
    // before the device it points to.
    platform::Device device;
    platform::DeviceScope scope{&device};
};

// A one-second clip that goes back to idle when it has played: its hook clears the flag that says
// it is still playing.
TEST_F(AnimationWidgetsTest, LeavingTheStateClearsTheFlagItNames) {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddParameter("Playing", platform::AnimatorParameterType::Bool);
    controller->AddState("Idle");
    auto hook = std::make_shared<AnimationFinishedCallback>();
    hook->TrueWhenFinished = "Playing";
    controller->AddState("Play", 1.0f).hooks.push_back(hook);
    platform::AnimatorTransition& back = controller->AddTransition("Play", "Idle");
    // The way back to Idle needs no parameter; it is taken at exit time 1.0, the full length of
    // the one-second clip.
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    auto* animator = Entity::Create("Dial")->AddComponent<platform::Animator>(controller);
    device.StepFrames(1);
    animator->SetBool("Playing", true);
    animator->Play("Play");
    // Half a second is inside the clip; the 0.7 added next makes 1.2, past its end.
    device.Advance(0.5);
    EXPECT_TRUE(animator->GetBool("Playing")) << "still in the state";
    device.Advance(0.7);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
    EXPECT_FALSE(animator->GetBool("Playing"));
}

TEST_F(AnimationWidgetsTest, TheLoadingCircleStartsItsTurnAThirdOfTheWayIn) {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddState("Idle");
    controller->AddState(LoadingAnimationStartTimeModifier::kState, 2.0f, true);
    // Both components are added before either wakes, so the modifier finds its animator already on
    // the object.
    device.SuspendWake();
    Entity* circle = Entity::Create("LoadingCircle");
    auto* animator = circle->AddComponent<platform::Animator>(controller);
    circle->AddComponent<LoadingAnimationStartTimeModifier>();
    device.ResumeWake();
    const platform::AnimatorStateInfo state = animator->GetCurrentStateInfo();
    EXPECT_EQ(state.name, "Circle Glass");
    // 0.35 of the two-second loop is 0.7 seconds in. No time is advanced here, so the offset comes
    // from waking alone.
    EXPECT_NEAR(state.normalizedTime, 0.35f, 0.02f);
}

TEST_F(AnimationWidgetsTest, TheMaterialFixPutsTheImagesTextureBackUnscrolledAndUnstretched) {
    Entity* object = Entity::Create("Thumbnail");
    object->AddComponent<platform::ui::RectTransform>();
    auto* image = object->AddComponent<platform::ui::Image>();
    auto material = std::make_shared<platform::Material>("UI/Default");
    // Values away from the defaults of offset 0 and scale 1, so a fix that does nothing would be
    // noticed.
    material->SetTextureOffset("_MainTex", {0.3f, 0.2f});
    material->SetTextureScale("_MainTex", {2.0f, 3.0f});
    image->SetMaterial(material);
    auto* fix = object->AddComponent<UiMaterialFix>();
    fix->FixMaterial();  // no image set yet: nothing to fix
    EXPECT_EQ(material->GetTextureOffset(), glm::vec2(0.3f, 0.2f));
    fix->m_MaterialFixImage = platform::Ref<platform::ui::Image>(image);
    fix->FixMaterial();
    // Read through the image, so the check holds whether the fix changes this material or gives
    // the image another.
    EXPECT_EQ(image->GetMaterial()->GetTextureOffset(), glm::vec2(0, 0));
    EXPECT_EQ(image->GetMaterial()->GetTextureScale(), glm::vec2(1, 1));
}

}  // namespace
}  // namespace tessel
