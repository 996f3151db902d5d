/*
 * Plays two or three people in one relay room and checks how following changes each of them.
 * Person 0 is the leader, person 1 the follower, and person 2, where present, a bystander. Code
 * inside Run(i, ...) acts as person i, so per-device values and the current relay client are that
 * person's; StepFrames then lets the change reach the others before anything is checked. Moves,
 * videos, photos and questions go to recording fakes, which the tests count by entry text. Labels,
 * buttons and raycasters are read directly.
 */
#include "rooms/people/FollowModeController.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/input/UserInputController.h"
#include "app/testing/TestRig.h"
#include "home/NoInternetDetectedNotification.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headsetplatform/PlatformAvatar.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/relay/RelayClient.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Text.h"
#include "rooms/people/ActivePlayerUIPanel.h"
#include "rooms/people/AvatarUiController.h"
#include "rooms/people/ConnectedPlayerButton.h"
#include "rooms/people/FollowModeButton.h"
#include "rooms/room/VrVideoSyncController.h"
#include "rooms/testing/PeopleInRoom.h"

namespace tessel {
namespace {

using platform::relay::RelayClient;
using platform::relay::Value;
using Position::UserPosition;
using testing::PeopleInRoom;

// Both texts are well-formed JSON objects, unlike the values in the unreadable-text test, so a
// follower can act on them. kReef is handed to StartVrVideo; kLake is both published as a property
// and handed to Start360Photo.
constexpr const char* kReef = R"({"name":"Reef","Id":21,"public_token":"vr-21","content_type":0})";
constexpr const char* kLake = R"({"PhotoUrl":"https://portal.invalid/lake.jpg","Title":"Lake"})";
// Joined in front of each expected log text, since LogCapture is searched for the message together
// with its prefix.
const std::string kMultiplayer = "[Multiplayer] ";

// A missing text yields a readable placeholder, so the comparison fails with a message where
// dereferencing an empty reference would crash the test run.
std::string TextOf(const platform::Ref<platform::ui::Text>& text) {
    return text ? text->VisibleText() : "(no text)";
}

// Turns a layer's index into a mask with that single bit set: index 3, for instance, gives 8.
// Comparing the whole eventMask with it proves that no other layer is hit.
int32_t AvatarMask() {
    return 1 << platform::LayerMask::NameToLayer(FollowModeController::kAvatarLayer);
}

// Publishes as the person at index, through that person's own relay client, then steps three
// frames so that the others have received the change when the caller checks them.
void SetOwnProperty(PeopleInRoom& people, size_t index, const Value& changes) {
    people.Run(index, [&] { RelayClient::Current().SetLocalPlayerProperties(changes); });
    people.StepFrames(3);
}

// B follows A from A's label.
void FollowFromLabel(PeopleInRoom& people, size_t follower, size_t leader) {
    // The first index is the viewer, the second the person the label belongs to. A failed ASSERT
    // leaves only this helper, not the calling test.
    AvatarUiController* label = people.LabelOf(follower, leader);
    ASSERT_NE(label, nullptr);
    people.Run(follower, [&] { label->OnClickFollow(); });
    people.StepFrames(3);
}

TEST(FollowModeTest, AFollowerGoesWhereTheLeaderGoesWithOnlyTheLeaderToPointAt) {
    PeopleInRoom people(3);
    const int a = people.ActorOf(0);
    auto& positionB = *people[1].fakes.position;
    // Taken before following starts, so that the later comparison counts only calls made by the
    // start itself.
    size_t movesBefore = positionB.calls.size();
    std::vector<int32_t> announced;
    // Subscribed as B, because the seam resolved inside Run(1) is B's; the leader's id must arrive
    // exactly once.
    people.Run(1, [&] {
        Seam<FollowModeView>::Get().m_OnFollowPlayer.Add(
            [&announced](int32_t id) { announced.push_back(id); });
    });

    FollowFromLabel(people, 1, 0);
    EXPECT_EQ(people.LeaderOf(1), a);
    EXPECT_EQ(announced, std::vector<int32_t>{a}) << "the start is announced through the view";
    // Read from C's side, (viewer, person, key), so it proves that the value travelled through the
    // room and was not merely set on B's device.
    EXPECT_EQ(people.PlayerProperty(2, 1, "LeaderId"), a) << "published to the room";
    EXPECT_EQ(positionB.calls.size(), movesBefore) << "at A's position already: no move";

    // Looked up once and kept: the same raycasters are checked again after A has left, to show
    // that they are restored.
    PeopleInRoom::Pointer pointer = people.PointerOf(1);
    AvatarUiController* aOnB = people.LabelOf(1, 0);
    AvatarUiController* cOnB = people.LabelOf(1, 2);
    people.Run(1, [&] {
        EXPECT_TRUE(pointer.notification->Enabled());
        EXPECT_TRUE(pointer.internetNotice->Enabled());
        EXPECT_FALSE(pointer.panel->Enabled());
        EXPECT_EQ(pointer.physics->eventMask, AvatarMask()) << "physics sees avatars only";
        EXPECT_TRUE(aOnB->m_Raycaster->Enabled());
        EXPECT_TRUE(aOnB->m_Collider->Enabled());
        EXPECT_FALSE(cOnB->m_Raycaster->Enabled());
        EXPECT_FALSE(cOnB->m_Collider->Enabled());
        EXPECT_EQ(TextOf(aOnB->m_FollowButtonText), "Unfollow");
        EXPECT_TRUE(Seam<FollowModeView>::Get().IsFollower()) << "the others see it through the view";
    });
    // The others' labels and buttons of B say whom B follows.
    AvatarUiController* bOnC = people.LabelOf(2, 1);
    AvatarUiController* bOnA = people.LabelOf(0, 1);
    people.Run(2, [&] { EXPECT_EQ(TextOf(bOnC->m_FollowButtonText), "Following tessel.user1"); });
    people.Run(0, [&] {
        EXPECT_EQ(TextOf(bOnA->m_FollowButtonText), "Following You");
        ConnectedPlayerButton* bButton = nullptr;
        // A button may have no player, so that is tested before the actor number is read. A's own
        // label of B says "Following You", while this panel names the leader.
        for (const auto& button : people.Panel(0).allPlayerButtons) {
            if (button->player && button->player->actorNumber == people.ActorOf(1)) {
                bButton = button.Get();
            }
        }
        ASSERT_NE(bButton, nullptr);
        EXPECT_EQ(TextOf(bButton->leadButtonText), "Stop Leading");
        EXPECT_TRUE(bButton->followingIndicator->ActiveSelf());
        // The template wraps its first line in alpha and size tags; VisibleText leaves them out,
        // so only the words, the line break and the name are compared.
        EXPECT_EQ(TextOf(bButton->followingInfoText), "Currently following:\ntessel.user1");
    });

    // A walks to the photo wall, enters a VR video, comes out, opens a 360 photo and comes out.
    people.Run(0, [&] { people[0].fakes.position->SetUserPosition(UserPosition::Family); });
    people.StepFrames(3);
    // Exactly one entry after three frames: the move is made once, not repeated on every frame
    // that A stays there.
    EXPECT_EQ(positionB.Count("SetUserPosition Family"), 1);
    EXPECT_EQ(positionB.CurrentUserPosition(), UserPosition::Family);

    people.Run(0, [&] { people[0].fakes.position->StartVrVideo(kReef, false); });
    people.StepFrames(3);
    EXPECT_EQ(positionB.Count("StartVrVideo following"), 1);
    EXPECT_EQ(positionB.Count("SetUserPosition MediaPlayer"), 0) << "the video takes B in, not a move";
    // Besides the follow mode's own LeaderId, the video sync keeps one per device; B's must name A
    // while B is in A's video.
    people.Run(1, [&] { EXPECT_EQ(*VrVideoSyncController::LeaderId, a); });
    people.Run(0, [&] { people[0].fakes.position->StopVideoPlayer(UserPosition::Entertainment); });
    people.StepFrames(3);
    // The place A returns to is passed along with the stop, so B leaves the player straight into
    // Entertainment with no separate move.
    EXPECT_EQ(positionB.Count("StopVideoPlayer Entertainment"), 1) << "out of the player to A's place";
    EXPECT_EQ(positionB.CurrentUserPosition(), UserPosition::Entertainment);

    people.Run(0, [&] {
        // The photo's property is published by hand before the fake opens the photo, as B learns
        // from the property which photo to open. The video above needed no such step here.
        RelayClient::Current().SetLocalPlayerProperties({{"VrPhoto", kLake}});
        people[0].fakes.position->Start360Photo(kLake);
    });
    people.StepFrames(3);
    EXPECT_EQ(positionB.Count("Start360Photo"), 1);
    people.Run(0, [&] { people[0].fakes.position->Exit360Photo(UserPosition::Health); });
    people.StepFrames(3);
    EXPECT_EQ(positionB.Count("Exit360Photo Health"), 1);

    // A leaves the room: B stops following and the pointer is whole again.
    ASSERT_TRUE(people.LoseRelayConnection(0));
    people.StepFrames(3);
    // Losing the leader ends the following without a question, and the raycasters, mask and labels
    // checked next must all be back.
    EXPECT_EQ(people.LeaderOf(1), FollowModeController::kNoLeader);
    people.Run(1, [&] {
        EXPECT_TRUE(pointer.panel->Enabled());
        EXPECT_EQ(pointer.physics->eventMask, PeopleInRoom::kStandardLayerMask);
        EXPECT_TRUE(cOnB->m_Raycaster->Enabled());
        EXPECT_TRUE(cOnB->m_Collider->Enabled());
        EXPECT_EQ(TextOf(cOnB->m_FollowButtonText), "Follow");
    });
    // The end of following is published as the number -1, not by removing the key, so C's label
    // can change back to "Follow".
    EXPECT_EQ(people.PlayerProperty(2, 1, "LeaderId"), -1);
    people.Run(2, [&] { EXPECT_EQ(TextOf(bOnC->m_FollowButtonText), "Follow"); });
}

// Two kinds of value must not move B: unreadable ones, which are logged as failures, and empty
// ones, which pass silently. Neither kind ends the following.
TEST(FollowModeTest, TheLeadersUnreadableOrEmptiedTextsAreNotFollowed) {
    PeopleInRoom people(2);
    FollowFromLabel(people, 1, 0);
    platform::testing::LogCapture log;
    auto& positionB = *people[1].fakes.position;
    struct Case {
        const char* key;
        Value value;
        const char* logged;
    };
    // A null logged text means that no failure may be logged. 42 is not a string at all, and "[1,
    // 2]" is valid JSON but an array, not the object a photo needs.
    for (const Case& c :
         {Case{"CurrentVrVideoJson", "{not json", "Failed to follow user to video"},
          Case{"CurrentVrVideoJson", 42, "Failed to follow user to video"},
          Case{"CurrentVrVideoJson", "", nullptr},
          Case{"VrPhoto", "[1, 2]", "Failed to follow user to photo"}, Case{"VrPhoto", "", nullptr}}) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        // Cleared for each case: the first two expect the same message, so the second could
        // otherwise pass on the first one's line, and the empty case would fail on both.
        log.Clear();
        SetOwnProperty(people, 0, {{c.key, c.value}});
        if (c.logged) {
            EXPECT_TRUE(log.Contains(kMultiplayer + c.logged));
        } else {
            // The shorter prefix "Failed" covers the video and the photo message alike.
            EXPECT_FALSE(log.ContainsPrefix(kMultiplayer + "Failed"));
        }
    }
    EXPECT_EQ(positionB.Count("StartVrVideo following"), 0);
    EXPECT_EQ(positionB.Count("Start360Photo"), 0);
    EXPECT_EQ(people.LeaderOf(1), people.ActorOf(0)) << "still following";
}

TEST(FollowModeTest, APrimaryClickAsksOnceWhetherToStopExceptOnTheLeadersOwnButton) {
    PeopleInRoom people(2);
    FollowFromLabel(people, 1, 0);
    auto& notifications = *people[1].fakes.notifications;
    // The flag is up for exactly one frame and then lowered, so each call counts as one click.
    auto click = [&] {
        people.Run(1, [] { UserInputController::ButtonOneClick = true; });
        people.StepFrames(1);
        people.Run(1, [] { UserInputController::ButtonOneClick = false; });
    };

    AvatarUiController* aOnB = people.LabelOf(1, 0);
    // Sets the hover by hand to the id of A's button; OnPointerExit below has to clear it, or the
    // next click would raise no question either.
    people.Run(1, [&] { FollowModeController::HoveredButtonPlayerId = aOnB->m_FollowButton->m_PlayerId; });
    click();
    EXPECT_FALSE(notifications.IsVisible()) << "the click is the leader's follow button's";
    people.Run(1, [&] {
        platform::events::PointerEventData pointer;
        aOnB->m_FollowButton->OnPointerExit(pointer);
    });

    click();
    ASSERT_TRUE(notifications.Shown());
    EXPECT_EQ(notifications.Shown()->HeaderText, "Exit Follow Mode");
    // The name stands between noparse tags so that markup inside a user's name is shown as plain
    // characters and not applied to the message.
    EXPECT_EQ(notifications.Shown()->MessageText,
              "You are currently following <noparse>tessel.user1</noparse>, would you like to stop?");
    EXPECT_EQ(notifications.Shown()->AcceptButtonText, "Yes");
    EXPECT_EQ(notifications.Shown()->CancelButtonText, "No");
    click();
    EXPECT_EQ(notifications.Count("ShowNotification Exit Follow Mode"), 1) << "not again while shown";

    people.Run(1, [&] { notifications.Cancel(); });
    EXPECT_EQ(people.LeaderOf(1), people.ActorOf(0)) << "No: following goes on";
    click();
    people.Run(1, [&] { notifications.Accept(); });
    people.StepFrames(2);
    EXPECT_EQ(people.LeaderOf(1), FollowModeController::kNoLeader) << "Yes: following ends";
    PeopleInRoom::Pointer pointer = people.PointerOf(1);
    people.Run(1, [&] {
        EXPECT_TRUE(pointer.panel->Enabled());
        EXPECT_EQ(pointer.physics->eventMask, PeopleInRoom::kStandardLayerMask);
        EXPECT_EQ(TextOf(aOnB->m_FollowButtonText), "Follow");
    });
    click();
    // The count is 2 from the first question and the one after "No"; this third click, made after
    // "Yes", must not add another.
    EXPECT_EQ(notifications.Count("ShowNotification Exit Follow Mode"), 2) << "no question without a leader";
}

// Inside the leader's VR video the follower's controllers and laser are hidden: the question brings
// them, and either answer takes them away again.
TEST(FollowModeTest, InsideAVrVideoTheQuestionShowsTheControllersUntilItIsAnswered) {
    PeopleInRoom people(2);
    FollowFromLabel(people, 1, 0);
    people.Run(0, [&] { people[0].fakes.position->StartVrVideo(kReef, false); });
    people.StepFrames(3);
    ASSERT_TRUE(people[1].fakes.vrPlayer->CurrentlyPlayingVideo());
    testing::TestRig rig;
    people.Run(1, [&] {
        // The right Touch controller is made the active one, which is why the right hand's model
        // is the one examined below.
        auto& runtime = platform::HeadsetRuntime::Current();
        runtime.MutableIdentity().headsetType = 8;
        runtime.SetConnectedControllers(platform::ControllerKind::BothTouch);
        runtime.SetActiveController(platform::ControllerKind::RightTouch);
        rig.Build(*platform::Device::Current(), false);
    });
    people.StepFrames(1);
    // True only when model and laser are both visible, so a false result means that at least one
    // of them is hidden.
    auto shown = [&] {
        bool models = false;
        bool laser = false;
        people.Run(1, [&] {
            models = rig.headset->_RightHandControllerModel &&
                     rig.headset->_RightHandControllerModel->ActiveSelf();
            laser = rig.LaserShown();
        });
        return models && laser;
    };
    // The video player here is a fake, so the test hides the controllers and the reticle itself
    // before each question.
    auto hide = [&] {
        people.Run(1, [&] {
            rig.headset->ToggleMotionControllers(false);
            rig.headset->ToggleReticle(false);
        });
    };
    auto& notifications = *people[1].fakes.notifications;
    // "No" has to come first: it keeps B following, so a second question can be asked. After "Yes"
    // there is no leader and a click would ask nothing.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        hide();
        ASSERT_FALSE(shown()) << "as the VR player hides them";
        people.Run(1, [] { UserInputController::ButtonOneClick = true; });
        people.StepFrames(1);
        people.Run(1, [] { UserInputController::ButtonOneClick = false; });
        ASSERT_TRUE(notifications.IsVisible());
        EXPECT_TRUE(shown()) << "the user can answer";
        people.Run(1, [&] { yes ? notifications.Accept() : notifications.Cancel(); });
        // No frame is stepped between the answer and this check: the controllers must be hidden by
        // the answer itself, not by a later update.
        EXPECT_FALSE(shown()) << "gone with the question";
    }
    EXPECT_EQ(people.LeaderOf(1), FollowModeController::kNoLeader);
}

// The offline notice switches the pointer off and back on within what follow mode allows: while
// following, avatars only; otherwise follow mode's standard mask, whatever mask a raycaster had.
TEST(FollowModeTest, TheOfflineNoticeGivesBackWhatFollowModeAllows) {
    PeopleInRoom people(2);
    PeopleInRoom::Pointer pointer = people.PointerOf(1);
    NoInternetDetectedNotification* notice = nullptr;
    people.Run(1, [&] {
        EXPECT_EQ(Seam<FollowModeView>::Get().m_StandardLayerMask(), PeopleInRoom::kStandardLayerMask);
        notice = platform::Entity::Create("NoInternet")->AddComponent<NoInternetDetectedNotification>();
        // The two fields are filled crosswise to what their names suggest: m_NotificationRaycaster
        // takes the offline notice's raycaster, which stays on, and m_FollowModeRaycaster the
        // notification panel's, which is switched off and on.
        notice->m_NotificationRaycaster =
            platform::Ref<platform::ui::GraphicRaycaster>(pointer.internetNotice);
        notice->m_FollowModeRaycaster = platform::Ref<platform::ui::GraphicRaycaster>(pointer.notification);
        // A mask set by hand, bits 4 and 5. If the notice merely put back the mask it found, 0x30
        // would return here instead of the standard mask.
        pointer.physics->eventMask = 0x30;
    });
    // Checks the "off" state midway and leaves the controls on again, so each caller examines only
    // what was given back.
    auto offAndOn = [&] {
        people.Run(1, [&] {
            notice->ToggleControls(false);
            EXPECT_FALSE(pointer.panel->Enabled());
            EXPECT_FALSE(pointer.notification->Enabled());
            EXPECT_TRUE(pointer.internetNotice->Enabled());
            EXPECT_EQ(pointer.physics->eventMask, notice->m_NothingLayerMask);
            notice->ToggleControls(true);
        });
    };
    offAndOn();
    people.Run(1, [&] {
        EXPECT_TRUE(pointer.panel->Enabled());
        EXPECT_EQ(pointer.physics->eventMask, PeopleInRoom::kStandardLayerMask);
    });

    FollowFromLabel(people, 1, 0);
    offAndOn();
    people.Run(1, [&] {
        EXPECT_FALSE(pointer.panel->Enabled());
        EXPECT_TRUE(pointer.notification->Enabled()) << "the question can be answered";
        EXPECT_EQ(pointer.physics->eventMask, AvatarMask());
    });
    // Calls Unfollow directly and steps no frame: the panel and the mask must be restored by the
    // time it returns.
    people.Run(1, [&] { people.Follow(1).Unfollow(); });
    people.Run(1, [&] {
        EXPECT_TRUE(pointer.panel->Enabled());
        EXPECT_EQ(pointer.physics->eventMask, PeopleInRoom::kStandardLayerMask);
    });
}

// The first person owns the room and is its master: only that person leads, and only orders from
// the master with the right content count.
TEST(FollowModeTest, OnlyTheMastersWellFormedOrdersMakeSomeoneFollowOrStop) {
    PeopleInRoom people(3);
    const int a = people.ActorOf(0);
    const int b = people.ActorOf(1);
    const int c = people.ActorOf(2);
    // Finds the button for an actor in the viewer's panel, or null if there is none, hence the
    // ASSERT on both results before use.
    auto buttonFor = [&](size_t viewer, int actor) {
        ConnectedPlayerButton* found = nullptr;
        people.Run(viewer, [&] {
            for (const auto& button : people.Panel(viewer).allPlayerButtons) {
                if (button->player && button->player->actorNumber == actor) {
                    found = button.Get();
                }
            }
        });
        return found;
    };
    ConnectedPlayerButton* bOnA = buttonFor(0, b);
    ConnectedPlayerButton* cOnB = buttonFor(1, c);
    ASSERT_TRUE(bOnA && cOnB);
    people.Run(0, [&] { EXPECT_TRUE(bOnA->leadButton->ActiveSelf()) << "owner and master"; });
    people.Run(1, [&] { EXPECT_FALSE(cOnB->leadButton->ActiveSelf()) << "neither owner nor master"; });

    people.Run(0, [&] { bOnA->OnClickLeadButton(); });
    people.StepFrames(3);
    EXPECT_EQ(people.LeaderOf(1), a);
    // The same button toggles: the first click made B follow A, and since B now follows A the
    // second one orders B to stop.
    people.Run(0, [&] { bOnA->OnClickLeadButton(); });
    people.StepFrames(3);
    EXPECT_EQ(people.LeaderOf(1), FollowModeController::kNoLeader) << "B followed A: the order stops it";

    // A non-master's lead action sends nothing.
    people.Run(1, [&] { cOnB->OnClickLeadButton(); });
    people.StepFrames(3);
    EXPECT_EQ(people.LeaderOf(2), FollowModeController::kNoLeader);

    platform::testing::LogCapture log;
    auto raise = [&](size_t sender, uint8_t code, const Value& content) {
        people.Run(sender, [&] { RelayClient::Current().RaiseEvent(code, content); });
        people.StepFrames(3);
    };
    // Event 151 carries two numbers, the follower and then the leader. This one is well formed but
    // sent by B, who is not the master; the next three come from the master with strings, one
    // number and three numbers.
    raise(1, 151, Value::array({c, b}));
    raise(0, 151, Value::array({std::to_string(c), std::to_string(a)}));
    raise(0, 151, Value::array({c}));
    raise(0, 151, Value::array({c, a, 7}));
    EXPECT_EQ(people.LeaderOf(2), FollowModeController::kNoLeader);
    // B's event reaches the two others, A and C, and each logs it once, which makes 2. The
    // master's malformed orders do not count here, as their lines name A as the sender.
    EXPECT_EQ(log.Count(kMultiplayer + "Ignoring follow order 151 from " + std::to_string(b) +
                        ": not the master client's, or not its actor numbers"),
              2)
        << "on A and on C";
    // The well-formed counterpart: it takes effect on B, which shows that the orders above failed
    // for their sender or content and not because events go nowhere. C receives it too but is not
    // the one named.
    raise(0, 151, Value::array({b, a}));
    EXPECT_EQ(people.LeaderOf(2), FollowModeController::kNoLeader) << "the order names B";
    EXPECT_EQ(people.LeaderOf(1), a);
    // Event 152 carries only the follower's number. B refuses it from itself as sender, and the
    // identical content from the master ends the following.
    raise(1, 152, Value::array({b}));
    EXPECT_EQ(people.LeaderOf(1), a) << "a stop order from a non-master";
    raise(0, 152, Value::array({b}));
    EXPECT_EQ(people.LeaderOf(1), FollowModeController::kNoLeader);

    // A "LeaderId" of another type changes no label.
    AvatarUiController* bOnC = people.LabelOf(2, 1);
    // The actor number is published as text, so C must log and ignore it, not convert it; the
    // label stays at "Follow".
    SetOwnProperty(people, 1, {{"LeaderId", std::to_string(a)}});
    people.Run(2, [&] { EXPECT_EQ(TextOf(bOnC->m_FollowButtonText), "Follow"); });
    EXPECT_TRUE(
        log.ContainsPrefix(kMultiplayer + "Ignoring player property LeaderId = \"" + std::to_string(a)));
}

// The owner who comes back after a dropped connection gets the master role back from whoever took
// it over, so the lead action shows again for the owner and for nobody else.
TEST(FollowModeTest, TheLeadActionIsShownOnlyToTheOwnerWhileMaster) {
    PeopleInRoom people(2);
    // With two people in the room only one button has a player, so the loop can keep whichever it
    // finds.
    auto onlyButton = [&](size_t viewer) {
        ConnectedPlayerButton* found = nullptr;
        people.Run(viewer, [&] {
            for (const auto& button : people.Panel(viewer).allPlayerButtons) {
                if (button->player) {
                    found = button.Get();
                }
            }
        });
        return found;
    };
    ASSERT_TRUE(people.LoseRelayConnection(0));
    people.StepFrames(3);
    people.Run(1, [&] { EXPECT_TRUE(RelayClient::Current().IsMasterClient()) << "B took over meanwhile"; });
    // Waits up to five seconds for A to be back in the room, then advances half a second more
    // before the roles are read.
    ASSERT_TRUE(people.StepUntil([&] { return people.RelayRoomName(0) == "DEVROOM"; }, 5.0));
    people.Advance(0.5);
    ConnectedPlayerButton* bOnA = onlyButton(0);
    ConnectedPlayerButton* aOnB = onlyButton(1);
    ASSERT_TRUE(bOnA && aOnB);
    people.Run(0, [&] {
        // Being owner and being master are checked separately, because while A was away the master
        // role moved to B.
        EXPECT_TRUE(Seam<MultiplayerControllerView>::Get().IsRoomOwner());
        EXPECT_TRUE(RelayClient::Current().IsMasterClient());
        EXPECT_TRUE(bOnA->leadButton->ActiveSelf());
    });
    people.Run(1, [&] {
        EXPECT_FALSE(RelayClient::Current().IsMasterClient());
        EXPECT_FALSE(aOnB->leadButton->ActiveSelf());
    });
}

TEST(FollowModeTest, TheLabelsColliderSitsAtTheChestOnceTheAvatarHasLoaded) {
    PeopleInRoom people(2);
    AvatarUiController* aOnB = people.LabelOf(1, 0);
    ASSERT_NE(aOnB, nullptr);
    people.Run(1, [&] {
        // The joint is searched below the avatar that B sees for A, and must exist before the
        // collider's parent can be compared with it.
        platform::Entity* chest = aOnB->m_Avatar->entity()->FindChild(AvatarUiController::kChestJointPath);
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(aOnB->m_Collider->entity()->Parent(), chest);
        // A zero local position puts the collider exactly on the joint, so it moves along with the
        // chest. The Avatar layer checked next is the one that physics still hits while following.
        EXPECT_EQ(aOnB->m_Collider->entity()->LocalPosition(), glm::vec3(0.0f));
        EXPECT_EQ(aOnB->m_Collider->entity()->Layer(), platform::LayerMask::NameToLayer("Avatar"));
    });
}

}  // namespace
}  // namespace tessel
