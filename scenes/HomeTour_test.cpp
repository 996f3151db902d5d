/*
 * Builds the guided tour around a lone table anchor, lets it place its checkers board there and
 * checks what a user would see. The seam reports a playing tutorial, which holds back a new game,
 * so the squares and pieces counted at the end come from the opening layout that BuildTourCheckers
 * adds.
 */
#include "scenes/HomeTour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "app/seams/AppSeams.h"
#include "games/checkers/GameController.h"
#include "games/checkers/board/CheckersTableTemplate.h"
#include "games/checkers/room/UiViewController.h"
#include "home/tour/TourManager.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// The tour itself is the tutorial that plays.
struct TourPlaying : TutorialView {
    bool IsTutorialPlaying() const override { return true; }
    int32_t ActiveTutorialIndex() const override { return 1; }
};

TEST(HomeTour, TheToursBoardStandsOnTheTableAndItsNewGameIsRefusedSoItKeepsItsOpeningScreen) {
    platform::Device device;
    platform::DeviceScope scope{&device};
    Seam<TutorialView>::Set(std::make_shared<TourPlaying>());
    // Must exist before BuildGuidedTour, which looks the anchor up by name and keeps the result.
    // Its turned, off-centre pose makes a board left at the origin fail the checks below.
    Entity* table = Entity::Create("ExperienceTableAnchor");
    table->SetPosition({8.0f, 0.75f, 2.2f});
    table->SetEulerAngles({0.0f, 90.0f, 0.0f});
    BuildGuidedTour(nullptr);
    device.StepFrames(1);
    TourManager* tour = TourManager::Instance();
    ASSERT_NE(tour, nullptr);

    tour->InstantiateCheckers();
    // Gives a game 288 frames to start, so a null CoreInstance below is not merely early.
    device.StepFrames(4 * 72);
    Entity* board = tour->_CheckersInstance.Get();
    ASSERT_NE(board, nullptr);
    EXPECT_LT(glm::distance(board->Position(), table->Position()), 1e-4f);
    EXPECT_GT(glm::dot(board->Rotation(), table->Rotation()), 0.9999f);
    ASSERT_NE(board->GetComponentInChildren<Checkers::UiViewController>(), nullptr);
    auto* game = board->GetComponentInChildren<Checkers::GameController>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->CoreInstance, nullptr) << "no game starts while the tour plays";
    Entity* opening = CheckersTableTemplate::StartScreen(*board);
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(opening->ActiveInHierarchy());

    // What the user sees on the table: the 64 squares laid out and the 24 pieces on their rows.
    Entity* squares = board->FindChild("Board");
    ASSERT_NE(squares, nullptr);
    std::set<std::pair<int, int>> places;
    int pieces = 0;
    for (Entity* part : squares->Children()) {
        const glm::vec3 at = part->LocalPosition();
        if (part->Name().starts_with("Square")) {
            // Doubling before rounding keeps half-unit positions apart: x = -3.5 gives -7 and -2.5
            // gives -5. Heaped squares share a key and leave the set short of 64.
            places.emplace(static_cast<int>(std::lround(at.x * 2)), static_cast<int>(std::lround(at.z * 2)));
        } else if (part->Name().starts_with("Checker")) {
            ++pieces;
            // Local units, so the table's 1.75 scale leaves this limit unchanged.
            EXPECT_LT(std::abs(at.x), 4.0f) << part->Name() << " is on the board";
            EXPECT_LT(std::abs(at.z), 4.0f) << part->Name() << " is on the board";
        }
    }
    EXPECT_EQ(places.size(), 64u) << "every square in a place of its own";
    EXPECT_EQ(pieces, 24);
}

}  // namespace
}  // namespace tessel::scenes
