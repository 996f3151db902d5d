/*
 * Follows one part through a room with two clients, an owner and a receiver holding a copy. The
 * stages build on each other: the copy is pushed away before its first reading so that the snap
 * shows, the owner then moves so that there is a distance to interpolate, and the disconnection
 * comes last because it ends the readings that keep drawing debug lines.
 */
#include "rooms/room/PhotonOvrAvatarTransformView.h"

#include <gtest/gtest.h>

#include <mutex>

#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/relay/RelayClient.h"
#include "platform/render/DebugLines.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/RelayPeers.h"

namespace tessel {
namespace {

using platform::relay::PositionModel;
using platform::relay::RelayClient;

constexpr const char* kPart = "TransformViewTestPart";
constexpr double kFrame = 1.0 / 72.0;

// Registers the template once per process, however many tests call it.
void RegisterPart() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        platform::TemplateRegistry::Register(kPart, [] {
            platform::Entity* part = platform::Entity::Create(kPart);
            part->AddComponent<platform::relay::NetworkView>();
            auto* view = part->AddComponent<PhotonOvrAvatarTransformView>();
            // A fixed speed makes the distances predictable: one frame of 1/72 s covers about
            // 0.014 m.
            view->m_PositionModel.InterpolateOption = PositionModel::InterpolateOptions::FixedSpeed;
            view->m_PositionModel.InterpolateMoveTowardsSpeed = 1.0f;
            view->m_PositionModel.DrawErrorGizmo = true;
            return part;
        });
    });
}

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

TEST(PhotonOvrAvatarTransformViewTest, TheFirstReadingSnapsThenPositionInterpolatesAndRotationFollowsAtOnce) {
    RegisterPart();
    platform::Simulation sim;
    auto& owner = sim.AddDevice();
    auto& other = sim.AddDevice();
    ASSERT_TRUE(platform::testing::JoinRoom(sim, owner, "parts", {}, "owner"));
    ASSERT_TRUE(platform::testing::JoinRoom(sim, other, "parts", {}, "other"));
    platform::Entity* mine = nullptr;
    owner.Run([&] {
        mine = RelayClient::Current().Instantiate(kPart, {2, 0, 0}, Yaw(90));
        mine->GetComponent<PhotonOvrAvatarTransformView>()->SetSynchronizedValues({0.5f, 0, 0}, 10);
    });
    ASSERT_NE(mine, nullptr);
    int viewId = mine->GetComponent<platform::relay::NetworkView>()->ViewId();
    platform::Entity* copy = nullptr;
    // The copy appears only once the owner's message has arrived, so the search is allowed up to
    // three frames.
    for (int i = 0; i < 3 && !copy; ++i) {
        sim.Step(kFrame);
        other.Run([&] {
            if (auto* view = RelayClient::Current().FindView(viewId)) {
                copy = view->entity();
            }
        });
    }
    ASSERT_NE(copy, nullptr);
    // Puts the copy 7 m from its target. Ten frames at 1 m/s would cover only about 0.14 m, so
    // only a snap can bring it to 2 in that time.
    other.Run([&] { copy->SetPosition({-5, 0, 0}); });
    for (int i = 0; i < 10; ++i) {
        sim.Step(kFrame);
    }
    EXPECT_EQ(copy->LocalPosition(), glm::vec3(2, 0, 0)) << "snapped on the first reading";

    owner.Run([&] {
        mine->SetLocalPosition({3, 0, 0});
        mine->SetRotation(Yaw(180));
    });
    sim.Step(0.1);  // a serialisation
    for (int i = 0; i < 2; ++i) {
        sim.Step(kFrame);
    }
    // The long step and two frames make about 0.13 s, so at 1 m/s the copy has covered only a
    // small part of the 1 m.
    float moved = copy->LocalPosition().x - 2.0f;
    EXPECT_GT(moved, 0.0f);
    EXPECT_LT(moved, 0.5f) << "moving towards it at 1 m/s, not jumping";
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_GT(std::abs(glm::dot(copy->Rotation(), Yaw(180))), 1.0f - 1e-4f) << "rotation at once";
    EXPECT_EQ(mine->LocalPosition(), glm::vec3(3, 0, 0)) << "the owner's is untouched";
    // A further 72 frames are one second, enough for the rest of the 1 m.
    for (int i = 0; i < 72; ++i) {
        sim.Step(kFrame);
    }
    EXPECT_NEAR(copy->LocalPosition().x, 3.0f, 1e-4f);

    std::vector<platform::DebugLines::Line> lines;
    other.Run([&] { lines = platform::DebugLines::Current().Shown(); });
    // Each reading draws three lines, the last of them the red upright at the received position.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back().color, platform::Color::Red());
    owner.Run([&] { EXPECT_TRUE(platform::DebugLines::Current().Shown().empty()) << "only receivers draw"; });
    RelayClient::Of(other).Disconnect();
    // Two seconds of frames and ten more, just past the lifetime of the last lines drawn.
    for (int i = 0; i < 72 * 2 + 10; ++i) {
        sim.Step(kFrame);
    }
    other.Run([&] { EXPECT_TRUE(platform::DebugLines::Current().Shown().empty()) << "gone after 2 s"; });
}

}  // namespace
}  // namespace tessel
