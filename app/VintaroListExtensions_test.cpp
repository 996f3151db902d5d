#include <gtest/gtest.h>

#include "app/VintaroListExtensions.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

TEST(MoveItemAtIndexToFront, MovesAndRefusesOutOfRange) {
    std::vector<std::string> list{"a", "b", "c"};
    VintaroListExtensions::MoveItemAtIndexToFront(list, 2);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "a", "b"}));
    platform::testing::LogCapture capture;
    VintaroListExtensions::MoveItemAtIndexToFront(list, 3);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "a", "b"}));
}

}  // namespace
}  // namespace tessel
