/*
 * Puts two people in one relay room, creates an indicator of each kind from the first person's
 * device, and checks the live list and the seam's views on both devices, then destroys the video
 * one and checks the second device again.
 */
#include "rooms/testing/ContentIndicatorStandIn.h"

#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/relay/RelayClient.h"
#include "rooms/testing/RoomsFixture.h"

namespace tessel::testing {
namespace {

using platform::relay::RelayClient;
using platform::relay::Value;

TEST(ContentIndicatorStandInTest, EveryoneInTheRoomGetsTheIndicatorWithItsFirstCreationItem) {
    RoomsFixture people(2);
    ASSERT_TRUE(people.JoinEveryoneToRelayRoom("4000000000000001"));
    platform::Entity* video = nullptr;
    people.Run(0, [&] {
        // The second item is there to show that only item 0 reaches content.
        video = RelayClient::Current().Instantiate(ContentIndicatorStandIn::kVideoTemplate, {0, 1.5f, 0},
                                                   {1, 0, 0, 0}, 0, Value::array({R"({"id":7})", "ignored"}));
        // A number as item 0 fails the text check in Awake, yet the indicator must still be
        // listed.
        RelayClient::Current().Instantiate(ContentIndicatorStandIn::kPhotoTemplate, {}, {1, 0, 0, 0}, 0,
                                           Value::array({42}));
    });
    ASSERT_NE(video, nullptr);
    // The other device learns of the new objects through the relay, so frames must pass before its
    // list is checked.
    people.StepFrames(2);
    for (size_t i = 0; i < people.Size(); ++i) {
        SCOPED_TRACE(i);
        people.Run(i, [] {
            auto live = ContentIndicatorStandIn::Live();
            ASSERT_EQ(live.size(), 2u);
            EXPECT_EQ(live[0]->kind, ContentIndicatorStandIn::Kind::Video);
            EXPECT_EQ(live[0]->content, R"({"id":7})");
            EXPECT_EQ(live[1]->content, "") << "an item that is not text is kept as nothing";
            EXPECT_EQ(Seam<ContentIndicatorView>::Get().VrContentIndicators().size(), 1u);
            EXPECT_EQ(Seam<ContentIndicatorView>::Get().PhotoIndicators().size(), 1u);
        });
    }

    people.Run(0, [&] { RelayClient::Current().Destroy(video); });
    people.StepFrames(2);
    // Person 1 did not call Destroy, so an empty view here shows that the removal crossed the
    // relay and unlisted the indicator.
    people.Run(1, [] { EXPECT_TRUE(Seam<ContentIndicatorView>::Get().VrContentIndicators().empty()); });
}

}  // namespace
}  // namespace tessel::testing
