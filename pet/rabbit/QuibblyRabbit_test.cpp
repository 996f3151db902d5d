/*
 * Simulates several devices in one shared room and checks what each of them shows of a rabbit
 * while its owner, person 0, changes it. A test runs a step on one person's device, advances the
 * room so that calls and timers take effect, then reads the copies found by view id. Snapshots of
 * look, hat and carried item let copies be compared as a whole. The waits are part of the checks:
 * they fall just before or after a birth, timeout or removal is due. The last test uses a single
 * phone with no shared room around it.
 */
#include "pet/rabbit/QuibblyRabbit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "app/rig/CameraController.h"
#include "pet/entry/EventTypes.h"
#include "pet/entry/MurmelhopTesselController.h"
#include "pet/entry/PlayerData.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/entry/SPQuibblyPlayer.h"
#include "pet/objects/DressupStand.h"
#include "pet/objects/RabbitHoleController.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/testing/RabbitRoom.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/relay/NetworkView.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

using pettesting::RabbitRoom;
using platform::relay::CallTarget;
using platform::relay::NetworkView;

// What a device shows of a rabbit: its renderers, skin, blend shapes, hat and carried objects.
struct Shown {
    bool visible = false;
    std::string skin;
    std::vector<float> weights;
    int hats = 0;
    std::string hat;
    int32_t seed = 0;
    // Goes back to -1 when a temporary look ends.
    int32_t tempSeed = 0;
    bool carrying = false;

    // Compares field by field, so one EXPECT_EQ covers the whole appearance, and a field added
    // later joins the comparison by itself.
    bool operator==(const Shown&) const = default;
};

// The rabbit must have a skinned renderer, a hat attachment point and a mouth object, as they are
// read without a check. A renderer without a material gives an empty skin name.
Shown ShownBy(QuibblyRabbit& rabbit) {
    Shown shown;
    auto* skin = rabbit.entity()->GetComponentInChildren<platform::SkinnedMeshRenderer>(true);
    shown.visible = skin->Enabled();
    shown.skin = skin->SharedMaterial() ? skin->SharedMaterial()->name : "";
    for (int i = 0; i < skin->BlendShapeCount(); ++i) {
        shown.weights.push_back(skin->GetBlendShapeWeight(i));
    }
    // The attached hats and the worn id are read separately because they can differ: an id without
    // a template is still recorded as worn while nothing hangs on the head.
    shown.hats = rabbit.HatAttachmentPoint->ChildCount();
    shown.hat = rabbit.HatBeingWorn();
    shown.seed = rabbit.randomSeed;
    shown.tempSeed = rabbit.tempAppearanceSeed;
    shown.carrying = rabbit.inMouthObject->ActiveSelf();
    return shown;
}

std::string SkinName(const RabbitAppearance& look) {
    // Relies on the test materials being named by id: MaterialID 3 gives "Skin3".
    return "Skin" + std::to_string(look.MaterialID);
}

class QuibblyRabbitRoom : public ::testing::Test {
protected:
    // By default there is one owner and two peers, so a test can tell the owner's device from more
    // than one onlooker.
    explicit QuibblyRabbitRoom(int people = 3) : room(people) {}

    // The owner's rabbit, born and seen by everyone.
    QuibblyRabbit* BornRabbit() {
        QuibblyRabbit* rabbit = room.MakeRabbit(0);
        // Birth takes about 2.5 s, so after 3 s the rabbit is visible and its birth has been
        // announced.
        room.Advance(3.0);
        return rabbit;
    }
    int ViewIdOf(QuibblyRabbit* rabbit) { return rabbit->View()->ViewId(); }
    void OnOwner(const std::function<void()>& step) { room.Person(0).Run(step); }
    void Trigger(size_t person, int32_t code, void* source) {
        // The event is raised inside that person's Run, so it concerns that device; the payload
        // lives only as long as this call.
        room.Person(person).Run([&] {
            KFEventData payload(code, source);
            Kettleforge::Events::KFEventManager::TriggerEvent(payload);
        });
    }

    // Declared before the room so that it is built first and destroyed last, and also captures
    // what the room logs while being set up and torn down.
    platform::testing::LogCapture log;
    RabbitRoom room;
};

TEST_F(QuibblyRabbitRoom, IsBornHiddenOutOfAHoleThenShownWithTheSavedHatEverywhere) {
    int born = 0;
    double bornAt = 0.0;
    double madeAt = 0.0;
    OnOwner([&] {
        // Saved before the rabbit is made, since the newborn is expected to come out already
        // wearing it.
        room.Facade(0)->SaveHatChoice(RabbitRoom::kCrown);
        QuibblyRabbit::OnRabbitIsBorn->Add([&] {
            ++born;
            bornAt = platform::Time::Now();
        });
        madeAt = platform::Time::Now();
    });
    QuibblyRabbit* rabbit = room.MakeRabbit(0);
    ASSERT_NE(rabbit, nullptr);
    const int viewId = ViewIdOf(rabbit);
    // A few frames let the peers receive their copies, yet are too short for the rabbit to become
    // visible.
    room.Frames(3);

    platform::Entity* camera = nullptr;
    OnOwner([&] { camera = CameraController::MainCameraObj(); });
    ASSERT_NE(camera, nullptr);
    glm::vec3 toCamera = camera->Position() - RabbitRoom::kSpawn;
    // Dropping the height keeps the hole level with the spawn point. A camera 3 along z and 1.6 up
    // gives the direction (0, 0, 1), so the hole belongs 0.15 along z from the spawn point.
    toCamera.y = 0.0f;
    const glm::vec3 expectedHole = RabbitRoom::kSpawn + 0.15f * glm::normalize(toCamera);
    for (size_t person = 0; person < 3; ++person) {
        SCOPED_TRACE(person);
        QuibblyRabbit* copy = room.RabbitOn(person, viewId);
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(ShownBy(*copy).visible);
        EXPECT_EQ(room.HolesOn(person), 1);
        room.Person(person).Run([&] {
            auto holes = platform::FindAll<RabbitHoleController>(true);
            // A failed ASSERT leaves only this lambda, which is enough to keep front() from being
            // called on an empty list.
            ASSERT_EQ(holes.size(), 1u);
            EXPECT_LT(glm::length(holes.front()->entity()->Position() - expectedHole), 1e-3f);
        });
    }
    EXPECT_EQ(born, 0);

    // After one second the rabbit and its hat are in view, but the birth is not announced until
    // about 2.5 s; the further 1.6 s below carries the clock past that moment.
    room.Advance(1.0);
    for (size_t person = 0; person < 3; ++person) {
        SCOPED_TRACE(person);
        Shown shown = ShownBy(*room.RabbitOn(person, viewId));
        EXPECT_TRUE(shown.visible);
        EXPECT_EQ(shown.hat, RabbitRoom::kCrown);
        EXPECT_EQ(shown.hats, 1);
    }
    room.Advance(1.6);
    EXPECT_EQ(born, 1);
    EXPECT_NEAR(bornAt - madeAt, 2.5, 0.1);
    EXPECT_TRUE(std::isfinite(rabbit->timeOfLastPlayerInteraction));
}

TEST_F(QuibblyRabbitRoom, EveryDeviceShowsTheOwnersSavedLookAndOnlyTheOwnerSteers) {
    QuibblyRabbit* rabbit = BornRabbit();
    int32_t saved = 0;
    OnOwner([&] { saved = room.Facade(0)->RandomAppearanceSeed(); });
    // A seed yields the same look each time, so the expected skin and weights can be computed here
    // instead of being read from a device.
    const RabbitAppearance look = RabbitAppearance::RandomAppearance(saved);
    const Shown owners = ShownBy(*rabbit);
    EXPECT_EQ(owners.seed, saved);
    EXPECT_EQ(owners.skin, SkinName(look));
    EXPECT_EQ(owners.weights,
              std::vector<float>(look.BlendShapeWeights.begin(), look.BlendShapeWeights.end()));
    EXPECT_TRUE(rabbit->authorityProperlySet);
    for (size_t person = 1; person < 3; ++person) {
        SCOPED_TRACE(person);
        QuibblyRabbit* copy = room.RabbitOn(person, ViewIdOf(rabbit));
        // Compares the whole snapshot, so a peer that had picked its own look would fail on seed,
        // skin or weights.
        EXPECT_EQ(ShownBy(*copy), owners);
        EXPECT_FALSE(copy->authorityProperlySet);
        // A copy follows its owner: its own steering is off and its body is kinematic, so forces
        // on the peer's device do not push it away.
        EXPECT_FALSE(copy->GetComponent<FerroweAnimations::AnimalAIControl>()->Enabled());
        EXPECT_TRUE(copy->GetComponent<platform::Rigidbody>()->IsKinematic());
        EXPECT_EQ(room.HolesOn(person), 1) << "a peer's copy makes no hole of its own";
    }
}

TEST_F(QuibblyRabbitRoom, ALateJoinerEndsWithTheOwnersLookAfterEveryBufferedCall) {
    QuibblyRabbit* rabbit = BornRabbit();
    // These calls overlap on purpose, and the last of each kind must win: appearance 1234 then 77,
    // temporary look 99 then 4321, crown then none, and pickup, drop, pickup, which leaves the
    // item in the mouth.
    OnOwner([&] {
        rabbit->ApplyAppearance(1234);
        rabbit->ChangeHats(RabbitRoom::kCrown);
        rabbit->ApplyTempAppearance(99);
        rabbit->PickupFetchObjectSPorMP();
        rabbit->DropFetchObjectSPorMP();
        rabbit->PickupFetchObjectSPorMP();
        rabbit->ChangeHats(Hat::NONE_ID);
        rabbit->ApplyTempAppearance(4321);
        rabbit->ApplyAppearance(77);
    });
    room.Frames(3);
    const Shown owners = ShownBy(*rabbit);
    EXPECT_EQ(owners.seed, 77);
    EXPECT_EQ(owners.tempSeed, 4321);
    EXPECT_EQ(owners.hat, Hat::NONE_ID);
    EXPECT_TRUE(owners.carrying);

    const size_t late = room.Join();
    room.Frames(5);
    QuibblyRabbit* copy = room.RabbitOn(late, ViewIdOf(rabbit));
    ASSERT_NE(copy, nullptr);
    // The snapshot includes visibility, so the new copy gets time to appear. The wait also stays
    // far below the 30 s after which the temporary look would end and change the result.
    room.Advance(1.2);
    EXPECT_EQ(ShownBy(*copy), ShownBy(*rabbit));
    // A peer present from the start received the calls live, so this shows that live and buffered
    // delivery end in the same state.
    EXPECT_EQ(ShownBy(*room.RabbitOn(1, ViewIdOf(rabbit))), ShownBy(*rabbit));
}

TEST_F(QuibblyRabbitRoom, CallsFromAnyoneButTheOwnerAreDroppedAlsoForLateJoiners) {
    QuibblyRabbit* rabbit = BornRabbit();
    const int viewId = ViewIdOf(rabbit);
    QuibblyRabbit* spoofersCopy = room.RabbitOn(1, viewId);
    room.Person(1).Run([&] {
        // Calls go out by name through the peer's own view, bypassing ChangeHats and the other
        // public methods. AllBuffered addresses those present and also anyone who joins later.
        spoofersCopy->View()->Call("PutHatOn", CallTarget::AllBuffered, std::string(RabbitRoom::kCrown));
        spoofersCopy->View()->Call("ChangeAppearance", CallTarget::AllBuffered, 5);
        spoofersCopy->View()->Call("PickupFetchObject", CallTarget::AllBuffered);
    });
    room.Frames(3);
    const size_t late = room.Join();
    room.Advance(1.2);
    // Person 1 is included because the sender's own copy has to refuse the calls as well.
    for (size_t person : {size_t(0), size_t(1), size_t(2), late}) {
        SCOPED_TRACE(person);
        Shown shown = ShownBy(*room.RabbitOn(person, viewId));
        EXPECT_EQ(shown.hat, Hat::NONE_ID);
        // The owner's real seed is not fixed in this test, so it only checks that the sent one was
        // not taken over.
        EXPECT_NE(shown.seed, 5);
        EXPECT_FALSE(shown.carrying);
    }
    EXPECT_TRUE(log.ContainsPrefix("Dropped \"PutHatOn\" for the rabbit"));
}

TEST_F(QuibblyRabbitRoom, PutHatOnWearsOnlyCatalogueHatsWithATemplate) {
    QuibblyRabbit* rabbit = BornRabbit();
    // Holds the id asked for, the number of hats then attached, the name then reported, and
    // whether a warning is logged.
    struct Case {
        std::string hat;
        int worn;
        std::string name;
        bool warned;
    };
    // The cases run in order on the same rabbit. The crown comes before "none" and again before
    // the hat without a template, so a count of 0 there also proves that the previous hat was
    // taken off. The unknown id stays recorded as worn, while the reported name falls back to
    // Hat::NONE_ID.
    const Case cases[] = {
        {RabbitRoom::kCrown, 1, RabbitRoom::kCrown, false},
        {Hat::NONE_ID, 0, "None", false},
        {RabbitRoom::kCrown, 1, RabbitRoom::kCrown, false},
        {RabbitRoom::kHatWithoutTemplate, 0, RabbitRoom::kHatWithoutTemplate, true},
        {"not-in-the-catalogue", 0, Hat::NONE_ID, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hat);
        // Cleared for each case, or the warning from the fourth would still be found when a later
        // one is checked.
        log.Clear();
        OnOwner([&] { rabbit->ChangeHats(c.hat); });
        room.Frames(3);
        for (size_t person = 0; person < 3; ++person) {
            QuibblyRabbit* copy = room.RabbitOn(person, ViewIdOf(rabbit));
            EXPECT_EQ(copy->HatAttachmentPoint->ChildCount(), c.worn);
            EXPECT_EQ(copy->HatBeingWorn(), c.hat);
            EXPECT_EQ(copy->HatBeingWornName(), c.name);
        }
        EXPECT_EQ(log.ContainsPrefix("The rabbit's wardrobe has no hat"), c.warned);
    }
}

TEST_F(QuibblyRabbitRoom, CycleHatStepsThroughTheCatalogueForEveryone) {
    QuibblyRabbit* rabbit = BornRabbit();
    std::vector<std::string> worn;
    // All four steps happen in one Run with no frame between them, so CycleHat has to return the
    // new id at once rather than after the call has gone round.
    OnOwner([&] {
        for (int i = 0; i < 4; ++i) {
            worn.push_back(rabbit->CycleHat(1));
        }
    });
    // Starting from no hat, three steps go round the whole catalogue and the fourth lands on the
    // crown again.
    EXPECT_EQ(worn, (std::vector<std::string>{RabbitRoom::kCrown, RabbitRoom::kHatWithoutTemplate,
                                              Hat::NONE_ID, RabbitRoom::kCrown}));
    room.Frames(3);
    EXPECT_EQ(room.RabbitOn(2, ViewIdOf(rabbit))->HatBeingWorn(), RabbitRoom::kCrown);
}

TEST_F(QuibblyRabbitRoom, TwoTemporaryLooksEndThirtySecondsAfterTheSecond) {
    QuibblyRabbit* rabbit = BornRabbit();
    std::vector<float> ringTimes;
    OnOwner([&] {
        QuibblyRabbit::OnTempAppearanceChanged->Add([&](float seconds) { ringTimes.push_back(seconds); });
        rabbit->ApplyTempAppearance(5);
    });
    // The first look would end at 30 s and the second starts at 20 s. The check at 49 s must still
    // find seed 6, which fails if the first timeout survived; at 50.5 s the second has run out and
    // both devices are back at -1.
    room.Advance(20.0);
    OnOwner([&] { rabbit->ApplyTempAppearance(6); });
    room.Advance(29.0);
    QuibblyRabbit* peer = room.RabbitOn(1, ViewIdOf(rabbit));
    EXPECT_EQ(rabbit->tempAppearanceSeed, 6);
    EXPECT_EQ(peer->tempAppearanceSeed, 6);
    EXPECT_EQ(ShownBy(*peer).skin, SkinName(RabbitAppearance::TemporaryRandomAppearance(6)));
    room.Advance(1.5);
    EXPECT_EQ(rabbit->tempAppearanceSeed, -1);
    EXPECT_EQ(peer->tempAppearanceSeed, -1);
    // When the temporary look ends, the skin is again the one derived from the lasting seed.
    EXPECT_EQ(ShownBy(*peer).skin, SkinName(RabbitAppearance::RandomAppearance(rabbit->randomSeed)));
    // Here -1 means that no timeout is pending.
    EXPECT_EQ(rabbit->appearanceTimeoutId, -1);
    EXPECT_EQ(ringTimes, (std::vector<float>{30.0f, 30.0f})) << "only the owner's device starts the ring";
}

TEST_F(QuibblyRabbitRoom, TheSkinChangeEffectShowsOnEveryDeviceAndGoesAway) {
    QuibblyRabbit* rabbit = BornRabbit();
    auto effectsOn = [&](size_t person) {
        int count = 0;
        room.Person(person).Run([&] {
            for (platform::ParticleSystem* effect : platform::FindAll<platform::ParticleSystem>()) {
                // Adds 1 for an effect that is staying and 0 for one already marked for
                // destruction, which a search can still find until it is really removed.
                count += !effect->entity()->IsDestroyPending();
            }
        });
        return count;
    };
    OnOwner([&] { rabbit->TriggerTempAppearanceChange(); });
    // Two frames bring the call to the peers while the effect is still playing.
    room.Frames(2);
    for (size_t person = 0; person < 3; ++person) {
        EXPECT_EQ(effectsOn(person), 1) << person;
    }
    room.Advance(1.2);  // the sparkles play for 1 s
    for (size_t person = 0; person < 3; ++person) {
        EXPECT_EQ(effectsOn(person), 0) << person;
    }
}

TEST_F(QuibblyRabbitRoom, APreviewCancelsThePendingEndOfATemporaryLook) {
    QuibblyRabbit* rabbit = BornRabbit();
    OnOwner([&] {
        rabbit->ApplyTempAppearance(5);
        rabbit->TryNewRandomSeed(321);
    });
    // One second more than a temporary look lasts, so an uncancelled timeout would have reset the
    // seed to -1 by now.
    room.Advance(31.0);
    EXPECT_EQ(rabbit->tempAppearanceSeed, 5) << "the timeout was cancelled, so no reset arrived";
    EXPECT_EQ(rabbit->randomSeed, 321);
    // The skin follows the previewed seed although the temporary seed is still 5, so that leftover
    // value does not decide what is shown.
    EXPECT_EQ(ShownBy(*room.RabbitOn(1, ViewIdOf(rabbit))).skin,
              SkinName(RabbitAppearance::RandomAppearance(321)));
}

// A dress-up cancel and where it comes from: only a real cancel of an open session puts back the
// look from before the session. The rabbit is made by the room glue, as when the experience starts.
struct CancelCase {
    const char* name;
    bool sessionOpen;
    // Tells how the cancel comes about: by destroying the glue object, by an event with the living
    // glue as its source, or by an event with no source.
    enum class From { GlueBeingDestroyed, GlueAlive, DressupPanel } from;
    bool restores;
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// raw bytes.
void PrintTo(const CancelCase& c, std::ostream* out) {
    *out << c.name;
}

class DressupCancel : public QuibblyRabbitRoom, public ::testing::WithParamInterface<CancelCase> {
protected:
    // One owner and one peer are enough to see whether a restored look also reaches another
    // device.
    DressupCancel() : QuibblyRabbitRoom(2) {}
};

TEST_P(DressupCancel, OnlyAnOpenSessionsOwnCancelPutsTheLookBack) {
    const CancelCase& c = GetParam();
    MurmelhopTesselController* glue = nullptr;
    OnOwner([&] {
        glue = platform::Entity::Create("Glue")->AddComponent<MurmelhopTesselController>();
        // Set in the same step that creates the glue, before the room advances, so the rabbit
        // comes out at the expected place.
        glue->spawnLocation = RabbitRoom::kSpawn;
    });
    room.Advance(3.0);
    ASSERT_TRUE(glue->rabbitCreated);
    QuibblyRabbit* rabbit = glue->rabbitCreated->GetComponent<QuibblyRabbit>();
    const int32_t saved = rabbit->randomSeed;
    ASSERT_NE(saved, -1);

    DressupStand* stand = nullptr;
    OnOwner([&] {
        platform::Entity* standObject = platform::Entity::Create("Stand");
        // A stand that wakes starts its session; without one it stays asleep.
        standObject->SetActive(c.sessionOpen);
        standObject->AddComponent<NetworkView>();
        stand = standObject->AddComponent<DressupStand>();
        platform::Entity* spot = platform::Entity::Create("Spot", standObject);
        spot->SetPosition({1.0f, 0.0f, 2.0f});
        // Filled in before the started event is raised, so the session has a place for the rabbit
        // when it begins.
        stand->rabbitSpot = spot;
    });
    if (c.sessionOpen) {
        Trigger(0, EventTypes::EVT_DRESSUP_STARTED, stand);
        room.Frames(2);
        ASSERT_TRUE(rabbit->IsDressingUp);
    }
    OnOwner([&] {
        // The look is changed in all four cases, also without a session. What is left at the end
        // then tells whether it was restored: the saved seed without a hat, or 2024 with the
        // crown.
        rabbit->TryNewRandomSeed(2024);
        rabbit->ChangeHats(RabbitRoom::kCrown);
    });
    room.Frames(2);

    switch (c.from) {
        case CancelCase::From::GlueBeingDestroyed:
            // No event is triggered by the test itself here; whatever the glue does while being
            // destroyed must not count as a cancel.
            OnOwner([&] { platform::Destroy(glue->entity()); });
            break;
        case CancelCase::From::GlueAlive:
            Trigger(0, EventTypes::EVT_DRESSUP_CANCELED, glue);
            break;
        case CancelCase::From::DressupPanel:
            Trigger(0, EventTypes::EVT_DRESSUP_CANCELED, nullptr);
            break;
    }
    room.Advance(1.0);
    const int32_t seed = c.restores ? saved : 2024;
    const std::string hat = c.restores ? std::string(Hat::NONE_ID) : RabbitRoom::kCrown;
    for (size_t person = 0; person < 2; ++person) {
        SCOPED_TRACE(person);
        QuibblyRabbit* shown = room.RabbitOn(person, ViewIdOf(rabbit));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->randomSeed, seed);
        EXPECT_EQ(shown->HatBeingWorn(), hat);
    }
    // An open session that restores gives false and one that does not gives true; without a
    // session the flag was never set and stays false.
    EXPECT_EQ(rabbit->IsDressingUp, c.sessionOpen && !c.restores) << "only the restoring cancel ends it";
    if (c.restores) {
        EXPECT_TRUE(rabbit->GetComponent<FerroweAnimations::AnimalAIControl>()->Enabled());
    }
}

// The lambda turns each case name into part of the test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    FromEachSource, DressupCancel,
    ::testing::Values(CancelCase{"GlueBeingDestroyed", true, CancelCase::From::GlueBeingDestroyed, false},
                      CancelCase{"GlueAlive", true, CancelCase::From::GlueAlive, false},
                      CancelCase{"OpenSession", true, CancelCase::From::DressupPanel, true},
                      CancelCase{"NoSession", false, CancelCase::From::DressupPanel, false}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

TEST_F(QuibblyRabbitRoom, ADressUpStartOnAPeerOnlyStopsItsCopiesSteering) {
    QuibblyRabbit* rabbit = BornRabbit();
    // Raised on person 1's device alone. The owner's rabbit must keep its steering, and neither
    // the owner's rabbit nor the peer's copy may count as dressing up.
    Trigger(1, EventTypes::EVT_DRESSUP_STARTED, nullptr);
    room.Frames(2);
    EXPECT_FALSE(room.RabbitOn(1, ViewIdOf(rabbit))->IsDressingUp);
    EXPECT_FALSE(rabbit->IsDressingUp);
    EXPECT_TRUE(rabbit->GetComponent<FerroweAnimations::AnimalAIControl>()->Enabled());
}

TEST_F(QuibblyRabbitRoom, GoodbyeLeavesThroughAHoleAndRemovesTheRabbitEverywhere) {
    QuibblyRabbit* rabbit = BornRabbit();
    const int viewId = ViewIdOf(rabbit);
    room.Advance(6.0);  // the birth's hole has gone
    ASSERT_EQ(room.HolesOn(1), 0);
    int goodbyes = 0;
    OnOwner([&] {
        QuibblyRabbit::OnRabbitGoingGoodbye->Add([&] { ++goodbyes; });
        rabbit->Goodbye();
    });
    // Checked without advancing the room, so both the event and the flag must be set by the time
    // Goodbye returns.
    EXPECT_EQ(goodbyes, 1);
    EXPECT_TRUE(rabbit->GoingByeBye);
    // From the farewell on, the hole is there at 2.2 s, the peer's copy still exists at 4.2 s, and
    // at 5.7 s the rabbit is gone from each device.
    room.Advance(2.2);
    EXPECT_EQ(room.HolesOn(0), 1);
    EXPECT_EQ(room.HolesOn(2), 1);
    room.Advance(2.0);
    ASSERT_NE(room.RabbitOn(1, viewId), nullptr);
    room.Advance(1.5);
    for (size_t person = 0; person < 3; ++person) {
        SCOPED_TRACE(person);
        EXPECT_EQ(room.RabbitOn(person, viewId), nullptr);
    }
}

TEST_F(QuibblyRabbitRoom, ResettingRabbitsGivesTheSavedPlayerANewLookThatEveryoneSees) {
    QuibblyRabbit* rabbit = BornRabbit();
    const int32_t before = rabbit->randomSeed;
    OnOwner([&] { room.Facade(0)->ResetRabbits(); });
    room.Frames(3);
    int32_t saved = 0;
    // Read afresh after the reset, because the new seed is chosen there and must match both the
    // saved player and the rabbits on show.
    OnOwner([&] { saved = room.Facade(0)->RandomAppearanceSeed(); });
    EXPECT_NE(saved, before);
    EXPECT_EQ(rabbit->randomSeed, saved);
    EXPECT_EQ(room.RabbitOn(1, ViewIdOf(rabbit))->randomSeed, saved);
}

TEST_F(QuibblyRabbitRoom, TheFacadeFindsOnlyThisDevicesRabbitsAndPreviewsOrSavesASeed) {
    QuibblyRabbit* mine = room.MakeRabbit(0);
    // Person 0's device now holds two rabbits, its own and a copy of person 1's, so the search has
    // something to leave out.
    QuibblyRabbit* theirs = room.MakeRabbit(1);
    room.Advance(1.5);
    std::vector<QuibblyRabbit*> local;
    OnOwner([&] { local = room.Facade(0)->GetLocalRabbits(); });
    EXPECT_EQ(local, std::vector<QuibblyRabbit*>{mine});

    // With false the seed is only shown, and with true it is also stored; both reach the peers.
    OnOwner([&] { room.Facade(0)->SetRandomAppearanceSeed(555, false); });
    room.Frames(3);
    EXPECT_EQ(mine->randomSeed, 555);
    EXPECT_EQ(room.RabbitOn(1, ViewIdOf(mine))->randomSeed, 555);
    // Looks at the other person's rabbit on the same device, to show that the preview changed only
    // the local one.
    EXPECT_NE(room.RabbitOn(0, ViewIdOf(theirs))->randomSeed, 555);
    int32_t saved = 0;
    OnOwner([&] { saved = room.Facade(0)->RandomAppearanceSeed(); });
    EXPECT_NE(saved, 555) << "a preview is not stored";

    OnOwner([&] {
        room.Facade(0)->SetRandomAppearanceSeed(888, true);
        saved = room.Facade(0)->RandomAppearanceSeed();
    });
    room.Frames(3);
    EXPECT_EQ(saved, 888);
    EXPECT_EQ(room.RabbitOn(2, ViewIdOf(mine))->randomSeed, 888);
}

// The phone's host makes plain local objects: nothing else would give the rabbit its movement parts.
TEST(QuibblyRabbitPhone, ThePhoneHostsRabbitHasAuthorityAtOnceAndIsBornOutOfALocalHole) {
    // No people join, but the room still supplies the simulation and the rabbit and hole templates
    // used below.
    RabbitRoom room(0);
    // Registered under the name given to the facade later on, so it has to be known before the
    // facade becomes active.
    platform::TemplateRegistry::Register("PetTest/PhoneHost", [] {
        platform::Entity* object = platform::Entity::Create("PhoneHost");
        object->AddComponent<SPQuibblyPlayer>()->SpawnableObjects = {
            {ObjectType::Rabbit, RabbitRoom::kRabbitTemplate}, {ObjectType::Hole, RabbitRoom::kHoleTemplate}};
        return object;
    });
    platform::Device& phone = room.sim.AddDevice();
    QuibblyRabbit* rabbit = nullptr;
    phone.Run([&] {
        platform::Entity* object = platform::Entity::Create("PlayerFacade");
        // Kept inactive until its prefab name is set; activating it afterwards lets it start with
        // the phone's host instead of an unset name.
        object->SetActive(false);
        auto* facade = object->AddComponent<PlayerFacade>();
        facade->SinglePlayerPrefab = "PetTest/PhoneHost";
        object->SetActive(true);
        rabbit = facade->LocalPlayer()->MakeRabbit({0.0f, 0.0f, 1.0f})->GetComponent<QuibblyRabbit>();
        // Still in the same Run as the creation, so neither authority nor the hole may depend on a
        // later frame or an answer from a network.
        EXPECT_TRUE(rabbit->authorityProperlySet);
        EXPECT_EQ(platform::FindAll<RabbitHoleController>().size(), 1u);
    });
    phone.Advance(1.2);
    EXPECT_TRUE(ShownBy(*rabbit).visible);
    EXPECT_EQ(ShownBy(*rabbit).skin, SkinName(RabbitAppearance::RandomAppearance(rabbit->randomSeed)));
}

}  // namespace
}  // namespace tessel
