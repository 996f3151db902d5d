/*
 * Compares payloads with literal JSON in both directions: member values against the exact text
 * written, then received texts against the members read or the refusal.
 */
#include "app/deeplinks/DeepLinkData.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

TEST(DeepLinkDataTest, WritesItsMembersInOrderAndLeavesAbsentOnesOut) {
    struct Case {
        const char* name;
        DeepLinkData data;
        const char* json;
    };
    // The values follow the declaration order of the struct: sender id, room id, extra data,
    // device id.
    const Case cases[] = {
        {"from a room",
         {"12", "room-7", "level=2", std::nullopt},
         R"({"SenderAppId":"12","MultiplayerRoomId":"room-7","ExtraData":"level=2"})"},
        {"no room",
         {"12", std::nullopt, "level=2", std::nullopt},
         R"({"SenderAppId":"12","ExtraData":"level=2"})"},
        {"no extra data",
         {"12", "room-7", std::nullopt, std::nullopt},
         R"({"SenderAppId":"12","MultiplayerRoomId":"room-7"})"},
        {"empty extra data is kept",
         {"12", std::nullopt, "", std::nullopt},
         R"({"SenderAppId":"12","ExtraData":""})"},
        {"device id last",
         {"12", std::nullopt, std::nullopt, "SER1"},
         R"({"SenderAppId":"12","DeviceId":"SER1"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing text, not parsed JSON, makes the order of the keys part of the check.
        EXPECT_EQ(c.data.ToJsonText(), c.json);
    }
}

TEST(DeepLinkDataTest, ReadsAPayloadIgnoringUnknownKeysAndKeepingTheDeviceId) {
    // The keys arrive in a different order from the one the writer uses, Colour is unknown, and
    // the null room reads as absent, so writing the payload again gives three members in writer
    // order.
    auto data = DeepLinkData::Parse(
        R"({"ExtraData":"AppReturn: Chess","Colour":"blue","SenderAppId":"99","DeviceId":"SER1","MultiplayerRoomId":null})");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->SenderAppId, "99");
    EXPECT_EQ(data->ExtraData, "AppReturn: Chess");
    EXPECT_EQ(data->MultiplayerRoomId, std::nullopt);
    EXPECT_EQ(data->DeviceId, "SER1");
    EXPECT_EQ(data->ToJsonText(), R"({"SenderAppId":"99","ExtraData":"AppReturn: Chess","DeviceId":"SER1"})")
        << "the device id goes back out as it came in";
}

TEST(DeepLinkDataTest, TextThatIsNotAPayloadGivesNoneAndSaysWhy) {
    // The texts fail at different stages: not JSON, JSON that is no object, and a member holding
    // an object where text is expected.
    for (const char* text : {"", "not json", "[1,2]", "\"text\"", R"({"ExtraData":{}})"}) {
        SCOPED_TRACE(text);
        // Fresh for each text, so a reason left by the previous one cannot satisfy the check.
        std::string reason;
        EXPECT_FALSE(DeepLinkData::Parse(text, &reason).has_value());
        EXPECT_FALSE(reason.empty());
    }
    EXPECT_TRUE(DeepLinkData::Parse("{}").has_value()) << "an object without members is an empty payload";
    EXPECT_EQ(DeepLinkData::Parse(R"({"SenderAppId":12})")->SenderAppId, "12")
        << "a numeric id reads as its text";
}

}  // namespace
}  // namespace tessel
