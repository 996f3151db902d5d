/*
 * Tests the figure, the tile, the start positions and the menu on a simulated device whose clock
 * moves only when a test advances it. FigureTest builds a figure from the table's piece template
 * for the tests of types, tweens and presses. The remaining tests create their own device and open
 * its scope before touching entities or stored placements. Times are chosen a little before or
 * after the moment a tween or highlight ends.
 */
#include "games/chess/table/cgChessPieceScript.h"

#include <gtest/gtest.h>

#include "games/chess/table/ChessTableTemplate.h"
#include "games/chess/table/cgCustomBoardSettings.h"
#include "games/chess/table/cgMenuScript.h"
#include "games/chess/table/cgSquareScript.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneManager.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"

namespace tessel {
namespace {

using Type = cgChessPieceScript::Type;

// Members are built in order, so the device exists and its scope is open before the constructor
// body registers the templates and instantiates the figure.
struct FigureTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    cgChessPieceScript* figure = nullptr;

    FigureTest() {
        ChessTableTemplate::Register();
        figure =
            platform::Instantiate(ChessTableTemplate::kPieceTemplate)->GetComponent<cgChessPieceScript>();
    }
    // Collects the names of the active children in holder order, so comparing with a one-element
    // list also proves that no other child is active.
    std::vector<std::string> Shown(platform::Entity* holder) const {
        std::vector<std::string> shown;
        for (platform::Entity* child : holder->Children()) {
            if (child->ActiveSelf()) {
                shown.push_back(child->Name());
            }
        }
        return shown;
    }
};

TEST_F(FigureTest, SetType_ShowsExactlyTheChildOfTheTypeUnderTheChosenHolderAndTheShadow) {
    struct Case {
        bool displayAs3D;
        int32_t code;
        // One figure runs through the cases in turn, from 3D to 2D and back, so each call must
        // also undo the holder and child left by the one before.
        const char* name;
    } cases[] = {{true, 5, "WhiteQueen"}, {false, -3, "BlackKnight"}, {true, -6, "BlackKing"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        figure->displayAs3D = c.displayAs3D;
        // Switched off first, so that finding it active below is the work of SetType.
        figure->shadow->SetActive(false);
        figure->SetType(c.code);
        platform::Entity* shown =
            c.displayAs3D ? figure->threeDPieceHolder.Get() : figure->twoDPieceHolder.Get();
        platform::Entity* hidden =
            c.displayAs3D ? figure->twoDPieceHolder.Get() : figure->threeDPieceHolder.Get();
        EXPECT_TRUE(shown->ActiveSelf());
        EXPECT_FALSE(hidden->ActiveSelf());
        EXPECT_EQ(Shown(shown), std::vector<std::string>{c.name});
        EXPECT_TRUE(figure->shadow->ActiveSelf());
        EXPECT_EQ(static_cast<int32_t>(figure->type), c.code);
        EXPECT_EQ(figure->white(), c.code > 0);
    }
}

TEST_F(FigureTest, MoveToPosition_StopsTheRunningGlideWhereItIsAndGlidesInHalfASecond) {
    figure->MoveToPosition({1, 0, 0}, platform::Ease::Linear);
    // Half of the 0.5 seconds on a linear ease puts x at 0.5.
    device.Advance(0.25);
    EXPECT_NEAR(figure->entity()->Position().x, 0.5f, 0.05f);
    figure->MoveToPosition({0, 2, 0}, platform::Ease::Linear);
    device.StepFrames(1);
    // One frame into the second glide x has barely left 0.5; had the first been completed on
    // replacement, it would have started from 1.
    EXPECT_LT(figure->entity()->Position().x, 0.55f) << "the first glide was not completed";
    EXPECT_TRUE(figure->m_IsTweening);
    // Together with the frame already stepped this passes the full half second, so the second
    // glide has ended.
    device.Advance(0.5);
    EXPECT_LT(glm::distance(figure->entity()->Position(), glm::vec3(0, 2, 0)), 1e-5f);
    EXPECT_FALSE(figure->m_IsTweening);
}

TEST_F(FigureTest, ShakePiece_DoesNothingWhileTheFigureGlidesAndShakesBackToItsPlace) {
    figure->MoveToPosition({1, 0, 0}, platform::Ease::Linear);
    device.StepFrames(3);
    // A copy of the handle, to show that the refused shake leaves the running tween in place.
    const platform::Tween glide = figure->m_CurrentMoveTween;
    figure->ShakePiece(1.0f);
    EXPECT_EQ(figure->m_CurrentMoveTween, glide) << "a gliding figure does not shake";
    // Longer than the glide's 0.5 seconds, so m_IsTweening is false again and the next shake is
    // accepted.
    device.Advance(0.6);
    figure->ShakePiece(1.0f);
    EXPECT_TRUE(figure->m_IsTweening);
    device.Advance(0.3);
    EXPECT_GT(glm::distance(figure->entity()->Position(), glm::vec3(1, 0, 0)), 1e-4f) << "shaking";
    // With the 0.3 before it this makes 1.1 seconds, past the shake's 1.0.
    device.Advance(0.8);
    EXPECT_FALSE(figure->m_IsTweening);
    EXPECT_LT(glm::distance(figure->entity()->Position(), glm::vec3(1, 0, 0)), 1e-4f);
}

TEST_F(FigureTest, PressesReachTheHandlersOnlyForALiveFigure) {
    int downs = 0;
    int ups = 0;
    figure->SetCallbacks([&](cgChessPieceScript*) { ++downs; }, [&](cgChessPieceScript*) { ++ups; });
    platform::events::PointerEventData press;
    figure->OnPointerDown(press);
    figure->OnPointerUp(press);
    // The handlers stay set; the flag alone must stop the second pair of presses, so both counts
    // remain 1.
    figure->dead = true;
    figure->OnPointerDown(press);
    figure->OnPointerUp(press);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_NE(figure->m_Collider, nullptr) << "the collider is taken when the figure wakes";
}

TEST(SquareTest, TakesItsRestingColourFromItsSpriteAndReturnsToItFiveSecondsAfterAHighlight) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    // Awake copies the sprite's colour, so waking is held back until the sprite has its own;
    // otherwise startColor could be taken too early.
    device.SuspendWake();
    platform::Entity* tile = platform::Entity::Create("e4");
    tile->AddComponent<platform::SpriteRenderer>()->SetColor({0.2f, 0.3f, 0.4f, 1});
    auto* square = tile->AddComponent<cgSquareScript>();
    device.ResumeWake();
    EXPECT_EQ(square->startColor, platform::Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_EQ(square->recentMoveColor, platform::Color(0, 1, 1, 1));
    EXPECT_EQ(square->legalMoveToColor, platform::Color(0, 1, 0, 1));
    EXPECT_EQ(square->CaptureColorMoveToColor, platform::Color(1, 0, 0, 1));
    square->highlightTemporarily(square->recentMoveColor);
    EXPECT_EQ(square->currentColor(), square->recentMoveColor);
    // Just short of kHighlightSeconds, which is 5; the next step reaches 5.1 and the colour must
    // be back.
    device.Advance(4.9);
    EXPECT_EQ(square->currentColor(), square->recentMoveColor);
    device.Advance(0.2);
    EXPECT_EQ(square->currentColor(), square->startColor);
}

TEST(CustomBoardSettingsTest, KeysOffsetsAndTheFirstStoredList) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    EXPECT_EQ(cgCustomBoardSettings::GetKey(10, 8), "10x8");
    EXPECT_EQ(cgCustomBoardSettings::GetKey(8, 8), "8x8");

    const std::vector<int8_t>& standard = cgCustomBoardSettings::GetPiecePlacements(8, 8);
    // At width 8 the offset is 0, so the generated list has to equal the board's own start
    // position.
    EXPECT_EQ(standard, std::vector<int8_t>(cgBoard::defaultStartPosition.begin(),
                                            cgBoard::defaultStartPosition.end()));

    struct Case {
        int32_t width;
        // Half the extra width, with halves rounded to the even number: width 9 gives 0.5 and so
        // 0, width 11 gives 1.5 and so 2. Width 7 would be negative and is held at 0.
        int32_t firstColumn;  // where the black rook of the back row stands
    } cases[] = {{9, 0}, {10, 1}, {11, 2}, {12, 2}, {7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const std::vector<int8_t>& placements = cgCustomBoardSettings::GetPiecePlacements(c.width, 8);
        ASSERT_EQ(placements.size(), static_cast<size_t>(c.width * 8));
        EXPECT_EQ(placements[static_cast<size_t>(c.firstColumn)], -2);
        if (c.firstColumn > 0) {
            EXPECT_EQ(placements[static_cast<size_t>(c.firstColumn - 1)], 0);
        }
        // The king is the fifth piece of the back row, hence the 4. At width 10 this is 7 * 10 + 1
        // + 4 = 75.
        EXPECT_EQ(placements[static_cast<size_t>(7 * c.width + c.firstColumn + 4)], 6) << "the white king";
        EXPECT_EQ(placements[static_cast<size_t>(6 * c.width + c.firstColumn)], 1) << "a white pawn";
    }
    // 10 x 8: one empty column on each side.
    const std::vector<int8_t>& wide = cgCustomBoardSettings::GetPiecePlacements(10, 8);
    for (int32_t row = 0; row < 8; ++row) {
        EXPECT_EQ(wide[static_cast<size_t>(row * 10)], 0);
        EXPECT_EQ(wide[static_cast<size_t>(row * 10 + 9)], 0);
    }
    // Boards under four rows: the black rows win.
    EXPECT_EQ(cgCustomBoardSettings::GetPiecePlacements(8, 2)[8], -1);

    // The loop above already generated and stored a 10 x 8 list, so this one must be ignored.
    cgCustomBoardSettings::AddPiecePlacement(10, 8, std::vector<int8_t>(80, 1));
    EXPECT_EQ(cgCustomBoardSettings::GetPiecePlacements(10, 8)[0], 0) << "the first list stays";
    // No list exists for 5 x 5 yet, so this one is kept and the next is dropped.
    cgCustomBoardSettings::AddPiecePlacement(5, 5, std::vector<int8_t>(25, 3));
    cgCustomBoardSettings::AddPiecePlacement(5, 5, std::vector<int8_t>(25, 4));
    EXPECT_EQ(cgCustomBoardSettings::GetPiecePlacements(5, 5)[0], 3);
}

TEST(MenuTest, QuitEndsTheExperience_PlayHidesTheMenu) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    // Set to true first, so that the false read below comes from Quit.
    TesselThirdPartyExperienceController::ExperienceActive = true;
    auto* menu = platform::Entity::Create("Menu")->AddComponent<cgMenuScript>();
    menu->Quit();
    EXPECT_FALSE(*TesselThirdPartyExperienceController::ExperienceActive);
    menu->Play();
    EXPECT_FALSE(menu->entity()->ActiveSelf());
}

}  // namespace
}  // namespace tessel
