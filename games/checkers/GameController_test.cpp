/*
 * Checks how the controller maps seats to colours, what a start and a restart do to the model and
 * the view, and that a two-player game leaves the bot idle. The last two cases drive a table
 * fixture holding the controller, relay, view and UI.
 */
#include "games/checkers/GameController.h"

#include <gtest/gtest.h>

#include "games/testing/CheckersTable.h"

namespace Checkers {
namespace {

using testing::CheckersTable;

TEST(GameController, SeatsGiveColours) {
    GameController controller;
    const std::pair<int32_t, UserColor> cases[] = {{0, UserColor::White},
                                                   {1, UserColor::Black},
                                                   {2, UserColor::Inactive},
                                                   {3, UserColor::Inactive},
                                                   {-1, UserColor::Inactive}};
    // One controller serves all the cases, so each call must overwrite the colour left by the seat
    // before it.
    for (const auto& [seat, color] : cases) {
        SCOPED_TRACE(seat);
        controller.SetUserColor(seat);
        EXPECT_EQ(controller.CurrentUserColor, color);
    }
}

TEST(GameController, EachStartPreparesANewModelAndRaisesTheEvent) {
    CheckersTable table(UserColor::Black);
    int started = 0;
    table.controller.StartNewGameEvent.push_back([&started] { ++started; });
    table.Start();
    const Core* first = &table.core();
    EXPECT_TRUE(table.controller.IsGameStart);
    EXPECT_EQ(table.ui.hidden, 1);  // a client whose user is not White hides the table's panels
    table.controller.Restart();
    EXPECT_NE(&table.core(), first);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(table.view.events.back(), "prepared 64 24");
    // Read from the back because the restart must reset the view before it prepares the new board.
    EXPECT_EQ(table.view.events[table.view.events.size() - 2], "reset");
}

TEST(GameController, AGameBetweenTwoPlayersRunsNoBot) {
    CheckersTable table(UserColor::White, true);
    table.Start();
    // Id 42 is column 2, row 5 and id 35 is column 3, row 4: one White step up the board.
    table.Play(42, 35, UserColor::White);
    EXPECT_FALSE(table.controller.IsBotRunning());
    table.RunFor(5.0);
    EXPECT_EQ(table.relay.GetTurnColor(), CheckerColor::Black);
}

}  // namespace
}  // namespace Checkers
