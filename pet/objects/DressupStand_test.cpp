/*
 * Plays whole dress-up sessions with two simulated people in one room, from the button press to
 * the stand's removal. A test presses the button, lets some frames pass so that changes reach the
 * other device, calls the panel's handlers as its buttons would, and then compares the saved data,
 * the other person's copy of the rabbit, the sounds and the usage events. Whatever looks up
 * objects or uses the event bus goes through On, because both belong to the device that is current
 * at that moment.
 */
#include "pet/objects/DressupStand.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "pet/entry/EventTypes.h"
#include "pet/entry/IPlayerController.h"
#include "pet/entry/PlayerData.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/entry/SinglePlayerHost.h"
#include "pet/objects/DressupUIController.h"
#include "pet/objects/LaunchDressupButton.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/RabbitAppearance.h"
#include "pet/testing/RabbitRoom.h"
#include "platform/analytics/UsageAnalytics.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/relay/NetworkView.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Text.h"
#include "toolkit/audio/AudioClipCategory.h"
#include "toolkit/audio/AudioPlayerTemplates.h"
#include "toolkit/audio/KFAudio.h"
#include "toolkit/audio/SingleAudioClip.h"
#include "toolkit/events/KFEventManager.h"
#include "toolkit/pooling/KFObjectPooler.h"

namespace tessel {
namespace {

using pettesting::RabbitRoom;

// An audio manager on the current device that knows the stand's and the arrows' sounds.
void AddDressupSounds() {
    using namespace Kettleforge::Audio;
    // The two names have to match the ones given to the manager below, which finds its players by
    // them.
    RegisterAudioPlayerTemplates("PetTest/DressupSimplePlayer", "PetTest/DressupCrossPlayer");
    platform::Entity* pooler = platform::Entity::Create("Pooler");
    pooler->SetTag(Kettleforge::Pooling::KFObjectPooler::Tag);
    pooler->AddComponent<Kettleforge::Pooling::KFObjectPooler>();
    platform::Entity* managerObject = platform::Entity::Create("Audio");
    managerObject->SetTag(KFAudio::Tag);
    auto* manager = managerObject->AddComponent<KFAudio>();
    manager->SimpleAudioPlayerPoolTemplate = "PetTest/DressupSimplePlayer";
    manager->CrossFadeAudioPlayerPoolTemplate = "PetTest/DressupCrossPlayer";
    platform::Entity* category = platform::Entity::Create("Interface", managerObject);
    // The category is off while its key and clips are put in, and is switched on only once it is
    // complete.
    category->SetActive(false);
    category->AddComponent<AudioClipCategory>()->CategoryKey = "Interface";
    for (const char* key : {DressupStand::kTransitionSound, DressupUIController::kClickSound}) {
        // The key serves as entity name and clip name alike; SoundsStarted counts by the clip
        // name.
        auto* clip = platform::Entity::Create(key, category)->AddComponent<SingleAudioClip>();
        clip->Clip = std::make_shared<platform::AudioClip>(key, 0.5f);
    }
    category->SetActive(true);
}

// Counts only sources that are playing at this moment, so a sound that has run out no longer adds
// to the number.
int SoundsStarted(const std::string& clipName) {
    int started = 0;
    for (platform::AudioSource* source : platform::FindAll<platform::AudioSource>()) {
        if (source->IsPlaying() && source->clip && source->clip->Name() == clipName) {
            ++started;
        }
    }
    return started;
}

// Two people in the room, each with the interface sounds; the first one's rabbit is born.
class DressupRoom : public ::testing::Test {
protected:
    // Both people get sounds, but only the first gets a rabbit. Tests in which the second person
    // dresses up have to add one themselves.
    DressupRoom() : room(2) {
        for (size_t person = 0; person < 2; ++person) {
            room.Person(person).Run([] { AddDressupSounds(); });
        }
        rabbit = room.BornRabbit(0);
    }

    void On(size_t person, const std::function<void()>& step) { room.Person(person).Run(step); }
    void Trigger(size_t person, int32_t code) {
        On(person, [&] { Kettleforge::Events::KFEventManager::TriggerEvent(KFEventData(code, nullptr)); });
    }
    // Each press comes from a new button, so nothing kept in a button can block a second request.
    // The frames afterwards let the stand appear on both devices.
    void PressDressup(size_t person) {
        On(person,
           [] { platform::Entity::Create("Button")->AddComponent<LaunchDressupButton>()->LaunchDressup(); });
        room.Frames(3);
    }
    std::vector<DressupStand*> StandsOn(size_t person) {
        std::vector<DressupStand*> stands;
        On(person, [&] {
            for (DressupStand* stand : platform::FindAll<DressupStand>(true)) {
                // A stand already marked for destruction counts as gone, even if the search still
                // finds it.
                if (!stand->entity()->IsDestroyPending()) {
                    stands.push_back(stand);
                }
            }
        });
        return stands;
    }
    // Looks at the first stand found, so it suits tests with a single stand. The search has to
    // take in inactive panels, since the other person's panel is switched off.
    DressupUIController* PanelOn(size_t person) {
        std::vector<DressupStand*> stands = StandsOn(person);
        if (stands.empty()) {
            return nullptr;
        }
        DressupUIController* panel = nullptr;
        On(person,
           [&] { panel = stands.front()->entity()->GetComponentInChildren<DressupUIController>(true); });
        return panel;
    }
    int MushroomSoundsOn(size_t person) {
        int count = 0;
        On(person, [&] { count = SoundsStarted(DressupStand::kTransitionSound); });
        return count;
    }
    PlayerData& SavedPlayer() { return *room.Facade(0)->LocalPlayer()->PlayerData(); }
    // Both devices know the rabbit by the same view id, which is how the second person's copy is
    // found.
    QuibblyRabbit* CopyOnPeer() { return room.RabbitOn(1, rabbit->View()->ViewId()); }
    // Tests compare the skin a seed leads to, because many seeds can share one skin.
    static int32_t Skin(int32_t seed) { return RabbitAppearance::RandomAppearance(seed).MaterialID; }
    std::vector<std::string> EventsOn(size_t person) {
        std::vector<std::string> names;
        On(person, [&] {
            for (const auto& event : platform::UsageAnalytics::Current().Events()) {
                names.push_back(event.name);
            }
        });
        return names;
    }

    // Declared before the room, so it is built first and destroyed last and is there for the
    // room's whole life.
    platform::testing::LogCapture log;
    RabbitRoom room;
    QuibblyRabbit* rabbit = nullptr;
};

TEST_F(DressupRoom, TheStandComesForEveryoneWithItsEffectButThePanelOnlyForItsOwner) {
    int started[2] = {0, 0};
    for (size_t person = 0; person < 2; ++person) {
        On(person, [&, person] {
            // The person is captured by value because the listener runs long after the loop
            // variable is gone; the counters are captured by reference so that the test sees them
            // change.
            Kettleforge::Events::KFEventManager::StartListening(
                EventTypes::EVT_DRESSUP_STARTED,
                Kettleforge::Events::KFEventListener([&, person](const KFEventData&) { ++started[person]; }));
        });
    }
    // Something has to be launched first, or the empty launch pad checked further down would prove
    // nothing.
    On(0, [&] { room.Facade(0)->LaunchFood(); });
    room.Frames(2);
    PressDressup(0);

    ASSERT_EQ(StandsOn(0).size(), 1u);
    ASSERT_EQ(StandsOn(1).size(), 1u);
    EXPECT_EQ(started[0], 1);
    EXPECT_EQ(started[1], 0) << "only the controlling device starts the session";
    EXPECT_TRUE(PanelOn(0)->entity()->ActiveSelf());
    // The other person's panel exists, as it comes with the stand, but it has switched itself off.
    EXPECT_FALSE(PanelOn(1)->entity()->ActiveSelf());
    EXPECT_EQ(MushroomSoundsOn(0), 1);
    EXPECT_EQ(MushroomSoundsOn(1), 1);
    On(0, [&] {
        auto* host = dynamic_cast<SinglePlayerHost*>(room.Facade(0)->SinglePlayerInstance.Get());
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->QueuedObject.Get(), nullptr) << "the launch pad is cleared";
    });
    const std::vector<std::string> events = EventsOn(0);
    EXPECT_NE(std::find(events.begin(), events.end(), "Rabbit Dress Up Started"), events.end());
    EXPECT_TRUE(rabbit->IsDressingUp);
}

TEST_F(DressupRoom, ArrowsPreviewForEveryoneAndSavingStoresSeedAndHatAndTakesTheStandAway) {
    const int32_t savedSeed = SavedPlayer().Rabbit().randomSeed;
    PressDressup(0);
    DressupUIController* panel = PanelOn(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->currentRandomSeed, savedSeed);
    EXPECT_EQ(panel->currentHatId, "0");
    On(0, [&] {
        panel->HandleAppearanceChangeRequest(+1);
        panel->HandleAppearanceChangeRequest(+1);
        panel->HandleHatChangeRequest(+1);
    });
    room.Frames(3);
    const int32_t previewed = panel->currentRandomSeed;
    // Two steps forward on a ring of 12 skins: from skin 3 to 5, and from skin 11 round to (11 +
    // 2) % 12 = 1.
    EXPECT_EQ(Skin(previewed), (Skin(savedSeed) + 2) % 12);
    EXPECT_EQ(panel->currentHatId, RabbitRoom::kCrown);
    EXPECT_EQ(panel->HatNameText->GetText(), rabbit->HatBeingWornName());
    EXPECT_EQ(SavedPlayer().Rabbit().randomSeed, savedSeed) << "a preview is never stored";
    ASSERT_NE(CopyOnPeer(), nullptr);
    EXPECT_EQ(CopyOnPeer()->randomSeed, previewed);
    EXPECT_EQ(CopyOnPeer()->HatBeingWorn(), RabbitRoom::kCrown);

    // The button only sends the completed event; the panel stores the choices and the stand
    // removes itself in answer to it.
    On(0, [&] { panel->HandleSaveRequestButtonPressed(); });
    room.Frames(3);
    EXPECT_EQ(SavedPlayer().Rabbit().randomSeed, previewed);
    EXPECT_EQ(SavedPlayer().GetHat(), RabbitRoom::kCrown);
    // Reads the file back to show that the choices were written out and not just held in memory.
    std::ifstream file(SavedPlayer().FilePath());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find(std::to_string(previewed)), std::string::npos) << text.str();
    EXPECT_NE(text.str().find(RabbitRoom::kCrown), std::string::npos) << text.str();
    EXPECT_TRUE(StandsOn(0).empty());
    EXPECT_TRUE(StandsOn(1).empty());
    // Two at once: the sound of the stand's arrival is still playing when the one for its leaving
    // starts.
    EXPECT_EQ(MushroomSoundsOn(1), 2) << "the effect plays again where the stand goes";
    On(0, [&] {
        const auto& events = platform::UsageAnalytics::Current().Events();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().name, "Rabbit Dress Up User Saved Choices");
        ASSERT_TRUE(events.back().parameters);
        // The hat is looked for as the last parameter, so others may stand before it.
        const auto& hat = events.back().parameters->back();
        EXPECT_EQ(hat.first, "HatId");
        EXPECT_EQ(hat.second, platform::AnalyticsValue(std::string(RabbitRoom::kCrown)));
    });
}

TEST_F(DressupRoom, CancellingKeepsTheStoredSeedAndPutsTheLookBack) {
    const int32_t savedSeed = SavedPlayer().Rabbit().randomSeed;
    PressDressup(0);
    DressupUIController* panel = PanelOn(0);
    ASSERT_NE(panel, nullptr);
    On(0, [&] {
        panel->HandleAppearanceChangeRequest(-1);
        panel->HandleHatChangeRequest(-1);
    });
    room.Frames(3);
    EXPECT_EQ(panel->currentHatId, RabbitRoom::kHatWithoutTemplate) << "back from no hat wraps to the last";
    // By now the preview has reached the rabbit, so equal seeds below mean the look was really put
    // back. Neither the panel's nor the stand's own handler does that, so the test also covers
    // whatever else answers the cancelling.
    On(0, [&] { panel->HandleCancelButtonPressed(); });
    room.Frames(3);
    EXPECT_EQ(SavedPlayer().Rabbit().randomSeed, savedSeed);
    EXPECT_EQ(SavedPlayer().GetHat(), "0");
    EXPECT_EQ(rabbit->randomSeed, savedSeed);
    EXPECT_EQ(CopyOnPeer()->randomSeed, savedSeed);
    EXPECT_EQ(CopyOnPeer()->HatBeingWorn(), "0");
    EXPECT_TRUE(StandsOn(1).empty());
}

// The room offers three choices, no hat (\"0\"), the crown and the hat without a template, so
// three steps forward end where they began.
TEST_F(DressupRoom, HatsWrapForwardFromTheLastToNoHat) {
    PressDressup(0);
    DressupUIController* panel = PanelOn(0);
    ASSERT_NE(panel, nullptr);
    On(0, [&] {
        for (int step = 0; step < 3; ++step) {
            panel->HandleHatChangeRequest(+1);
        }
    });
    EXPECT_EQ(panel->currentHatId, "0");
}

TEST_F(DressupRoom, AnUnknownStoredHatStartsTheCycleFromNoHat) {
    On(0, [&] { SavedPlayer().SetHat("retired-hat"); });
    PressDressup(0);
    DressupUIController* panel = PanelOn(0);
    ASSERT_NE(panel, nullptr);
    // Opening the panel takes the stored id as it is; it is only the first step that deals with an
    // unknown one.
    EXPECT_EQ(panel->currentHatId, "retired-hat");
    On(0, [&] {
        // The rabbit does the cycling from the hat it wears, so it has to wear the unknown id as
        // well. That counts as no hat, and one step on from there is the crown.
        rabbit->SetHatBeingWorn("retired-hat");
        panel->HandleHatChangeRequest(+1);
    });
    EXPECT_EQ(panel->currentHatId, RabbitRoom::kCrown);
}

TEST_F(DressupRoom, OnlyOnesOwnStandBlocksASecondRequest) {
    // The second person needs a rabbit, since a stand is only put up at one's own.
    room.BornRabbit(1, {-0.4f, 0.0f, 1.2f});
    PressDressup(1);
    ASSERT_EQ(StandsOn(0).size(), 1u);
    PressDressup(0);
    EXPECT_EQ(StandsOn(0).size(), 2u) << "another user's stand does not block";
    // The first person's own stand is up by now, so this press leaves the count at two and logs
    // the warning.
    PressDressup(0);
    EXPECT_EQ(StandsOn(0).size(), 2u);
    EXPECT_TRUE(log.Contains("Trying to start dressup when it's already started. Ignoring"));
}

TEST_F(DressupRoom, TheStandGoesUpAtThisDevicesOwnRabbit) {
    // Placed well away from the first person's rabbit, so a stand put up at the wrong one would
    // miss both coordinates.
    room.BornRabbit(1, {-2.0f, 0.0f, 3.0f});
    PressDressup(1);
    std::vector<DressupStand*> stands = StandsOn(1);
    ASSERT_EQ(stands.size(), 1u);
    On(1, [&] {
        EXPECT_NEAR(stands.front()->entity()->Position().x, -2.0f, 1e-3f);
        EXPECT_NEAR(stands.front()->entity()->Position().z, 3.0f, 1e-3f);
    });
}

// Does without the fixture, whose constructor would already have given the first person a rabbit.
TEST(DressupWithoutRabbit, TheRoomHostWarnsAndMakesNoStand) {
    platform::testing::LogCapture log;
    RabbitRoom room(1);
    room.Person(0).Run(
        [] { platform::Entity::Create("Button")->AddComponent<LaunchDressupButton>()->LaunchDressup(); });
    room.Frames(2);
    room.Person(0).Run([] { EXPECT_TRUE(platform::FindAll<DressupStand>(true).empty()); });
    EXPECT_TRUE(log.Contains("No rabbit of this device's to place the dressup stand at."));
}

}  // namespace
}  // namespace tessel
