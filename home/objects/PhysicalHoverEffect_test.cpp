/*
 * Checks the hover states twice: by calling the handlers directly, and through the gaze raycaster
 * in a simulated room. RecordingEffect turns each effect operation into a line of text, so a test
 * compares both which operations ran and in what order. The gaze tests give all their objects one
 * common log, which also shows the order between objects. Tests clear the log between steps so
 * that each expectation covers one step alone.
 */
#include "home/objects/PhysicalHoverEffect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/testing/TestRig.h"
#include "home/objects/PhysicsLookRaycaster.h"
#include "platform/core/Simulation.h"
#include "platform/events/PointerEventData.h"
#include "platform/physics/BoxCollider.h"

namespace tessel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes each effect operation it is asked for, after its object's name.
class RecordingEffect : public PhysicalHoverEffect {
public:
    // Held by shared pointer so that several effects can write to one log, and so that the log
    // outlives a destroyed effect.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    void StartPointEffects() override { Write("start point"); }
    void CancelPointEffects() override { Write("cancel point"); }
    void StartLookEffects() override { Write("start look"); }
    void CancelLookEffects() override { Write("cancel look"); }

private:
    void Write(const std::string& what) { log->push_back(entity()->Name() + " " + what); }
};

struct HoverTest : ::testing::Test {
    platform::Simulation sim;
    platform::Device& device = sim.AddDevice();
    // Declared after the device because members are built in order and the scope takes the
    // device's address.
    platform::DeviceScope scope{&device};
    platform::events::PointerEventData pointer;

    RecordingEffect* MakeEffect(const std::string& name) {
        return platform::Entity::Create(name)->AddComponent<RecordingEffect>();
    }
};

// Walks one object through both states so that they overlap: looked at, then pointed at too, then
// no longer looked at, then left by the pointer.
TEST_F(HoverTest, TheLookGlowStaysWhilePointedAtAndPointerExitCancelsBoth) {
    RecordingEffect* effect = MakeEffect("Globe");
    auto& log = *effect->log;

    effect->OnLook();
    EXPECT_THAT(log, ElementsAre("Globe start look"));
    log.clear();
    effect->OnPointerEnter(pointer);
    // The look operation is started a second time here, since BecomePointedAt does not ask whether
    // the object is already looked at.
    EXPECT_THAT(log, ElementsAre("Globe start look", "Globe start point")) << "look effects first";
    log.clear();
    effect->OnLookAway();
    EXPECT_THAT(log, IsEmpty()) << "still pointed at: the look glow stays";
    EXPECT_FALSE(effect->_IsLookedAt);
    effect->OnPointerExit(pointer);
    EXPECT_THAT(log, ElementsAre("Globe cancel point", "Globe cancel look"));
    EXPECT_FALSE(effect->_IsPointedAt);
}

// The mirror case: the pointer leaves first, so the look effects wait for OnLookAway.
TEST_F(HoverTest, PointerExitKeepsTheLookGlowOfAnObjectStillLookedAt) {
    RecordingEffect* effect = MakeEffect("Shelf");
    auto& log = *effect->log;
    effect->OnPoint();
    effect->OnLook();
    log.clear();
    effect->OnPointerExit(pointer);
    EXPECT_THAT(log, ElementsAre("Shelf cancel point"));
    log.clear();
    effect->OnLookAway();
    EXPECT_THAT(log, ElementsAre("Shelf cancel look"));
}

// Runs the two cancelling calls on the same object in turn. Their logs are equal, so only the
// flags tell them apart.
TEST_F(HoverTest, ReturnToNormalCancelsBothEffectsAndKeepsTheStatesWhileResetClearsThem) {
    RecordingEffect* effect = MakeEffect("Lamp");
    auto& log = *effect->log;
    effect->OnPoint();
    effect->OnLook();
    log.clear();
    effect->OnReturnToNormal();
    EXPECT_THAT(log, ElementsAre("Lamp cancel look", "Lamp cancel point"));
    EXPECT_TRUE(effect->_IsPointedAt);
    EXPECT_TRUE(effect->_IsLookedAt);
    log.clear();
    // The flags are still set from before, which lets the checks below show that Reset is what
    // clears them.
    effect->Reset();
    EXPECT_THAT(log, ElementsAre("Lamp cancel look", "Lamp cancel point"));
    EXPECT_FALSE(effect->_IsPointedAt);
    EXPECT_FALSE(effect->_IsLookedAt);
}

// Room objects two metres in front of the test rig's camera, looked at by turning the head.
struct GazeTest : HoverTest {
    testing::TestRig rig;
    PhysicsLookRaycaster* gaze = nullptr;
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

    GazeTest() {
        rig.Build(device);
        // The raycaster comes after the rig, whose camera the gaze starts from, and one frame then
        // runs before a test places its objects.
        gaze = platform::Entity::Create("Gaze")->AddComponent<PhysicsLookRaycaster>();
        sim.StepFrames(1);
    }

    RecordingEffect* Object(const std::string& name, glm::vec3 position) {
        RecordingEffect* effect = MakeEffect(name);
        // Replaces the effect's own log before anything is written to it.
        effect->log = log;
        effect->entity()->SetPosition(position);
        effect->entity()->AddComponent<platform::BoxCollider>(glm::vec3(0.4f));
        return effect;
    }
    platform::Entity* Wall(glm::vec3 position) {
        platform::Entity* wall = platform::Entity::Create("Wall");
        wall->SetPosition(position);
        wall->AddComponent<platform::BoxCollider>(glm::vec3(1.0f, 1.0f, 0.1f));
        return wall;
    }
    glm::vec3 Eye() const { return CameraController::MainCameraObj()->Position(); }
    // Turns the head and runs one frame, so the effects of the new gaze are in the log when this
    // returns.
    void LookAt(glm::vec3 point) {
        platform::HeadsetRuntime::Current().Look(point);
        sim.StepFrames(1);
    }
};

// A and B stand to the left and right at the same depth. C is straight ahead at 4 m with the wall
// at 2 m before it, so the wall does not hide A or B.
TEST_F(GazeTest, GazeMovesFromObjectToObjectInOneFrameAndAWallInFrontClearsIt) {
    const glm::vec3 eye = Eye();
    RecordingEffect* a = Object("A", eye + glm::vec3(-1.0f, 0.0f, 2.0f));
    RecordingEffect* b = Object("B", eye + glm::vec3(1.0f, 0.0f, 2.0f));
    Object("C", eye + glm::vec3(0.0f, 0.0f, 4.0f));
    Wall(eye + glm::vec3(0.0f, 0.0f, 2.0f));

    LookAt(a->entity()->Position());
    EXPECT_THAT(*log, ElementsAre("A start look"));
    EXPECT_EQ(gaze->CurrentLookObject(), a);
    log->clear();
    // A shift of 5 cm still hits A's box, so the raycaster sees the same object as in the frame
    // before.
    LookAt(a->entity()->Position() + glm::vec3(0.05f, 0.0f, 0.0f));
    EXPECT_THAT(*log, IsEmpty()) << "the same object is told nothing again";

    LookAt(b->entity()->Position());
    EXPECT_THAT(*log, ElementsAre("A cancel look", "B start look")) << "the old one hears first";
    EXPECT_EQ(gaze->CurrentLookObject(), b);
    log->clear();

    // The ray now meets the wall first. The wall has no effect to tell, so B is let go and nothing
    // takes its place.
    LookAt(eye + glm::vec3(0.0f, 0.0f, 4.0f));
    EXPECT_THAT(*log, ElementsAre("B cancel look")) << "C stands behind the wall";
    EXPECT_EQ(gaze->CurrentLookObject(), nullptr);
    ASSERT_FALSE(gaze->_Hits.empty());
    EXPECT_EQ(gaze->_Hits.front().entity()->Name(), "Wall");
    EXPECT_EQ(gaze->_Hits.back().entity()->Name(), "C") << "hits nearest first";
}

TEST_F(GazeTest, LookingAtNothingOrAtALayerOutsideTheMaskForgetsTheObject) {
    const glm::vec3 eye = Eye();
    RecordingEffect* a = Object("A", eye + glm::vec3(0.0f, 0.0f, 2.0f));
    LookAt(a->entity()->Position());
    log->clear();
    // Steeply upwards, away from the only object in the room.
    LookAt(eye + glm::vec3(0.0f, 5.0f, 0.5f));
    EXPECT_THAT(*log, ElementsAre("A cancel look"));
    EXPECT_EQ(gaze->CurrentLookObject(), nullptr);

    log->clear();
    a->entity()->SetLayer(3);
    // The mask has all bits but bit 3, the layer A was just moved to, so a ray straight at A finds
    // nothing.
    gaze->m_RaycastLayers = ~(1 << 3);
    LookAt(a->entity()->Position());
    EXPECT_THAT(*log, IsEmpty());
}

TEST_F(GazeTest, ARemovedObjectIsNotToldItWasLookedAway) {
    const glm::vec3 eye = Eye();
    RecordingEffect* a = Object("A", eye + glm::vec3(0.0f, 0.0f, 2.0f));
    LookAt(a->entity()->Position());
    device.Destroy(a->entity());
    sim.StepFrames(1);
    // Drops what was written up to the removal, so the expectation covers only the later turn of
    // the head. The removed effect is not touched again; the fixture still holds the log.
    log->clear();
    LookAt(eye + glm::vec3(0.0f, 5.0f, 0.5f));
    EXPECT_THAT(*log, IsEmpty());
    EXPECT_EQ(gaze->CurrentLookObject(), nullptr);
}

}  // namespace
}  // namespace tessel
