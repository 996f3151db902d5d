/*
 * Runs one user's launch object through pointing, leaving and clicking, then checks its idle
 * turning. The handlers are called directly, with no real pointer, and the results are read from
 * the material, the facade and the list of thrown objects. The order matters: food must be waiting
 * in the pad before the click.
 */
#include "pet/objects/LaunchObject.h"

#include <gtest/gtest.h>

#include "pet/entry/PlayerFacade.h"
#include "pet/objects/LaunchableRotator.h"
#include "pet/objects/ThrowableObject.h"
#include "pet/testing/RabbitRoom.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/PointerEventData.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace tessel {
namespace {

using pettesting::RabbitRoom;

// The user points at the launch object, which lights up, and clicks it: the carrot waiting in the
// pad is made and thrown as by a quick swipe up the view.
TEST(LaunchObjectRoom, PointingLightsItUpAndAClickThrowsWhatWaitsWithSpeedOnePointThree) {
    RabbitRoom room(1);
    PlayerFacade* facade = room.Facade(0);
    LaunchObject* launch = nullptr;
    const platform::Color plain{0.2f, 0.4f, 0.6f, 1.0f};
    // Differs from both the plain colour and the default white highlight, so a match proves that
    // the assigned colour was used.
    const platform::Color lit{1.0f, 0.9f, 0.3f, 1.0f};
    room.Person(0).Run([&] {
        platform::Entity* object = platform::Entity::Create("LaunchObject");
        object->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
        auto* renderer = object->AddComponent<platform::MeshRenderer>();
        // Must be set before the pointer enters, because entering saves the colour that leaving
        // restores.
        renderer->GetMaterial()->SetColor(plain);
        launch = object->AddComponent<LaunchObject>();
        launch->objectMaterial = renderer;
        launch->highlightColor = lit;
        object->AddComponent<LaunchableRotator>();
        facade->LaunchFood();
    });
    room.Frames(2);
    room.Person(0).Run([&] {
        platform::events::PointerEventData data;
        data.button = platform::events::InputButton::Left;
        launch->OnPointerEnter(data);
        EXPECT_EQ(launch->objectMaterial->GetMaterial()->MainColor(), lit);
        launch->OnPointerExit(data);
        EXPECT_EQ(launch->objectMaterial->GetMaterial()->MainColor(), plain);
        launch->OnPointerClick(data);
        EXPECT_FLOAT_EQ(facade->LastSwipeSpeed(), 1.3f);
        EXPECT_NEAR(facade->LastSwipeVector().y, 0.3f, 1e-5f) << "the camera's up, a third of a metre";
        // The pad is empty again and exactly one carrot is in the world, so the click used up the
        // waiting food and threw it once.
        EXPECT_EQ(facade->objectInLaunchpad, ObjectType::Unknown);
        EXPECT_EQ(ThrowableObject::GetLocalThrowablesOfType(ObjectType::Carrot).size(), 1u);
    });
    // The object was created unrotated a few frames ago, so its angle is still small and a
    // second's turn can't wrap past 360 and spoil the subtraction.
    const float before = launch->entity()->LocalEulerAngles().y;
    room.Advance(1.0);
    const float turned = launch->entity()->LocalEulerAngles().y - before;
    // The tolerance of 1.5 degrees equals a thirtieth of a second of turning, which leaves room
    // for frame steps.
    EXPECT_NEAR(turned, 45.0f, 1.5f) << "45 degrees a second about the vertical";
}

}  // namespace
}  // namespace tessel
