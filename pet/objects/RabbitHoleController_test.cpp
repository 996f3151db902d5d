/*
 * Runs holes in simulated rooms and looks at each person's own copy. The first test follows one
 * hole on three devices through its whole life by moving the clock to chosen moments, then reads
 * the captured log to see how the copies were removed. The second works on a single device and
 * checks that visibility reaches an inactive child.
 */
#include "pet/objects/RabbitHoleController.h"

#include <gtest/gtest.h>

#include "pet/entry/PlayerFacade.h"
#include "pet/testing/RabbitRoom.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/relay/NetworkView.h"
#include "platform/render/Renderer.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using pettesting::RabbitRoom;

constexpr const char* kNotOursWarning = "Attempt to network destroy and object that does not belong to us: ";

// The hole's scale on each person's device; -1 where it is gone.
std::vector<float> ScalesOf(RabbitRoom& room, int viewId) {
    std::vector<float> scales;
    // The count matches the room of three in the test that uses this.
    for (size_t person = 0; person < 3; ++person) {
        platform::Entity* hole = room.ObjectOn(person, viewId);
        scales.push_back(hole ? hole->LocalScale().x : -1.0f);
    }
    return scales;
}

TEST(RabbitHoleRoom, OpensHoldsClosesAndGoesFromEveryDeviceWithoutErrors) {
    // Created before the room, so it also captures what is logged while the room is set up.
    platform::testing::LogCapture log;
    RabbitRoom room(3);
    int viewId = 0;
    room.Person(0).Run([&] {
        platform::Entity* hole = room.Facade(0)->LocalPlayer()->MakeObject(ObjectType::Hole, {1, 0, 1}, true);
        viewId = hole->GetComponent<platform::relay::NetworkView>()->ViewId();
    });
    room.Frames(2);
    // Growing from 0.01 to 1 takes 0.99 x sqrt(3) + 0.05 = 1.76 s.
    room.Advance(0.9);
    for (float scale : ScalesOf(room, viewId)) {
        EXPECT_GT(scale, 0.3f);
        EXPECT_LT(scale, 0.95f);
    }
    // At 1.9 s the 1.76 s of growing are over on every device.
    room.Advance(1.0);
    for (float scale : ScalesOf(room, viewId)) {
        EXPECT_FLOAT_EQ(scale, 1.0f);
    }
    room.Advance(1.5);  // 3.4 s: still open
    for (float scale : ScalesOf(room, viewId)) {
        EXPECT_FLOAT_EQ(scale, 1.0f);
    }
    // At 4.4 s the shrink that began at 3.5 s is about halfway; it ends near 5.26 s.
    room.Advance(1.0);  // closing
    for (float scale : ScalesOf(room, viewId)) {
        EXPECT_GT(scale, 0.01f);
        EXPECT_LT(scale, 1.0f);
    }
    // No copy has finished shrinking, so no device may have tried to delete the hole yet.
    EXPECT_FALSE(log.ContainsPrefix(kNotOursWarning));
    room.Advance(1.5);
    EXPECT_EQ(ScalesOf(room, viewId), (std::vector<float>{-1.0f, -1.0f, -1.0f}));
    room.Frames(5);
    int notOurs = 0;
    for (const auto& line : log.Lines()) {
        // A match at position 0 means that the line begins with the warning; the comparison adds 1
        // or 0.
        notOurs += line.text.rfind(kNotOursWarning, 0) == 0;
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    }
    // All three devices ask for the deletion when their own shrink ends; the owner's request is in
    // order, and the other two each log the warning.
    EXPECT_EQ(notOurs, 2) << "each peer removes its own copy";
}

TEST(RabbitHoleRoom, SetVisibleSwitchesEveryRendererAlsoUnderInactiveObjects) {
    RabbitRoom room(1);
    room.Person(0).Run([&] {
        platform::Entity* hole = room.Facade(0)->LocalPlayer()->MakeObject(ObjectType::Hole, {1, 0, 1}, true);
        platform::Entity* rim = hole->FindChild("Rim");
        // The rim is made inactive first, so a switch that walked through active children only
        // would miss it.
        rim->SetActive(false);
        auto* controller = hole->GetComponent<RabbitHoleController>();
        controller->SetVisible(false);
        EXPECT_FALSE(rim->GetComponent<platform::Renderer>()->Enabled());
        controller->SetVisible(true);
        EXPECT_TRUE(rim->GetComponent<platform::Renderer>()->Enabled());
    });
}

}  // namespace
}  // namespace tessel
