/*
 * Checks the small helpers for collections, enum names, vectors, colours, camera text and
 * triangulation against results worked out by hand. The tests share no state, only the Tone enum
 * and its name table, which both the printing and the enum tests read. The triangulation tests
 * come in two kinds: one pins exact index lists, the other checks count, winding and total area
 * where the order of triangles does not matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "platform/core/Device.h"
#include "training/platform/CameraExtensions.h"
#include "training/platform/CollectionExtensions.h"
#include "training/platform/ColorExtensions.h"
#include "training/platform/EnumUtils.h"
#include "training/platform/Triangulator.h"
#include "training/platform/Vector2Extensions.h"

namespace tessel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

enum class Tone : int32_t { English = 0, Chinese = 1 };

}  // namespace
}  // namespace tessel

// A specialization has to stand in a namespace that encloses the template, so tessel is closed
// before it and opened again after. It must also come before the first use that needs the names of
// Tone.
template <>
struct platform::EnumNames<tessel::Tone> {
    static constexpr platform::EnumEntry<tessel::Tone> entries[] = {{tessel::Tone::English, "English"},
                                                                    {tessel::Tone::Chinese, "Chinese"}};
};

namespace tessel {
namespace {

TEST(CollectionExtensions, NoneAndEmptyCollections) {
    std::vector<int> empty;
    std::vector<int> three{4, 5, 6};
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty<int>(nullptr));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(&three));

    // An empty list and a null one are told apart from a filled one by an empty optional, so
    // callers must test the result before they dereference it.
    EXPECT_FALSE(CollectionExtensions::ToArray(&empty).has_value());  // none, not an empty array
    EXPECT_THAT(*CollectionExtensions::ToArray(&three), ElementsAre(4, 5, 6));
    EXPECT_TRUE(CollectionExtensions::ToList<int>(nullptr).empty());

    EXPECT_FALSE(CollectionExtensions::RandomElement(&empty).has_value());
    // The index for an empty list is 0, which is not a valid position in it: check for emptiness
    // before indexing.
    EXPECT_EQ(CollectionExtensions::RandomIndex(empty), 0);
}

TEST(CollectionExtensions, RandomPicksStayInRangeAndReachEveryIndex) {
    platform::Device device;
    std::vector<int> three{4, 5, 6};
    std::set<int> seen;
    // With even draws, the chance that 200 of them miss one of the three values is about 3 ×
    // (2/3)^200, under 1e-34, so the check on the full set does not fail by bad luck.
    for (int i = 0; i < 200; ++i) {
        int index = CollectionExtensions::RandomIndex(three);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        seen.insert(*CollectionExtensions::RandomElement(&three));
    }
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
}

TEST(CollectionExtensions, ShuffleKeepsEveryElementAndDrawsAnewEachCall) {
    std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8};
    // The fixed seed repeats the same draws on each run. Both calls share the generator, and the
    // second must go on from where the first left it: a generator taken by copy would replay the
    // same order and break the last check.
    std::mt19937 generator(7);
    auto first = CollectionExtensions::Shuffle(values, generator);
    auto second = CollectionExtensions::Shuffle(values, generator);
    EXPECT_THAT(first, ::testing::UnorderedElementsAreArray(values));
    EXPECT_NE(first, second);
}

TEST(CollectionExtensions, PrintsListsAndMaps) {
    std::vector<std::string> names{"a", "b"};
    std::vector<int> empty;
    std::vector<Tone> tones{Tone::Chinese};
    // A std::map is walked in key order, so x is printed before y however the entries are listed
    // here.
    std::map<std::string, float> scores{{"x", 1.5f}, {"y", -2.0f}};
    EXPECT_EQ(CollectionExtensions::Print<int>(nullptr, false), "NULL");
    EXPECT_EQ(CollectionExtensions::Print(&empty, false), "EMPTY");
    EXPECT_EQ(CollectionExtensions::Print(&names, false), "0: a, 1: b");
    // The flag changes only the separator, from a comma and space to a line break, and none
    // follows the last entry.
    EXPECT_EQ(CollectionExtensions::Print(&names, true), "0: a\n1: b");
    EXPECT_EQ(CollectionExtensions::Print(&tones, false), "0: Chinese");
    EXPECT_EQ(CollectionExtensions::Print(&scores, false), "x: 1.5, y: -2");
}

TEST(EnumUtils, OnlyExactNamesAreRecognised) {
    EXPECT_EQ(EnumUtils::ToString(Tone::Chinese), "Chinese");
    EXPECT_EQ(EnumUtils::ToLowerString(Tone::Chinese), "chinese");
    EXPECT_EQ(EnumUtils::ToUpperString(Tone::English), "ENGLISH");
    EXPECT_EQ(EnumUtils::FromString("Chinese", Tone::English), Tone::Chinese);
    // Both flag values must give the fallback. Each fallback is chosen to expose a wrong answer:
    // English differs from what a loose match of "chinese" would give, and Chinese differs from
    // the zero value of the enum.
    for (bool caseInsensitive : {false, true}) {
        EXPECT_EQ(EnumUtils::FromString("chinese", Tone::English, caseInsensitive), Tone::English);
        EXPECT_EQ(EnumUtils::FromString("", Tone::Chinese, caseInsensitive), Tone::Chinese);
    }
}

TEST(Vector2Extensions, AnglesAndPointsAtDistance) {
    EXPECT_FLOAT_EQ(Vector2Extensions::AngleTo({0, 0}, {0, 1}), 90.0f);
    // A half turn comes out as +180, the closed end of the range, because the y difference is +0.
    EXPECT_FLOAT_EQ(Vector2Extensions::AngleTo({0, 0}, {-1, 0}), 180.0f);
    EXPECT_FLOAT_EQ(Vector2Extensions::AngleTo({1, 1}, {2, 0}), -45.0f);

    // The direction (0, 0, 10) has length 10, so the unit step is (0, 0, 1) and 2.5 of it lands on
    // z = 2.5. These values are exact in float, which allows a plain comparison.
    glm::vec3 moved = Vector2Extensions::PointAtDistance({1, 0, 0}, {1, 0, 10}, 2.5f);
    EXPECT_EQ(moved, glm::vec3(1, 0, 2.5f));
    EXPECT_EQ(Vector2Extensions::PointAtDistance({3, 3, 3}, {3, 3, 3}, 5), glm::vec3(3, 3, 3));
}

TEST(ColorExtensions, LightensAndDarkensChannelsButNotAlpha) {
    // Lightening moves each channel towards 255 and drops the fraction: 100 + 155 × 0.5 = 177.5
    // gives 177, and 0 + 255 × 0.5 = 127.5 gives 127.
    EXPECT_EQ(ColorExtensions::ToBrightnessVariant({100, 200, 0, 40}, 0.5f),
              platform::Color32(177, 227, 127, 40));
    // Darkening scales towards 0 instead: 100 × 0.5 = 50, and a channel at 0 stays there.
    EXPECT_EQ(ColorExtensions::ToBrightnessVariant({100, 200, 0, 40}, -0.5f),
              platform::Color32(50, 100, 0, 40));
    // A factor above 1 ends at white and must not wrap round: unclamped, 100 + 155 × 3 would be
    // 565.
    EXPECT_EQ(ColorExtensions::ToBrightnessVariant({100, 200, 0, 40}, 3.0f),
              platform::Color32(255, 255, 255, 40));
}

TEST(CameraExtensions, PrintsSixLines) {
    CameraDescription camera{true, false, "Main Camera", "SolidColor", -1, -1.5f};
    EXPECT_EQ(CameraExtensions::Print(camera),
              "Enabled: True\nActive: False\nName: Main Camera\nClear Flags: SolidColor\nCulling Mask: -1\n"
              "Depth: -1.5\n");
}

// Half the cross product of two edges, with its sign kept: (0,0), (1,0), (0,1) gives +0.5 and the
// reverse order -0.5. The winding check below depends on that sign.
float TriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

TEST(Triangulator, GivesTheKnownTrianglesOfSquaresAndStopsOnABowTie) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> points;
        std::vector<int32_t> indices;
    };
    // Both squares yield the same corner positions in the same order, though their indices differ.
    // The bow-tie crosses itself at (0.5, 0.5), so clipping ends after one triangle instead of
    // two.
    const Case cases[] = {
        {"counter-clockwise square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {3, 2, 1, 1, 0, 3}},
        {"clockwise square", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, {0, 1, 2, 2, 3, 0}},
        {"bow-tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, {3, 2, 1}},
        {"two points", {{0, 0}, {1, 0}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(Triangulator(c.points).Triangulate(), ElementsAreArray(c.indices));
    }
}

TEST(Triangulator, TrianglesOfAConcavePolygonCoverItsArea) {
    // An L shape and a star-like outline, both simple and concave.
    const std::vector<std::vector<glm::vec2>> polygons = {
        {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}},
        {{0, 0}, {2, 1}, {4, 0}, {3, 2}, {4, 4}, {2, 3}, {0, 4}, {1, 2}},
    };
    for (const auto& points : polygons) {
        Triangulator triangulator(points);
        std::vector<int32_t> indices = triangulator.Triangulate();
        // A simple polygon of n points splits into n - 2 triangles: 4 for the L shape (12 indices)
        // and 6 for the star (18). A wrong count ends the test before the loop reads indices in
        // threes.
        ASSERT_EQ(indices.size(), (points.size() - 2) * 3);
        float sum = 0;
        for (size_t i = 0; i < indices.size(); i += 3) {
            float area = TriangleArea(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]);
            // The reversal of the found list turns every triangle clockwise.
            EXPECT_LT(area, 0);
            sum += std::abs(area);
        }
        // With the count fixed, overlaps or triangles outside the outline would raise the sum. The
        // L shape covers 4 + 2 = 6, the star 16 - 4 × 2 = 8.
        EXPECT_FLOAT_EQ(sum, std::abs(triangulator.Area()));
    }
}

}  // namespace
}  // namespace tessel
