#include <gtest/gtest.h>

#include <memory>

#include "app/testing/TestRig.h"
#include "home/objects/AreaCanvasController.h"
#include "home/objects/AreaSpriteController.h"
#include "home/objects/ArrowController.h"
#include "home/objects/ArrowIndicatorController.h"
#include "home/objects/NaviController.h"
#include "home/objects/ObjectDistributor.h"
#include "home/objects/ObjectMaterializer.h"
#include "home/objects/RoomObjectsSection.h"
#include "home/tutorials/TurnIndicatorController.h"
#include "platform/animation/Animation.h"
#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

struct RoomPiecesTest : ::testing::Test {
    platform::Simulation sim;
    platform::Device& device = sim.AddDevice();
    platform::DeviceScope scope{&device};
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(RoomPiecesTest, TheCircleLayoutStartsOnTopAndGoesClockwise) {
    auto* circle = platform::Entity::Create("Circle")->AddComponent<ObjectDistributor>();
    for (int i = 0; i < 3; ++i) {
        circle->m_Objects.emplace_back(platform::Entity::Create("Item", circle->entity()));
    }
    circle->InstantiateInCircle();
    ExpectNear(circle->m_Objects[0]->LocalPosition(), {0.0f, 1.0f, 0.0f});
    ExpectNear(circle->m_Objects[1]->LocalPosition(), {0.866f, -0.5f, 0.0f});
    ExpectNear(circle->m_Objects[2]->LocalPosition(), {-0.866f, -0.5f, 0.0f});

    circle->m_Radius = 2.0f;
    circle->m_Objects.resize(2);
    circle->InstantiateInCircle();
    ExpectNear(circle->m_Objects[1]->LocalPosition(), {0.0f, -2.0f, 0.0f});
}

TEST_F(RoomPiecesTest, TheMaterialiseEffectFadesInThenBackOutOnItsKey) {
    auto material = std::make_shared<platform::Material>("Hologram");
    material->SetFloat("_Transparency", 0.0f);
    material->SetFloat("_WireframeToTexture", 0.0f);
    auto* effect = platform::Entity::Create("Hologram")->AddComponent<ObjectMaterializer>();
    effect->materials = {material};
    effect->materializeKey = platform::KeyCode::M;

    sim.StepFrames(30);
    EXPECT_GT(material->GetFloat("_Transparency"), 0.5f);
    EXPECT_LT(material->GetFloat("_Transparency"), 1.0f);
    for (int frame = 0; frame < 600 && !effect->effectFinished; ++frame) {
        sim.StepFrames(1);
    }
    ASSERT_TRUE(effect->effectFinished) << "a lerp by a fraction arrives only within the tolerance";
    EXPECT_EQ(material->GetFloat("_Transparency"), 1.0f);
    EXPECT_EQ(material->GetFloat("_WireframeToTexture"), 1.0f);

    platform::HeadsetRuntime::Current().PressKey(platform::KeyCode::M, 1);
    sim.StepFrames(600);
    EXPECT_FALSE(effect->materialize);
    EXPECT_EQ(material->GetFloat("_Transparency"), 0.0f);
    const float wireframe = material->GetFloat("_WireframeToTexture");
    EXPECT_GT(wireframe, 0.5f) << "the wireframe moves only while the transparency is past the threshold";
    EXPECT_FALSE(effect->effectFinished);
}

TEST_F(RoomPiecesTest, AnAreaSpriteGrowsFromNothingToItsOwnScale) {
    platform::Entity* sprite = platform::Entity::Create("AreaSprite");
    sprite->SetLocalScale(glm::vec3(0.5f));
    auto* controller = sprite->AddComponent<AreaSpriteController>();
    controller->SetUpNewSprite();
    ExpectNear(sprite->LocalScale(), glm::vec3(0.0f));
    device.Advance(0.5);
    ExpectNear(sprite->LocalScale(), glm::vec3(0.25f));
    device.Advance(0.6);
    ExpectNear(sprite->LocalScale(), glm::vec3(0.5f));
}

TEST_F(RoomPiecesTest, AnAreaLabelBobsWhileEnabledAndGoesBackWhenDisabled) {
    platform::Entity* label = platform::Entity::Create("AreaLabel");
    label->SetLocalPosition({1.0f, 0.5f, 2.0f});
    label->AddComponent<AreaCanvasController>();
    device.Advance(2.0);
    EXPECT_GT(label->LocalPosition().y, 0.6f);
    device.Advance(2.1);
    EXPECT_NEAR(label->LocalPosition().y, 2.0f, 0.1f) << "at the top after 4 s";
    label->SetActive(false);
    ExpectNear(label->LocalPosition(), {1.0f, 0.5f, 2.0f});
}

TEST_F(RoomPiecesTest, TheAreaLabelReadsLeftToRightFromEverySide) {
    testing::TestRig rig;
    rig.Build(device);
    AddRoomObjectsSection(nullptr);
    platform::Entity* label = platform::FindEntity("AreaLabel");
    ASSERT_NE(label, nullptr);
    const platform::Entity* name = label->FindChild("Canvas/Name");
    ASSERT_NE(name, nullptr);
    const glm::vec3 centre = label->Position();
    struct Case {
        const char* side;
        glm::vec3 eyeFromLabel;
    } cases[] = {
        {"in front", {0.0f, -0.6f, -2.0f}},
        {"left", {-2.0f, -0.6f, 0.0f}},
        {"right", {2.0f, -0.6f, 0.0f}},
        {"behind", {0.0f, -0.6f, 2.0f}},
    };
    auto& headset = platform::HeadsetRuntime::Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        headset.SetHeadPose({centre + c.eyeFromLabel, {1, 0, 0, 0}});
        sim.StepFrames(1);
        headset.Look(label->Position());
        sim.StepFrames(2);
        platform::Camera* camera = platform::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const platform::ui::UiRect words = name->GetComponent<platform::ui::RectTransform>()->Rect();
        glm::vec3 left = camera->WorldToScreenPoint(name->TransformPoint({words.x, 0, 0}));
        glm::vec3 right = camera->WorldToScreenPoint(name->TransformPoint({words.x + words.width, 0, 0}));
        EXPECT_GT(left.z, 0.0f) << "the label is ahead";
        EXPECT_GT(right.x, left.x + 10.0f) << "the words' end is to the right of their start";
    }
}

TEST_F(RoomPiecesTest, AnArrowIndicatorMovesByItsSpritesHeight) {
    struct Case {
        const char* name;
        bool x, y, negative, screen;
        glm::vec3 moved;
    } cases[] = {
        {"world sprite along x", true, false, false, false, {-0.45f, 0, 0}},
        {"x wins over y", true, true, false, false, {-0.45f, 0, 0}},
        {"negative y", false, true, true, false, {0, 0.45f, 0}},
        {"interface image along z", false, false, false, true, {0, 0, -1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Entity* arrow = platform::Entity::Create("Arrow");
        device.SuspendWake();
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->pixelSize = {100, 200};  // 2 units high at 100 pixels a unit
        if (c.screen) {
            arrow->AddComponent<platform::ui::Image>()->SetSprite(sprite);
        } else {
            arrow->AddComponent<platform::SpriteRenderer>()->SetSprite(sprite);
        }
        arrow->SetLocalScale({1.0f, 0.5f, 1.0f});
        auto* indicator = arrow->AddComponent<ArrowIndicatorController>();
        indicator->m_UseXAxis = c.x;
        indicator->m_UseYAxis = c.y;
        indicator->m_UseNegativeAxis = c.negative;
        indicator->m_IsScreenSpace = c.screen;
        device.ResumeWake();
        device.Advance(ArrowIndicatorController::kBobSeconds);
        ExpectNear(arrow->LocalPosition(), c.moved);
        device.Advance(ArrowIndicatorController::kBobSeconds);
        ExpectNear(arrow->LocalPosition(), glm::vec3(0.0f));
    }
}

TEST_F(RoomPiecesTest, TheArrowFloatsAboveTheObjectOfInterestAndNoneHidesItWithTheTurnIndicator) {
    device.SuspendWake();
    auto* indicator = platform::Entity::Create("TurnIndicator")->AddComponent<TurnIndicatorController>();
    auto* arrows = platform::Entity::Create("Arrows")->AddComponent<ArrowController>();
    arrows->m_Arrow = platform::Entity::Create("Arrow", arrows->entity());
    arrows->m_TurnIndicator = indicator;
    device.ResumeWake();
    EXPECT_FALSE(indicator->entity()->ActiveSelf()) << "hidden at wake";

    platform::Entity* vase = platform::Entity::Create("Vase");
    vase->SetPosition({1.0f, 1.0f, 2.0f});
    arrows->SetupArrow(vase);
    EXPECT_TRUE(arrows->m_Arrow->ActiveSelf());
    ExpectNear(arrows->m_Arrow->Position(), {1.0f, 1.5f, 2.0f});
    EXPECT_TRUE(indicator->entity()->ActiveSelf());
    EXPECT_EQ(indicator->_ObjectOfInterest.Get(), vase);
    device.Advance(1.25);
    EXPECT_NEAR(arrows->m_Arrow->Position().y, 1.75f, 1e-2f);
    device.Advance(1.25);
    EXPECT_NEAR(arrows->m_Arrow->Position().y, 1.5f, 1e-2f);

    arrows->SetupArrow(nullptr);
    EXPECT_FALSE(arrows->m_Arrow->ActiveSelf());
    EXPECT_FALSE(indicator->entity()->ActiveSelf());
}

TEST_F(RoomPiecesTest, TheGuidesOrbitStartsTwelveSecondsInOnEveryEnable) {
    platform::Entity* guide = platform::Entity::Create("Guide");
    device.SuspendWake();
    guide->AddComponent<platform::Animation>()->AddClip(NaviController::kOrbitState, 20.0f, true);
    guide->AddComponent<NaviController>();
    device.ResumeWake();
    auto* animation = guide->GetComponent<platform::Animation>();
    EXPECT_NEAR(animation->StateTime(), 12.0f, 1e-3f);
    device.Advance(3.0);
    guide->SetActive(false);
    guide->SetActive(true);
    EXPECT_NEAR(animation->StateTime(), 12.0f, 1e-3f);
}

}  // namespace
}  // namespace tessel
