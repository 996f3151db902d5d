#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "app/position/UserPosition.h"
#include "games/testing/TableRoomPeers.h"
#include "platform/relay/RelayClient.h"
#include "platform/text/EnumNames.h"
#include "platform/ui/Canvas.h"

namespace tessel::testing {

// The White seat's start panel of a board game's room table as its user goes from place to place:
// offered when the seat is taken before or after the table starts, never on the other seats or while
// a game runs, and back (or still there) after a walk. Both games' tests run these cases.
template <typename Panel>
struct SeatVisit {
    Position::UserPosition position;
    int32_t seat;
    Panel panel;  // then the panel asked for, and whether the start panel shows
    bool startShown;
};

template <typename Panel>
struct StartPanelCase {
    const char* name;
    int seatBeforeTable;  // -1: away from the table when it starts
    bool gameRuns;        // a game for two runs in the room before the table starts
    Panel panelAtStart;
    bool opensRules;  // then the host opens the rules from the start panel
    std::vector<SeatVisit<Panel>> visits;
};

// `shownWhileAway`: whether a game's panels stay on screen while the user is away from the table.
template <typename Panel>
std::vector<StartPanelCase<Panel>> StartPanelCases(bool shownWhileAway, int spectatorSeat) {
    using Position::UserPosition;
    constexpr UserPosition kTable = UserPosition::ThirdPartyTable;
    return {
        {"sits down after the table started",
         -1,
         false,
         Panel::None,
         false,
         {{kTable, 0, Panel::Start, true}}},
        {"sits before the table started", 0, false, Panel::Start, false, {}},
        {"Black seat", -1, false, Panel::None, false, {{kTable, 1, Panel::None, false}}},
        {"spectator seat", -1, false, Panel::None, false, {{kTable, spectatorSeat, Panel::None, false}}},
        {"White seat while a game runs", -1, true, Panel::None, false, {{kTable, 0, Panel::None, false}}},
        {"walks away and comes back",
         -1,
         false,
         Panel::None,
         false,
         {{kTable, 0, Panel::Start, true},
          {UserPosition::Family, 1, Panel::Start, shownWhileAway},
          {kTable, 0, Panel::Start, true}}},
        {"reads the rules, walks away and comes back",
         0,
         false,
         Panel::Start,
         true,
         {{UserPosition::Family, 1, Panel::Rules, false}, {kTable, 0, Panel::Rules, false}}},
        {"moves from the White seat to watch",
         0,
         false,
         Panel::Start,
         false,
         {{kTable, spectatorSeat, Panel::None, false}}},
    };
}

// Runs the cases, each in a room of its own (`Peers`, a TableRoomPeers with `Ui` and `Network`) with
// the host and a friend elsewhere in the room who never sits down; `gameState` is the room property
// and value of a game for two, and `friendIsInactive` tells whether the friend's seat colour is
// Inactive.
template <typename Peers, typename Panel>
void CheckStartPanelCases(const std::vector<StartPanelCase<Panel>>& cases, const char* gameStateKey,
                          int32_t twoPlayerState, const std::function<bool(Peers&)>& friendIsInactive) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Peers room;
        room.Join(c.seatBeforeTable);
        room.Join(-1);
        if (c.gameRuns) {
            room.On(1, [&] { room.Relay(1).SetRoomProperties({{gameStateKey, twoPlayerState}}); });
            room.Step();
        }
        room.CreateTable();
        auto* ui = room.Ui(0);
        auto startShown = [&] { return ui->UICanvas->Enabled() && ui->StartGamePanel->ActiveInHierarchy(); };
        EXPECT_EQ(ui->currentUiPanel, c.panelAtStart);
        EXPECT_EQ(startShown(), c.panelAtStart == Panel::Start);
        if (c.opensRules) {
            room.On(0, [&] { ui->DisplayUIPanel(Panel::Rules); });
        }
        for (const SeatVisit<Panel>& visit : c.visits) {
            const auto where = platform::EnumName(visit.position).value_or("?");
            TableRoomPeers::Go(*room.people[0], visit.position, visit.seat);
            room.On(0, [&] { room.Network(0)->SetupWithNewLocation(visit.position, visit.seat); });
            room.Step();
            EXPECT_EQ(ui->currentUiPanel, visit.panel) << where << " " << visit.seat;
            EXPECT_EQ(startShown(), visit.startShown) << where << " " << visit.seat;
        }
        EXPECT_TRUE(friendIsInactive(room));
        EXPECT_EQ(room.Ui(1)->currentUiPanel, Panel::None);
        EXPECT_FALSE(room.Ui(1)->UICanvas->Enabled() && room.Ui(1)->StartGamePanel->ActiveInHierarchy());
    }
}

}  // namespace tessel::testing
