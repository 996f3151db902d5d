/*
 * Checks that moving an element to the front keeps the order of the others, and that a refused
 * index leaves the list alone and logs one error.
 */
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
    // With three elements the valid indexes are 0 to 2, so 3 and -1 each lie one step outside.
    VintaroListExtensions::MoveItemAtIndexToFront(list, 3);
    VintaroListExtensions::MoveItemAtIndexToFront(list, -1);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(capture.Texts(),
              (std::vector<std::string>{"MoveItemAtIndexToFront: index 3 is outside the list",
                                        "MoveItemAtIndexToFront: index -1 is outside the list"}));
}

}  // namespace
}  // namespace tessel
