#include "games/checkers/board/CheckersTableTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games/checkers/board/testing/BoardTable.h"
#include "platform/ui/RectTransform.h"

namespace Checkers::testing {
namespace {

// The start screen floats this far over the table top, beyond the board's far edge.
constexpr float kStartScreenLift = 0.3f;
constexpr float kBoardHalfWidth = 0.2f;
constexpr float kLiftTolerance = 1e-4f;

struct StartScreenPlace {
    float lowestCorner;
    float centreHeight;
    float centreDepth;
};

// Where the start screen stands over the table top, in the table's own scale.
StartScreenPlace PlaceOnTheTable(const platform::Entity& table, const platform::ui::RectTransform& screen) {
    const float scale = table.LossyScale().y;
    const glm::vec3 top = table.Position();
    const auto corners = screen.WorldCorners();
    const float lowest = std::min_element(corners.begin(), corners.end(), [](glm::vec3 a, glm::vec3 b) {
                             return a.y < b.y;
                         })->y;
    const glm::vec3 centre = screen.entity()->Position();
    return {(lowest - top.y) / scale, (centre.y - top.y) / scale, (centre.z - top.z) / scale};
}

// The game table's scale and the tour's larger board: the lift grows with the table.
class StartScreenLiftTest : public ::testing::TestWithParam<float> {};

TEST_P(StartScreenLiftTest, TheScreenFloatsOverTheTableBeyondTheBoard_WhateverSetsItsLayoutPosition) {
    BoardTable t;
    t.table->SetLocalScale(glm::vec3(GetParam()));
    platform::Entity* canvas = tessel::CheckersTableTemplate::StartScreen(*t.table);
    ASSERT_NE(canvas, nullptr);
    auto* screen = canvas->GetComponent<platform::ui::RectTransform>();
    ASSERT_NE(screen, nullptr);
    t.Run(0.1);

    auto expectLifted = [&](const char* after) {
        const StartScreenPlace place = PlaceOnTheTable(*t.table, *screen);
        EXPECT_NEAR(place.centreHeight, kStartScreenLift, kLiftTolerance) << after;
        EXPECT_GT(place.lowestCorner, 0.1f) << after << ": the whole screen is clear of the board";
        EXPECT_GT(place.centreDepth, kBoardHalfWidth) << after << ": behind the board's far edge";
    };
    expectLifted("built and laid out");

    // A layout that puts the canvas back at its anchor leaves the lift as it was.
    screen->SetAnchoredPosition({0.0f, 0.0f});
    t.Run(0.1);
    expectLifted("placed at its anchor again");
}

INSTANTIATE_TEST_SUITE_P(TableScales, StartScreenLiftTest, ::testing::Values(1.0f, 1.75f));

}  // namespace
}  // namespace Checkers::testing
