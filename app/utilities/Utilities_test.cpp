/*
 * Tests the identifier generator, the shaker and the scene behaviours against a simulated device.
 * The generator's time bytes are checked against values worked out by hand, first from an explicit
 * instant and then through the device calendar. The behaviours run on a device whose time moves
 * only when a test advances it or steps frames, so delays and per-frame effects can be checked
 * without real waiting.
 */
#include <gtest/gtest.h>

#include "app/utilities/GuidGenerator.h"
#include "app/utilities/SceneUtilities.h"
#include "app/utilities/Shaker.h"
#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace tessel {
namespace {

// 2026-12-30 12:00:00.000 UTC.
constexpr int64_t kNoonMs = 1798632000000;

TEST(GuidGenerator, TheLastSixBytesAreTheDaySince1900AndTheTimeOfDayIn300thsOfASecond) {
    auto noon = GuidGenerator::GenerateGuidAt(kNoonMs).bytes;
    // 20,817 whole days since 1970 plus 25,567 make 46,384, which is 0xB530, stored high byte
    // first.
    EXPECT_EQ(noon[10], 0xB5);  // 46,384 days
    EXPECT_EQ(noon[11], 0x30);
    // 43,200,000 ms / 3.333333 = 12,960,001.3 (an exact 10/3 would give 12,960,000).
    EXPECT_EQ(noon[12], 0x00);
    EXPECT_EQ(noon[13], 0xC5);
    EXPECT_EQ(noon[14], 0xC1);
    // The truncated count 12,960,001 is 0x00C5C101; the exact divisor would leave 0x00 in this
    // byte, so it is the one that tells the two apart.
    EXPECT_EQ(noon[15], 0x01);

    // Rebuilds the big-endian count from bytes 12 to 15, so that two instants can be subtracted.
    auto ticks = [](const std::array<uint8_t, 16>& b) {
        return (uint32_t{b[12]} << 24) | (uint32_t{b[13]} << 16) | (uint32_t{b[14]} << 8) | b[15];
    };
    for (int64_t start : {kNoonMs, kNoonMs + 1, kNoonMs + 2, kNoonMs + 123'457}) {
        uint32_t later = ticks(GuidGenerator::GenerateGuidAt(start + 1000).bytes);
        uint32_t earlier = ticks(GuidGenerator::GenerateGuidAt(start).bytes);
        // 1000 / 3.333333 is slightly more than 300, so truncating both ends gives a difference of
        // 300, or 301 when the fraction crosses a whole number.
        EXPECT_TRUE(later - earlier == 300 || later - earlier == 301) << start;
    }
    auto first = GuidGenerator::GenerateGuidAt(kNoonMs);
    auto second = GuidGenerator::GenerateGuidAt(kNoonMs);
    EXPECT_NE(first, second) << "the first ten bytes stay random";
}

TEST(GuidGenerator, TakesTheTimeFromTheDeviceCalendar) {
    platform::Device device;
    device.Run([&device] {
        // The calendar is set in seconds while the generator works in milliseconds, so the
        // expected bytes also cover that conversion.
        platform::DeviceCalendar::Current().SetUtcNow(static_cast<double>(kNoonMs) / 1000.0);
        auto bytes = GuidGenerator::GenerateGuid().bytes;
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 10, bytes.end()),
                  (std::vector<uint8_t>{0xB5, 0x30, 0x00, 0xC5, 0xC1, 0x01}));
        device.Advance(1.0);
        bytes = GuidGenerator::GenerateGuid().bytes;
        // 0xC5C101 + 0x12C = 0xC5C22D: the low byte goes from 0x01 to 0x2D and the carry raises
        // the next one from 0xC1 to 0xC2.
        EXPECT_EQ(bytes[15], 0x01 + 44) << "300 ticks (0x12C) later";
        EXPECT_EQ(bytes[14], 0xC2);
    });
}

TEST(Shaker, ReadsResetOnceThenWanderSmoothlyWithTime) {
    platform::Device device;
    device.Run([] {
        // A fixed seed makes the start time and directions repeatable, which the closeness bound
        // further down relies on.
        platform::Random::InitState(7);
        Shaker shaker;
        shaker.amount = 0.5f;
        float first = shaker.Scalar();
        ASSERT_EQ(shaker.vectors.size(), 3u);
        for (const glm::vec2& v : shaker.vectors) {
            EXPECT_NEAR(glm::length(v), 1.0f, 1e-5f);
        }
        EXPECT_GE(shaker.time, 0.0f);
        EXPECT_LE(shaker.time, 10.0f);
        EXPECT_EQ(shaker.Scalar(), first) << "no reset while directions exist";
        glm::vec3 offset = shaker.Position();
        // Position reads direction 0 for x, the same one Scalar reads, and time has not moved
        // between the two calls.
        EXPECT_EQ(offset.x, first);
        EXPECT_LE(std::fabs(offset.y), 2.0f);

        float before = shaker.time;
        shaker.Update(0.5f);
        // The default frequency of 0.1 times 0.5 s moves time by 0.05. The directions have unit
        // length, so the noise is read only 0.05 further along and the value can change only a
        // little.
        EXPECT_FLOAT_EQ(shaker.time, before + 0.05f);
        EXPECT_LT(std::fabs(shaker.Scalar() - first), 0.2f);
        glm::quat turn = shaker.YawPitch();
        EXPECT_NEAR(glm::length(turn), 1.0f, 1e-5f);
    });
}

// The scope takes the device's address, so it must stay declared after it: members are built in
// this order and destroyed in reverse, which ends the scope while the device still exists.
struct SceneUtilitiesTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(SceneUtilitiesTest, DestroyWithDelayRemovesItsObjectAfterThreeSecondsOfGameTime) {
    platform::Ref<platform::Entity> object(platform::Entity::Create("Confetti"));
    object->AddComponent<DestroyWithDelay>();
    // 2.9 s and then 3.1 s in total fall on either side of the default delay of 3 s.
    device.Advance(2.9);
    EXPECT_TRUE(object);
    device.Advance(0.2);
    EXPECT_FALSE(object);
}

TEST_F(SceneUtilitiesTest, DestroyBlockerRemovesANewLastBlockerChildAtOnce) {
    platform::Entity* panel = platform::Entity::Create("Panel");
    platform::Entity* keep = platform::Entity::Create("Item", panel);
    panel->AddComponent<DestroyBlocker>();
    // Covers the early return for an empty parent, without which the handler would ask for the
    // child at index -1.
    platform::DestroyImmediate(keep);  // all children gone: nothing to do
    EXPECT_EQ(panel->ChildCount(), 0);
    platform::Entity::Create("Label", panel);
    platform::Ref<platform::Entity> blocker(platform::Entity::Create("Dropdown Blocker", panel));
    // No frame is stepped after the creation, so the child must already be gone when Create
    // returns. Label stays, because its name does not match.
    EXPECT_FALSE(blocker);
    EXPECT_EQ(panel->ChildCount(), 1);
    platform::Entity::Create("Blocker", panel);
    EXPECT_EQ(panel->ChildCount(), 1);
}

TEST_F(SceneUtilitiesTest, ExitQuitsWhileEscapeIsHeld) {
    platform::Entity::Create("Exit")->AddComponent<Exit>();
    device.StepFrames(2);
    EXPECT_FALSE(device.QuitRequested());
    platform::HeadsetRuntime::Current().PressKey(platform::KeyCode::Escape, 2);
    device.StepFrames(2);
    EXPECT_TRUE(device.QuitRequested());
}

TEST_F(SceneUtilitiesTest, FaceCameraTurnsOnlyAboutTheVerticalToTheCamerasHeading) {
    platform::Entity* label = platform::Entity::Create("Label");
    label->AddComponent<FaceCamera>();
    // Runs the update before a main camera exists, so the null check has to leave the rotation
    // untouched.
    device.StepFrames(1);  // no camera: nothing happens
    EXPECT_EQ(label->Rotation(), glm::quat(1, 0, 0, 0));

    platform::Entity* eye = platform::Entity::Create("Eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<platform::Camera>();
    // The 40 degree pitch shortens the flattened heading to cos 40, about 0.77; normalising brings
    // it back to 1 along x, and the label stays upright.
    eye->SetEulerAngles({40, 90, 0});  // looking down and to the right
    device.StepFrames(1);
    glm::vec3 forward = label->Forward();
    EXPECT_NEAR(forward.x, 1, 1e-4);
    EXPECT_NEAR(forward.y, 0, 1e-4);
    EXPECT_NEAR(label->Up().y, 1, 1e-4);
}

TEST_F(SceneUtilitiesTest, GetOrAddComponentAddsOnceAndGetActiveFollowsTheHierarchy) {
    platform::Entity* parent = platform::Entity::Create("Parent");
    platform::Entity* child = platform::Entity::Create("Child", parent);
    // The probe serves only as a component through which the helper reaches the child object.
    auto* probe = child->AddComponent<DestroyBlocker>();
    auto* box = ComponentExtensions::GetOrAddComponent<platform::BoxCollider>(probe);
    EXPECT_EQ(ComponentExtensions::GetOrAddComponent<platform::BoxCollider>(probe), box);
    EXPECT_EQ(child->GetComponents<platform::BoxCollider>().size(), 1u);

    EXPECT_TRUE(SceneObjectExtensions::GetActive(child));
    // Only the parent is switched off, so the child's result must come from the hierarchy and not
    // from its own flag.
    parent->SetActive(false);
    EXPECT_FALSE(SceneObjectExtensions::GetActive(child));
}

}  // namespace
}  // namespace tessel
