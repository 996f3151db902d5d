/*
 * Checks looking up a hat, stepping from hat to hat and ordering the ids against one small
 * catalogue, with separate wardrobes for the empty and the duplicate case. The expectations rest
 * on the sorted map behind HatsDictionary, not on the order in which the hats are listed.
 */
#include "pet/objects/Wardrobe.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

// Ids sort by bytes: digits before capitals before small letters, "10" before "2".
Wardrobe Catalogue() {
    Wardrobe wardrobe;
    // Listed out of id order, so a step that followed the list would fail: after "0" the list has
    // "Beanie", while id order has "10".
    wardrobe.Hats = {
        {"crown", "Hats/Crown"}, {"0", ""}, {"Beanie", "Hats/Beanie"}, {"2", "Hats/Two"}, {"10", "Hats/Ten"}};
    return wardrobe;
}

TEST(WardrobeTest, HatsDictionary_SortsIdsByBytes) {
    Wardrobe wardrobe = Catalogue();
    std::vector<std::string> ids;
    for (const auto& [id, hat] : wardrobe.HatsDictionary()) {
        ids.push_back(id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"0", "10", "2", "Beanie", "crown"}));
}

TEST(WardrobeTest, CycleHatId_StepsAndWrapsInIdOrder) {
    struct Case {
        std::optional<std::string> from;
        int32_t direction;
        std::string expected;
    };
    // With the ids at positions 0 to 4, {"2", -3} starts at 2, lands on -1 and wraps to 4, which
    // is "crown".
    const Case cases[] = {
        {"0", 1, "10"},         {"10", 1, "2"},          {"crown", 1, "0"},  // forward from the last wraps
        {"0", -1, "crown"},     {"Beanie", -1, "2"},                         // back from "0" wraps
        {"gone", 1, "10"},      {"gone", -1, "crown"},                       // an unknown id steps from "0"
        {std::nullopt, 1, "0"}, {std::nullopt, -1, "0"},                     // absent gives "0"
        {"2", -3, "crown"},                                                  // a long step back wraps too
        {"2", 0, "2"},          {"0", 0, "crown"},
    };
    Wardrobe wardrobe = Catalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.value_or("(absent)") + " " + std::to_string(c.direction));
        EXPECT_EQ(wardrobe.CycleHatId(c.from, c.direction), c.expected);
    }
    EXPECT_EQ(wardrobe.NextHatId("crown"), "0");
    EXPECT_EQ(wardrobe.PreviousHatId("0"), "crown");
}

TEST(WardrobeTest, GetHat_GivesTheNoHatEntryForAbsentOrUnknownIds) {
    Wardrobe wardrobe = Catalogue();
    EXPECT_EQ(wardrobe.GetHat("Beanie").Prefab, "Hats/Beanie");
    EXPECT_EQ(wardrobe.GetHat("gone").Id, Hat::NONE_ID);
    EXPECT_EQ(wardrobe.GetHat(std::nullopt).Id, Hat::NONE_ID);

    // With no hats at all there is not even a no-hat entry to find, yet both calls still answer
    // with its id.
    Wardrobe empty;
    EXPECT_EQ(empty.GetHat("crown").Id, Hat::NONE_ID);
    EXPECT_EQ(empty.CycleHatId("crown", 1), Hat::NONE_ID);
}

TEST(WardrobeTest, DuplicateIds_KeepTheFirstEntry) {
    Wardrobe wardrobe;
    // Three entries make two ids; the prefab tells which "cap" was kept.
    wardrobe.Hats = {{"0", ""}, {"cap", "Hats/Red"}, {"cap", "Hats/Blue"}};
    EXPECT_EQ(wardrobe.HatsDictionary().size(), 2u);
    EXPECT_EQ(wardrobe.GetHat("cap").Prefab, "Hats/Red");
}

}  // namespace
}  // namespace tessel
