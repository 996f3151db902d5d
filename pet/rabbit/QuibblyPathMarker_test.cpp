/*
 * Runs path markers on a simulated device and checks their growth, lifetime, removal on a new goal
 * and tinting. Each test builds its markers with the fixture, advances time past or just short of
 * a marker's timings, and watches the entity through a Ref that turns null once it is destroyed.
 */
#include "pet/rabbit/QuibblyPathMarker.h"

#include <gtest/gtest.h>

#include "pet/entry/EventTypes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

class QuibblyPathMarkerTest : public ::testing::Test {
protected:
    // Builds by hand what a scene would set: an arrow and a dot as children. All parts start from
    // one shared material, so a tint that leaked into it would be seen.
    QuibblyPathMarker* Marker(const char* name) {
        platform::Entity* object = platform::Entity::Create(name);
        auto* marker = object->AddComponent<QuibblyPathMarker>();
        marker->Arrow = platform::Entity::Create("Arrow", object);
        marker->Dot = platform::Entity::Create("Dot", object);
        for (platform::Entity* part : {marker->Arrow.Get(), marker->Dot.Get()}) {
            part->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
            part->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(shared);
        }
        return marker;
    }
    void GotoSet() {
        KFEventData payload(EventTypes::EVT_GOTO_SET, nullptr);
        Kettleforge::Events::KFEventManager::TriggerEvent(payload);
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
    std::shared_ptr<platform::Material> shared = std::make_shared<platform::Material>();
};

TEST_F(QuibblyPathMarkerTest, AppearsGrowingAndGoesAfterItsLifetime) {
    QuibblyPathMarker* marker = Marker("Marker");
    // Taken before the marker goes, since the raw marker pointer must not be used after its entity
    // is destroyed.
    platform::Ref<platform::Entity> object(marker->entity());
    marker->lifetimeSeconds = 2.0f;
    EXPECT_EQ(marker->Appear(true), marker);
    EXPECT_TRUE(marker->Arrow->ActiveSelf());
    EXPECT_FALSE(marker->Dot->ActiveSelf());
    EXPECT_EQ(object->LocalScale(), glm::vec3(0.0f));
    // Past the 0.25 s of growth, so the scale has reached 1.
    device.Advance(0.3, 100);
    EXPECT_NEAR(object->LocalScale().x, 1.0f, 1e-5f);
    // 1.9 s in all, just short of the lifetime of 2 s; the next step brings it to 2.1 s.
    device.Advance(1.6, 100);
    EXPECT_FALSE(marker->IsDisappearing());
    device.Advance(0.2, 100);
    EXPECT_TRUE(marker->IsDisappearing()) << "after its lifetime";
    // The shrink began at 2.0 s and takes 0.25 s, so at 2.4 s the entity is gone.
    device.Advance(0.3, 100);
    EXPECT_FALSE(object) << "shrunk away and destroyed";
}

TEST_F(QuibblyPathMarkerTest, ANewGoalSendsEveryShownMarkerAwayOnce) {
    QuibblyPathMarker* first = Marker("First");
    QuibblyPathMarker* second = Marker("Second");
    platform::Ref<platform::Entity> firstObject(first->entity());
    platform::Ref<platform::Entity> secondObject(second->entity());
    first->Appear(false);
    second->Appear(true);
    EXPECT_TRUE(first->Dot->ActiveSelf());
    EXPECT_FALSE(first->Arrow->ActiveSelf());
    device.Advance(0.3, 100);
    GotoSet();
    EXPECT_TRUE(first->IsDisappearing());
    EXPECT_TRUE(second->IsDisappearing());
    device.Advance(0.1, 100);
    // 0.1 s into a shrink of 0.25 s, so the scale is between 0 and 1 and can still be seen to
    // fall.
    const float shrinking = firstObject->LocalScale().x;
    first->Disappear();  // a second call does not start the shrink again
    GotoSet();
    device.Advance(0.05, 100);
    EXPECT_LT(firstObject->LocalScale().x, shrinking);
    // 0.35 s since the goal was set, past the end of the shrink.
    device.Advance(0.2, 100);
    EXPECT_FALSE(firstObject);
    EXPECT_FALSE(secondObject);
    GotoSet();  // nobody listens any more
    device.Advance(0.05, 100);
}

TEST_F(QuibblyPathMarkerTest, SetColorTintsEveryRendererUnderTheMarkerButNotTheSharedMaterial) {
    QuibblyPathMarker* marker = Marker("Marker");
    marker->Appear(true);
    EXPECT_EQ(marker->SetColor(platform::Color(1, 0, 0, 1)), marker);
    // The dot is hidden after Appear(true), yet it must have the colour too.
    for (platform::Entity* part : {marker->Arrow.Get(), marker->Dot.Get()}) {
        EXPECT_EQ(part->GetComponent<platform::MeshRenderer>()->GetMaterial()->GetColor("_Color"),
                  platform::Color(1, 0, 0, 1));
    }
    EXPECT_NE(shared->GetColor("_Color"), platform::Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace tessel
