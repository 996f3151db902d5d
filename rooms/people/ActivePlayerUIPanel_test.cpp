/*
 * Puts several simulated people in one relay room and checks what their players panels show as
 * others join, drop out or disconnect. PeopleInRoom supplies each person's panel, and every read
 * or click on a panel goes through Run with that person's index. PanelOf and ButtonNames copy the
 * panel's state out, so the expectations can compare plain values. People are counted from zero
 * but named from one: index 1 is "tessel.user2".
 */
#include "rooms/people/ActivePlayerUIPanel.h"

#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/people/ConnectedPlayerButton.h"
#include "rooms/testing/PeopleInRoom.h"

namespace tessel {
namespace {

using testing::PeopleInRoom;

struct Seen {
    std::string title;
    bool disconnect;
    bool invite;
    bool openButton;
    float listX;
};

Seen PanelOf(PeopleInRoom& people, size_t index) {
    // GetText returns the title with its formatting tags, so the full-room case expects the alpha
    // tag literally. The "Connected to" check below uses VisibleText, which leaves the tags out.
    Seen seen;
    ActivePlayerUIPanel& panel = people.Panel(index);
    people.Run(index, [&] {
        seen = {panel.inviteFriendsTitle->GetText(), panel.disconnectButton->ActiveSelf(),
                panel.inviteBtn->ActiveSelf(), panel.multiplayerButton->ActiveSelf(),
                panel.playerListTransform->AnchoredPosition().x};
    });
    return seen;
}

std::vector<std::string> ButtonNames(PeopleInRoom& people, size_t index) {
    std::vector<std::string> names;
    ActivePlayerUIPanel& panel = people.Panel(index);
    people.Run(index, [&] {
        for (const auto& button : panel.allPlayerButtons) {
            // A free button holds no player, so the active check must come before the optional is
            // read; "-" marks such a button and keeps the list in scene order.
            names.push_back(button->entity()->ActiveSelf() ? button->player->nickName : "-");
        }
    });
    return names;
}

TEST(PlayersPanelTest, TitlesAndButtonsFollowHowManyAreInTheRoom) {
    // Four people, three buttons on a panel, and one person in the room at the start; the loop
    // below brings in the other three.
    PeopleInRoom people(4, 3, 1);
    struct Case {
        int players;
        const char* title;
        bool disconnect;
        bool invite;
        bool openButton;
        float listX;
    };
    const Case cases[] = {{1, "Invite Friends", false, true, true, 0.0f},
                          {2, "Invite Friends (1/3)", true, true, true, 19.5f},
                          {3, "Invite Friends (2/3)", true, true, true, 0.0f},
                          {4, "Invite Friends <alpha=#66>(Full 3/3)", true, false, false, 0.0f}};
    // The cases build on each other: each row after the first adds one person to the same room, so
    // they must stay in rising order without gaps.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        if (c.players > 1) {
            people.Join(static_cast<size_t>(c.players - 1));
        }
        Seen seen = PanelOf(people, 0);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.disconnect, c.disconnect);
        EXPECT_EQ(seen.invite, c.invite);
        EXPECT_EQ(seen.openButton, c.openButton);
        EXPECT_FLOAT_EQ(seen.listX, c.listX);
    }
    // user2 came first and took index 2, user3 took index 1 and user4 index 0, so the names read
    // backwards.
    EXPECT_EQ(ButtonNames(people, 0),
              (std::vector<std::string>{"tessel.user4", "tessel.user3", "tessel.user2"}))
        << "arrivals take the last free button first";

    // Whose room it is: nothing for the owner, a line and the way out for the others.
    people.Run(0, [&] { EXPECT_FALSE(people.Panel(0).connectedRoomText->entity()->ActiveSelf()); });
    people.Run(1, [&] {
        EXPECT_TRUE(people.Panel(1).connectedRoomText->entity()->ActiveSelf());
        EXPECT_EQ(people.Panel(1).connectedRoomText->VisibleText(), "Connected to:\ntessel.user1's Tessel");
    });

    // The others leave B alone in A's room: B still sees whose room it is and the way out.
    for (size_t i : {0u, 2u, 3u}) {
        ASSERT_TRUE(people.LoseRelayConnection(i));
    }
    people.StepFrames(3);
    // Being alone gives the same title as the first case, but the disconnect button stays on,
    // because this room belongs to someone else.
    Seen alone = PanelOf(people, 1);
    EXPECT_EQ(alone.title, "Invite Friends");
    EXPECT_TRUE(alone.disconnect);
    EXPECT_EQ(ButtonNames(people, 1), (std::vector<std::string>{"-", "-", "-"}));

    // Disconnecting gives B a platform room of its own (in local-files mode its relay room is always
    // "DEVROOM").
    uint64_t before = people.PlatformRoomId(1);
    people.Run(1, [&] { people.Panel(1).OnDisconnectClicked(); });
    EXPECT_TRUE(people.StepUntil([&] { return people.PlatformRoomId(1) != before; }, 3.0));
    // A change to zero would also have ended the wait above, so this check makes sure that B
    // really has a new room.
    EXPECT_NE(people.PlatformRoomId(1), 0u);
}

TEST(PlayersPanelTest, WithTwoButtonsTheThirdArrivalWaitsForTheNextJoin) {
    PeopleInRoom people(4, 2);
    // user2 takes index 1 and user3 index 0, which leaves user4 in the room without a button.
    EXPECT_EQ(ButtonNames(people, 0), (std::vector<std::string>{"tessel.user3", "tessel.user2"}));
    ASSERT_TRUE(people.LoseRelayConnection(2));
    people.StepFrames(3);
    EXPECT_EQ(ButtonNames(people, 0), (std::vector<std::string>{"-", "tessel.user2"}))
        << "the freed button does not take the waiting player";
    // The hook runs the panel's own leave handler directly, and both buttons must come out free.
    people.Run(0, [&] { people.Panel(0).TestDisconnect(); });
    EXPECT_EQ(ButtonNames(people, 0), (std::vector<std::string>{"-", "-"}));
}

// Peer names are shown as written, never read as the label's own formatting.
TEST(PlayersPanelTest, ANameWithTagsShowsAsWritten) {
    PeopleInRoom people(2);
    ConnectedPlayerButton* bOnA = nullptr;
    people.Run(0, [&] {
        bOnA = people.Panel(0).allPlayerButtons.back().Get();
        // A copy is renamed and handed back, so the button's stored player is not edited behind
        // SetupForPlayer, which also writes the label.
        platform::relay::Player renamed = *bOnA->player;
        renamed.nickName = "<size=40>x";
        bOnA->SetupForPlayer(renamed);
        EXPECT_EQ(bOnA->playerNameText->VisibleText(), "<size=40>x");
    });
}

}  // namespace
}  // namespace tessel
