/*
 * Checks the lookups between enum values, names and numbers on a small enum whose table has a
 * shared value and a gap.
 */
#include "platform/text/EnumNames.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
enum class Seat : int32_t { Standing = 0, Seated = 1, SeatedAlias = 1, Lying = 5 };
}

// Stands before the first use of the enum, since the lookups are constrained on this table being
// visible.
template <>
struct platform::EnumNames<Seat> {
    static constexpr platform::EnumEntry<Seat> entries[] = {{Seat::Standing, "Standing"},
                                                            {Seat::Seated, "Seated"},
                                                            {Seat::SeatedAlias, "SeatedAlias"},
                                                            {Seat::Lying, "Lying"}};
};

namespace platform {
namespace {

TEST(EnumNames, NamesNumbersAndCase) {
    EXPECT_EQ(EnumToString(Seat::Seated), "Seated");  // the first entry of a shared value names it
    EXPECT_EQ(EnumToString(static_cast<Seat>(9)), "9");
    EXPECT_FALSE(IsDefinedEnum(static_cast<Seat>(9)));
    EXPECT_EQ(EnumFromName<Seat>("Lying"), Seat::Lying);
    EXPECT_EQ(EnumFromName<Seat>("lYING"), Seat::Lying);
    EXPECT_FALSE(EnumFromName<Seat>("Lyin"));
    EXPECT_EQ(EnumParse<Seat>("5"), Seat::Lying);
    // std::from_chars takes no leading plus, so this passes only because EnumParse removes it
    // first; 9 has no name but is in range.
    EXPECT_EQ(EnumParse<Seat>("+9"), static_cast<Seat>(9));
    EXPECT_EQ(EnumParse<Seat>("-1"), static_cast<Seat>(-1));
    // The number has to use up the whole text; here "x" is left over.
    EXPECT_FALSE(EnumParse<Seat>("1x"));
    EXPECT_FALSE(EnumParse<Seat>(""));
}

}  // namespace
}  // namespace platform
