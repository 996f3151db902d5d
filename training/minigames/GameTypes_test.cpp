/*
 * Checks the conversions between a game's id, scene name, label and backend record, including an
 * id that no game has.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Device.h"
#include "platform/testing/TempDir.h"
#include "training/platform/backend/Game.h"
#include "training/platform/shell/GameType.h"

namespace Mindloft::Enums {
namespace {

// What the session controller relies on: a game id names its scene, and only the exact name is a game.
TEST(GameTypesTest, IdsNameTheirScenesAndOnlyExactNamesAreGames) {
    platform::testing::TempDir noResources("no-locales");
    platform::Device::Options options;
    options.resourcesDir = noResources.Path();  // no text collection: the built-in labels
    platform::Device device(options);
    device.Run([] {
        EXPECT_EQ(GameTypeHelper::ToSceneName(GameTypeHelper::ToGameType(3)), "MemoryWall");
        EXPECT_EQ(GameTypeHelper::ToSceneName(GameType::NotDefined), "NotDefined");
        // An id without a name keeps its number as the scene name, so 42 stays distinct from
        // NotDefined.
        EXPECT_EQ(GameTypeHelper::ToSceneName(GameTypeHelper::ToGameType(42)), "42");
        // The lookup is case-sensitive, and a miss gives NotDefined instead of failing.
        EXPECT_EQ(GameTypeHelper::ToGameType(std::string_view("hideandseek")), GameType::NotDefined);
        EXPECT_EQ(GameTypeHelper::ToGameType(std::string_view("HideAndSeek")), GameType::HideAndSeek);
        EXPECT_EQ(GameTypeHelper::ToLabel(GameType::HideAndSeek), "Hide and Seek");
        EXPECT_FALSE(GameTypeHelper::ToLabel(GameType::NotDefined).has_value());
        EXPECT_FALSE(GameTypeHelper::ToLabel(GameTypeHelper::ToGameType(42)).has_value());

        REST::Data::Game pizza = GameTypeHelper::ToGameData(GameType::Pizza);
        EXPECT_EQ(pizza.id, 5);
        EXPECT_EQ(pizza.title, "Pizza Builder");
        EXPECT_EQ(pizza.image, "Images/GameType_Pizza");
        EXPECT_EQ(pizza.Level(), 0);
        // The next check dereferences the sessions, so a missing Meta or list has to end the
        // lambda here; EXPECT_TRUE would carry on into the null.
        ASSERT_TRUE(pizza.Meta && pizza.Meta->sessions);
        EXPECT_TRUE(pizza.Meta->sessions->empty());
        // The round trip from type to record must end at the type it began with.
        EXPECT_EQ(pizza.GameType(), GameType::Pizza);
    });
}

}  // namespace
}  // namespace Mindloft::Enums
