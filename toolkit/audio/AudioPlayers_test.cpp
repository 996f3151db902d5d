/*
 * Drives the audio manager and its pooled players through simulated frames and checks volumes,
 * pitches, ids and the times at which sounds end. AudioScene builds the pooler, manager and
 * categories and collects each done event; RecordingProvider supplies clips of known length and
 * notes when they are drawn. A test adds a category, puts providers under it and only then wakes
 * it, because the category indexes its providers on waking. Time moves only when a test steps the
 * device or simulation, so whatever happens between two steps shares one timestamp.
 */
#include <cmath>
#include <functional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "toolkit/audio/AudioClipCategory.h"
#include "toolkit/audio/AudioPlayerTemplates.h"
#include "toolkit/audio/CrossFadeAudioPlayer.h"
#include "toolkit/audio/KFAudio.h"
#include "toolkit/audio/SimpleAudioPlayer.h"
#include "toolkit/pooling/KFObjectPooler.h"

namespace Kettleforge::Audio {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Timed expectations mostly allow 0.021 s, two of these frames plus a little for rounding.
constexpr double kFrame = 0.01;

// A provider of one clip of known length that notes when each clip was drawn.
class RecordingProvider : public platform::Behaviour, public IAudioProvider {
public:
    AudioClip clip;
    bool looping = false;
    float baseVolume = 1.0f;
    std::string category;
    std::vector<double> drawnAt;

    AudioClip GetClip() override {
        // A draw is noted even when the clip is null, in real time, so the time scale does not
        // distort the gaps between draws.
        drawnAt.push_back(platform::Time::UnscaledTime());
        return clip;
    }
    // The key is the object's name, which is why AddProvider names the object after the key.
    std::string GetKey() const override { return Name(); }
    bool GetIsLooping() const override { return looping; }
    void SetLooping(bool loops) override { looping = loops; }
    float GetBaseVolume() const override { return baseVolume; }
    std::string GetCategory() override { return CachedCategoryKey(category, entity()); }
    void Reset() override {}
};

struct Done {
    std::string id;
    bool wasStopped;
    double at;
    // Compares the time exactly too, so a whole Done can only be matched when no frame runs
    // between noting the time and the event.
    friend bool operator==(const Done&, const Done&) = default;
};

// A scene with a pooler, a manager and its categories, on the current device.
struct AudioScene {
    AudioScene() {
        RegisterAudioPlayerTemplates("Test/SimplePlayer", "Test/CrossPlayer");
        platform::Entity* poolerObject = platform::Entity::Create("Pooler");
        poolerObject->SetTag(Pooling::KFObjectPooler::Tag);
        poolerObject->AddComponent<Pooling::KFObjectPooler>();

        managerObject = platform::Entity::Create("Audio");
        managerObject->SetTag(KFAudio::Tag);
        manager = managerObject->AddComponent<KFAudio>();
        manager->SimpleAudioPlayerPoolTemplate = "Test/SimplePlayer";
        manager->CrossFadeAudioPlayerPoolTemplate = "Test/CrossPlayer";
        // The listener captures this, so the scene must not move in memory once built. It is added
        // for the device that is current during construction and hears that device's players only.
        AbstractAudioPlayer::OnPlayerDone->Add([this](std::string id, bool stopped) {
            done.push_back({id, stopped, platform::Time::UnscaledTime()});
        });
    }

    AudioClipCategory* AddCategory(const std::string& key, float baseVolume = 1, bool crossFade = false) {
        platform::Entity* object = platform::Entity::Create(key, managerObject);
        // Deactivated before the component is added, so that Awake, which indexes the providers,
        // waits until Wake() turns the object on.
        object->SetActive(false);
        auto* category = object->AddComponent<AudioClipCategory>();
        category->CategoryKey = key;
        category->BaseVolume = baseVolume;
        category->IsUseCrossFade = crossFade;
        return category;
    }

    // Providers go in before the category wakes, as in a scene file.
    RecordingProvider* AddProvider(AudioClipCategory* category, const std::string& key, float length,
                                   float baseVolume = 1) {
        auto* provider = platform::Entity::Create(key, category->entity())->AddComponent<RecordingProvider>();
        provider->clip = std::make_shared<platform::AudioClip>(key, length);
        provider->baseVolume = baseVolume;
        return provider;
    }

    static void Wake(AudioClipCategory* category) { category->entity()->SetActive(true); }

    AbstractAudioPlayer* PlayerOf(const std::string& id) {
        for (auto* player : platform::FindAll<AbstractAudioPlayer>()) {
            // Players back in the pool still exist and may still report the id of their last
            // sound, so only those in use count.
            if (player->InUse() && player->GetId() == id) {
                return player;
            }
        }
        return nullptr;
    }

    platform::AudioSource* SourceOf(const std::string& id) {
        // Gives null for a cross-fading player as well as for an unknown id, because only the
        // simple player has a single source.
        auto* player = dynamic_cast<SimpleAudioPlayer*>(PlayerOf(id));
        return player ? player->Source() : nullptr;
    }

    platform::Entity* managerObject = nullptr;
    KFAudio* manager = nullptr;
    std::vector<Done> done;
};

class AudioPlayersTest : public ::testing::Test {
protected:
    // Steps 0.01 s frames until `seconds` of real time have passed, calling `each` after every frame.
    void Run(double seconds, const std::function<void()>& each = {}) {
        // The small slack absorbs rounding in the summed frame times; without it Run(1.2) could
        // step 121 frames instead of 120.
        const double end = platform::Time::UnscaledTime() + seconds - 1e-9;
        while (platform::Time::UnscaledTime() < end) {
            device.Step(kFrame);
            if (each) {
                each();
            }
        }
    }

    // Declared before the scene, so the device exists when the scene's constructor creates its
    // objects and is destroyed after it.
    platform::Device device;
    AudioScene scene;
};

TEST_F(AudioPlayersTest, SimplePlayerFadesStopsAndReturnsAsTimed) {
    AudioClipCategory* sfx = scene.AddCategory("sfx");
    scene.AddProvider(sfx, "one-second", 1.0f);
    AudioScene::Wake(sfx);

    {
        SCOPED_TRACE("a fade longer than the clip ends 0.05 s before the clip does");
        const auto id = scene.manager->PlaySound("one-second", 2.0f);
        ASSERT_TRUE(id);
        platform::AudioSource* source = scene.SourceOf(*id);
        // Stays at -1 if full volume is never seen, which makes the check below fail instead of
        // passing by accident.
        double reached = -1;
        const double start = platform::Time::UnscaledTime();
        Run(1.2, [&] {
            if (reached < 0 && source->volume == 1.0f) {
                reached = platform::Time::UnscaledTime() - start;
            }
        });
        // The 2 s fade is cut to the 1 s clip less 0.05 s, so full volume comes at 0.95 s rather
        // than never.
        EXPECT_NEAR(reached, 0.95, 0.021);
        ASSERT_FALSE(scene.done.empty());
        EXPECT_EQ(scene.done.back().id, *id);
        EXPECT_FALSE(scene.done.back().wasStopped);  // it ended by itself
        EXPECT_NEAR(scene.done.back().at - start, 1.0, 0.021);
    }
    {
        SCOPED_TRACE("a stop without fade returns the player in the same frame");
        const auto id = scene.manager->PlaySound("one-second");
        Run(0.3);
        scene.done.clear();
        const double now = platform::Time::UnscaledTime();
        EXPECT_TRUE(scene.manager->StopSound(*id));
        ASSERT_EQ(scene.done.size(), 1u);
        // The exact time matches because StopSound raises the event itself, with no frame stepped
        // since now was read.
        EXPECT_EQ(scene.done[0], (Done{*id, true, now}));
        EXPECT_FALSE(scene.manager->IsPlaying(*id));
    }
    {
        SCOPED_TRACE("a stop fade longer than the rest of the clip fades over the rest");
        const auto id = scene.manager->PlaySound("one-second");
        platform::AudioSource* source = scene.SourceOf(*id);
        Run(0.5);
        scene.done.clear();
        const double stopAt = platform::Time::UnscaledTime();
        // The clip has 0.5 s left, so the requested 2 s fade is shortened to that. After 0.25 s
        // the volume is 0.5; an unshortened fade would still be at about 0.875.
        scene.manager->StopSound(*id, 2.0f);
        Run(0.25);
        EXPECT_NEAR(source->volume, 0.5f, 0.03f);  // halfway through the 0.5 s that were left
        Run(0.3);
        ASSERT_EQ(scene.done.size(), 1u);
        EXPECT_TRUE(scene.done[0].wasStopped);
        // Counted from the stop, the player is done after the remaining 0.5 s and not after the
        // requested 2 s.
        EXPECT_NEAR(scene.done[0].at - stopAt, 0.5, 0.021);
    }
}

TEST_F(AudioPlayersTest, VolumeRampsAndPitchFloors) {
    AudioClipCategory* sfx = scene.AddCategory("sfx");
    scene.AddProvider(sfx, "long", 10.0f);
    AudioScene::Wake(sfx);

    const auto id = scene.manager->PlaySound("long", 0, /*pitchShift=*/0);
    platform::AudioSource* source = scene.SourceOf(*id);
    EXPECT_FLOAT_EQ(source->pitch, 0.01f);  // floored at play time
    scene.manager->PitchShiftSound(*id, 0);
    EXPECT_FLOAT_EQ(source->pitch, 0.0f);  // applied as asked later
    scene.manager->PitchShiftSound(*id, 1);

    scene.manager->SetSoundVolume(*id, 0.8f);
    // No fade time was given, so the new volume holds at once, before any frame is stepped.
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
    ASSERT_TRUE(scene.manager->SetSoundVolume(*id, 0.2f, 1.0f));
    double passedHalf = -1;
    const double start = platform::Time::UnscaledTime();
    Run(1.1, [&] {
        if (passedHalf < 0 && source->volume <= 0.5f) {
            passedHalf = platform::Time::UnscaledTime() - start;
        }
    });
    // The ramp is linear: from 0.8 to 0.2 in 1 s it falls 0.6 per second, so it passes 0.5 after
    // 0.3 / 0.6 = 0.5 s.
    EXPECT_NEAR(passedHalf, 0.5, 0.021);
    EXPECT_FLOAT_EQ(source->volume, 0.2f);
    EXPECT_FALSE(scene.manager->SetSoundVolume("no such id", 1));
}

TEST_F(AudioPlayersTest, PlayUntilStoppedRepeatsWithPausesAndEndsTheClipAfterAStop) {
    AudioClipCategory* sfx = scene.AddCategory("sfx");
    RecordingProvider* provider = scene.AddProvider(sfx, "chatter", 0.5f);
    AudioScene::Wake(sfx);

    const double start = platform::Time::UnscaledTime();
    const auto id = scene.manager->PlaySound("chatter", 0, 1, nullptr, std::nullopt, true, 0.2f);
    Run(1.5);
    // One round takes 0.5 s of clip and 0.2 s of pause, so the draws fall at 0, 0.7 and 1.4 s, and
    // the next would be due at 2.1 s.
    ASSERT_EQ(provider->drawnAt.size(), 3u);
    EXPECT_NEAR(provider->drawnAt[0] - start, 0.0, 1e-9);
    EXPECT_NEAR(provider->drawnAt[1] - start, 0.7, 0.021);
    // The tolerance is wider here because each round can end a frame or two late and the delays
    // add up.
    EXPECT_NEAR(provider->drawnAt[2] - start, 1.4, 0.041);
    EXPECT_TRUE(scene.done.empty());

    scene.manager->StopSound(*id);  // the third clip still plays to its end
    Run(0.2);
    EXPECT_TRUE(scene.done.empty());
    EXPECT_TRUE(scene.SourceOf(*id)->IsPlaying());
    // Runs to about 2.3 s. The third clip ends near 1.9 s, and the time at which a fourth would
    // have started has passed too, so the draw count below proves that the repeating ended.
    Run(0.6);
    ASSERT_EQ(scene.done.size(), 1u);
    EXPECT_TRUE(scene.done[0].wasStopped);
    EXPECT_EQ(provider->drawnAt.size(), 3u);  // no fourth clip
}

TEST_F(AudioPlayersTest, CrossFadeKeepsTheOldSoundUntilTheNewOneIsUpThenCutsIt) {
    AudioClipCategory* music = scene.AddCategory("music", 1, /*crossFade=*/true);
    scene.AddProvider(music, "first", 30.0f, 0.6f);
    scene.AddProvider(music, "second", 30.0f, 0.9f);
    AudioScene::Wake(music);

    // In a cross-fade category the id is the category key, since all its sounds share one player.
    // The second PlaySound therefore returns the same id.
    EXPECT_EQ(scene.manager->PlaySound("first"), "music");
    Run(0.1);
    auto* player = dynamic_cast<CrossFadeAudioPlayer*>(scene.PlayerOf("music"));
    ASSERT_NE(player, nullptr);
    platform::AudioSource* old = player->CurrentSource();
    EXPECT_FLOAT_EQ(old->volume, 0.6f);

    EXPECT_EQ(scene.manager->PlaySound("second", 1.0f), "music");
    EXPECT_EQ(player->State(), CrossFadeAudioPlayer::PlayerState::CrossFading);
    platform::AudioSource* rising = player->NextSource();
    ASSERT_NE(rising, old);
    Run(0.5);
    // Halfway through the 1 s fade the old source is still at its full 0.6, while the new one has
    // climbed to half of its 0.9. The old one is not faded down in step.
    EXPECT_FLOAT_EQ(old->volume, 0.6f);
    EXPECT_NEAR(rising->volume, 0.45f, 0.02f);
    EXPECT_TRUE(old->IsPlaying());
    // Brings the total to 1.01 s, one frame past the fade, so that the switch of sources has taken
    // place.
    Run(0.51);
    EXPECT_FLOAT_EQ(rising->volume, 0.9f);
    EXPECT_FLOAT_EQ(old->volume, 0.0f);
    EXPECT_FALSE(old->IsPlaying());
    // The sources swap roles: the one that rose is now the current one, and the other is free for
    // the next cross-fade.
    EXPECT_EQ(player->CurrentSource(), rising);
    EXPECT_EQ(player->State(), CrossFadeAudioPlayer::PlayerState::Idle);

    // Stopping by a provider key of the category stops its player.
    EXPECT_TRUE(scene.manager->StopSound("first", 0.5f));
    platform::testing::LogCapture log;
    // The 0.5 s stop fade has begun but no frame has run, so the player is still stopping and
    // refuses the change with a warning.
    scene.manager->SetSoundVolume("music", 1.0f);
    EXPECT_TRUE(log.Contains("Can't change volume while stopping!"));
    Run(0.6);
    EXPECT_FALSE(scene.manager->IsPlaying("music"));
    // A single event for two sounds: replacing "first" by "second" kept the same player in use, so
    // only the final stop counts as done.
    ASSERT_EQ(scene.done.size(), 1u);
    EXPECT_EQ(scene.done[0].id, "music");
}

TEST_F(AudioPlayersTest, AtHalfTimeScaleOnlyCrossFadesTakeLonger) {
    AudioClipCategory* sfx = scene.AddCategory("sfx");
    scene.AddProvider(sfx, "effect", 10.0f);
    AudioClipCategory* music = scene.AddCategory("music", 1, true);
    scene.AddProvider(music, "tune", 10.0f);
    AudioScene::Wake(sfx);
    AudioScene::Wake(music);
    platform::Time::SetTimeScale(0.5);

    const auto effect = scene.manager->PlaySound("effect", 1.0f);
    scene.manager->PlaySound("tune", 1.0f);
    platform::AudioSource* effectSource = scene.SourceOf(*effect);
    auto* player = dynamic_cast<CrossFadeAudioPlayer*>(scene.PlayerOf("music"));
    // At scale 0.5, 1.03 s of real time is 0.515 s of game time. The simple player has finished
    // its 1 s fade by then, while the cross-fading one is only about halfway.
    Run(1.03);
    EXPECT_FLOAT_EQ(effectSource->volume, 1.0f);                // real time
    EXPECT_NEAR(player->CurrentSource()->volume, 0.5f, 0.03f);  // game time
    // Now 2.03 s real, or 1.015 s of game time, so the cross-fade player has finished its fade
    // too.
    Run(1.0);
    EXPECT_FLOAT_EQ(player->CurrentSource()->volume, 1.0f);
}

TEST_F(AudioPlayersTest, ManagerIdsCategoriesAndModifiers) {
    AudioClipCategory* sfx = scene.AddCategory("sfx", 0.5f);
    scene.AddProvider(sfx, "click", 5.0f, 0.8f);
    AudioClipCategory* music = scene.AddCategory("music", 1, true);
    scene.AddProvider(music, "tune", 30.0f);
    AudioScene::Wake(sfx);
    AudioScene::Wake(music);
    scene.manager->EffectsSourcePoolSize = 1;  // so a returned player is the next one handed out

    const auto a = scene.manager->PlaySound("click");
    const auto b = scene.manager->PlaySound("click");
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_TRUE(scene.SourceOf(*a)->IsPlaying());
    EXPECT_TRUE(scene.SourceOf(*b)->IsPlaying());
    EXPECT_FLOAT_EQ(scene.SourceOf(*a)->volume, 0.4f);  // base 0.8 x category 0.5

    scene.manager->SetCategoryVolumeModifier("sfx", 1.0f);
    // The modifier takes the place of the category's base volume instead of multiplying it: 0.8 x
    // 1.0 = 0.8, where multiplying all three would leave 0.4. It reaches sounds that are already
    // playing.
    EXPECT_FLOAT_EQ(scene.SourceOf(*a)->volume, 0.8f);
    // A negative modifier removes the override, so the volume returns to 0.8 x 0.5 = 0.4.
    scene.manager->SetCategoryVolumeModifier("sfx", -1);
    EXPECT_FLOAT_EQ(scene.SourceOf(*b)->volume, 0.4f);          // back to the base
    scene.manager->SetCategoryVolumeModifier("nothing", 0.1f);  // unknown: ignored

    {
        platform::testing::LogCapture log;
        // Ordinary sounds are known by the id that PlaySound returned, so the provider key matches
        // nothing here. In a cross-fade category the same call would stop the shared player.
        EXPECT_FALSE(scene.manager->StopSound("click"));  // a provider key of an ordinary category
        EXPECT_TRUE(log.Contains("Trying to stop a sound that's not playing!"));
    }
    {
        platform::testing::LogCapture log;
        EXPECT_EQ(scene.manager->PlaySound("no such key"), std::nullopt);
        // An unknown key is reported by the empty result alone, with no log line.
        EXPECT_TRUE(log.Lines().empty());
    }

    // Returns the number of sounds stopped, here the two started above.
    EXPECT_EQ(scene.manager->StopSoundCategory("sfx"), 2);
    EXPECT_FALSE(scene.manager->IsPlaying(*a));
    const auto c = scene.manager->PlaySound("click");
    // The id belongs to the pooled player and not to the single sound, so a caller that keeps an
    // old id can end up controlling a later sound.
    EXPECT_EQ(*c, *a);  // an old id names a newer sound on the same pooled player

    scene.manager->PitchShiftCategory("sfx", 1.5f);
    EXPECT_FLOAT_EQ(scene.SourceOf(*c)->pitch, 1.5f);
    EXPECT_FLOAT_EQ(KFAudio::PitchForSemiTone(0), 1.0f);
    // Twelve semitones are one octave, which doubles the frequency upwards and halves it
    // downwards.
    EXPECT_NEAR(KFAudio::PitchForSemiTone(12), 2.0f, 1e-3f);
    EXPECT_NEAR(KFAudio::PitchForSemiTone(-12), 0.5f, 1e-3f);
}

TEST_F(AudioPlayersTest, PlayersFollowTheirObjectAndSpatialiseOnlyThen) {
    AudioClipCategory* sfx = scene.AddCategory("sfx");
    scene.AddProvider(sfx, "chirp", 5.0f);
    AudioScene::Wake(sfx);
    platform::Entity* bird = platform::Entity::Create("Bird");
    bird->SetPosition({1, 2, 3});

    const auto flat = scene.manager->PlaySound("chirp");
    EXPECT_FALSE(scene.SourceOf(*flat)->spatialize);
    EXPECT_EQ(scene.SourceOf(*flat)->spatialBlend, 0);

    const auto placed = scene.manager->PlaySound("chirp", 0, 1, bird, SpatialSettingsOverrides(0.7f, 2, 20));
    platform::AudioSource* source = scene.SourceOf(*placed);
    EXPECT_TRUE(source->spatialize);
    EXPECT_FLOAT_EQ(source->spatialBlend, 0.7f);
    EXPECT_FLOAT_EQ(source->maxDistance, 20);
    bird->SetPosition({4, 5, 6});
    // The player follows its target frame by frame, so the bird's new position only shows after a
    // step.
    device.Step(kFrame);
    EXPECT_EQ(scene.PlayerOf(*placed)->entity()->Position(), glm::vec3(4, 5, 6));

    platform::testing::LogCapture log;
    // The sound still plays, but without a transform the overrides are dropped, and the warning
    // names the provider's key.
    scene.manager->PlaySound("chirp", 0, 1, nullptr, SpatialSettingsOverrides(1, 1, 1));
    EXPECT_TRUE(log.Contains("You've supplied spatial overrides but no transform for sound: chirp"));
}

TEST_F(AudioPlayersTest, LifetimesEmptyProvidersAndPoolGrowth) {
    AudioClipCategory* sfx = scene.AddCategory("sfx");
    scene.AddProvider(sfx, "tick", 0.3f);
    RecordingProvider* empty = scene.AddProvider(sfx, "silence", 1.0f);
    empty->clip = nullptr;
    AudioScene::Wake(sfx);

    {
        platform::testing::LogCapture log;
        const auto id = scene.manager->PlaySound("silence");
        // An id is returned even though the player has already gone back to its pool inside
        // PlaySound, so having an id does not prove that a sound is playing.
        ASSERT_TRUE(id);
        ASSERT_EQ(scene.done.size(), 1u);  // back at once
        EXPECT_FALSE(scene.done[0].wasStopped);
        EXPECT_FALSE(scene.manager->IsPlaying(*id));
        EXPECT_TRUE(log.ContainsPrefix("No clip to play for sound: silence"));
    }

    std::vector<std::string> ids;
    // No frame runs between these calls, so no tick can finish and free its player: ten sounds
    // need ten players at once.
    for (int i = 0; i < 10; ++i) {
        ids.push_back(*scene.manager->PlaySound("tick"));
    }
    std::vector<std::string> names;
    for (const auto& id : ids) {
        names.push_back(scene.PlayerOf(id)->entity()->Name());
    }
    // Player names count from zero, so the ninth and tenth sounds play on numbers 8 and 9.
    EXPECT_EQ(names[8], "single-audio8");
    EXPECT_EQ(names[9], "single-audio9");

    // A manager destroyed while its sounds are still finishing hears nothing more.
    platform::DestroyImmediate(scene.managerObject);
    scene.done.clear();
    // Longer than the 0.3 s ticks, so they all run out. The events are still recorded because the
    // listener belongs to the scene and not to the destroyed manager.
    Run(0.5);
    EXPECT_FALSE(scene.done.empty());  // the players did finish...
}

TEST(AudioPlayersOnTwoDevices, IdsAndDoneEventsStayOnTheirDevice) {
    platform::Simulation simulation;
    platform::Device& first = simulation.AddDevice();
    platform::Device& second = simulation.AddDevice();
    // Held by pointer because each scene's listener captures the scene's address, and because a
    // scene has to be constructed while its own device is current.
    std::unique_ptr<AudioScene> scenes[2];
    std::string ids[2];
    platform::Device* devices[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        devices[i]->Run([&, i] {
            scenes[i] = std::make_unique<AudioScene>();
            AudioClipCategory* sfx = scenes[i]->AddCategory("sfx");
            scenes[i]->AddProvider(sfx, "blip", 0.2f);
            AudioScene::Wake(sfx);
            ids[i] = *scenes[i]->manager->PlaySound("blip");
        });
    }
    // Both devices hand out the same first id, so an id is unique only within its device.
    EXPECT_EQ(ids[0], "1");
    EXPECT_EQ(ids[1], "1");
    simulation.Advance(0.1);
    // Only 0.1 s of the 0.2 s clip has played, so this stop ends the first device's sound early
    // while the second one keeps playing.
    devices[0]->Run([&] { scenes[0]->manager->StopSound(ids[0]); });
    EXPECT_EQ(scenes[0]->done.size(), 1u);
    EXPECT_TRUE(scenes[1]->done.empty());
    simulation.Advance(0.3);
    EXPECT_EQ(scenes[1]->done.size(), 1u);
    // The second sound has ended by itself in the meantime, yet this count is unchanged, so its
    // event did not cross over to the first device.
    EXPECT_EQ(scenes[0]->done.size(), 1u);
}

}  // namespace
}  // namespace Kettleforge::Audio
