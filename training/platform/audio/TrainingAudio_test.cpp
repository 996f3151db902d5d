/*
 * Tests the audio hub: sound names, volume levels, music cross-fades, the pool of effect objects
 * and the separate SFXPlayer. TrainingAudioTest prepares a mixer in SetUp, and its tests call
 * Build to create the managers, wire them and run one frame. After that they act mainly through
 * AudioManager and read the result from the mixer, the music sources or SoundsInScene. Work on the
 * scene goes through the device's Run, while Advance and StepFrames let time pass between checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSpatializer.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/storage/SettingsStore.h"
#include "training/platform/audio/AudioManager.h"
#include "training/platform/audio/MusicManager.h"
#include "training/platform/audio/SFXInstance.h"
#include "training/platform/audio/SFXManager.h"
#include "training/platform/audio/SFXPlayer.h"
#include "training/platform/audio/SceneMusicSource.h"
#include "training/platform/testing/FakeSeams.h"

namespace Mindloft::Audio {
namespace {

// Names and paths are the enumeration and the value joined by a dash or a slash. The pinned number
// of RobotFound4 matters to a later test that casts loop indices to HideAndSeek: 17 is the last
// index it uses.
TEST(SoundNameTest, NamesJoinTheEnumerationAndTheValue) {
    EXPECT_EQ(SFXManager::ParseSoundName(SFX::UI::Click), "UI-Click");
    EXPECT_EQ(SFXManager::ParseSoundName(SFX::HideAndSeek::RobotBeep), "HideAndSeek-RobotBeep");
    EXPECT_EQ(SFXManager::ParseSoundName(SFX::PizzaBuilder::OrderWrong), "PizzaBuilder-OrderWrong");
    EXPECT_EQ(Sound(SFX::UI::PagePrevious).ResourcePath(), "Audio/SFX/UI/PagePrevious");
    EXPECT_EQ(static_cast<int>(SFX::HideAndSeek::RobotFound4), 17);
    EXPECT_EQ(static_cast<int>(SFX::MemoryWall::GridDisappear), 6);
}

// An audio hub as a scene sets it up: a mixer with the music and effects groups, two music sources.
class TrainingAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        device.Run([&] {
            tessel::Seam<tessel::ISceneLoader>::Set(sceneLoader);
            mixer.ExposeParameter(AudioManager::kMusicVolumeParameter);
            mixer.ExposeParameter(AudioManager::kSfxVolumeParameter);
            mixer.ExposeParameter(AudioManager::kMusicPitchParameter, 1.0f);
            musicGroup = mixer.AddGroup("Music", AudioManager::kMusicVolumeParameter);
            sfxGroup = mixer.AddGroup("SFX", AudioManager::kSfxVolumeParameter);
        });
    }

    // Kept apart from SetUp so that a test can store settings first. The fields are wired in the
    // same Run that creates the components, before the frame in which the stored levels are
    // applied.
    void Build() {
        device.Run([&] {
            platform::Entity* root = platform::Entity::Create("Audio");
            music = platform::Entity::Create("Music", root)->AddComponent<MusicManager>();
            music->_outputChannel = musicGroup;
            music->_fadeDuration = 1.0f;
            music->_currentSource =
                platform::Entity::Create("Music A", root)->AddComponent<Mindloft::SceneMusicSource>();
            music->_nextSource =
                platform::Entity::Create("Music B", root)->AddComponent<Mindloft::SceneMusicSource>();
            sfx = platform::Entity::Create("SFX", root)->AddComponent<SFXManager>();
            sfx->_outputChannel = sfxGroup;
            sfx->_audioObjectsParent = platform::Entity::Create("Sounds", root);
            manager = root->AddComponent<AudioManager>();
            manager->_musicManager = music;
            manager->_sfxManager = sfx;
        });
        device.StepFrames(1);
    }

    void Run(const std::function<void()>& work) { device.Run(work); }

    tessel::testing::FakeSceneLoader sceneLoader;  // outlives the device, as a loader outlives the scene
    platform::Device device;
    platform::AudioMixer mixer{"Training"};
    platform::AudioMixerGroup* musicGroup = nullptr;
    platform::AudioMixerGroup* sfxGroup = nullptr;
    MusicManager* music = nullptr;
    SFXManager* sfx = nullptr;
    AudioManager* manager = nullptr;
};

// The expected conversion is linear, 40 * (level - 1): 0.25 gives 40 * -0.75 = -30, 0.5 gives -20
// and 0 gives -40. Levels above 1 are not clamped, so 1.5 gives +20. The volume getters return
// decibels, not the level that was set.
TEST_F(TrainingAudioTest, LevelsBecomeDecibelsAndTheStoredLevelsApplyOnTheFirstFrame) {
    Run([&] { platform::SettingsStore::Current().SetFloat(AudioManager::kMusicVolumeKey, 0.25f); });
    Build();
    Run([&] {
        EXPECT_EQ(AudioManager::Instance(), manager);
        EXPECT_EQ(tessel::TrainingSeams::Music.Get(), manager);
        EXPECT_FLOAT_EQ(manager->MusicVolume(), -30.0f);
        EXPECT_FLOAT_EQ(manager->SfxVolume(), 0.0f);  // nothing stored: level 1
        struct Case {
            float level;
            float decibels;
        };
        for (Case c : {Case{0.25f, -30.0f}, Case{0.5f, -20.0f}, Case{1.0f, 0.0f}, Case{0.0f, -40.0f},
                       Case{1.5f, 20.0f}}) {
            manager->SetSfxVolume(c.level);
            EXPECT_FLOAT_EQ(mixer.GetFloat(AudioManager::kSfxVolumeParameter).value(), c.decibels) << c.level;
            EXPECT_FLOAT_EQ(manager->SfxVolume(), c.decibels);
        }
        manager->SetMusicPitch(0.8f);
        EXPECT_FLOAT_EQ(mixer.GetFloat(AudioManager::kMusicPitchParameter).value(), 0.8f);
    });
}

// A request puts the clip into _nextSource and fades it in over the 1 s _fadeDuration while the
// current source fades out; the two roles swap only when the fade ends. Halfway, at 0.5 s, the
// volume is near 0.25, half of the full 0.5.
TEST_F(TrainingAudioTest, SceneMusicCrossFadesAndSwapsTheSourcesOnce) {
    Build();
    Mindloft::SceneMusicSource* first = nullptr;
    Mindloft::SceneMusicSource* second = nullptr;
    Run([&] {
        first = music->_currentSource;
        second = music->_nextSource;
        EXPECT_FALSE(first->Fading());
        // The name asked for need not be the clip's name: this one picks Onboarding.
        manager->PlayMusic("quenda");
        ASSERT_TRUE(second->Clip());
        EXPECT_EQ(second->Clip()->Name(), "Onboarding");
        EXPECT_EQ(second->Source()->outputGroup, musicGroup);
    });
    device.Advance(0.5);
    Run([&] {
        EXPECT_NEAR(second->Source()->volume, 0.25f, 0.02f);
        EXPECT_EQ(music->_currentSource, first);
    });
    device.Advance(0.6);
    Run([&] {
        EXPECT_FLOAT_EQ(second->Source()->volume, Mindloft::SceneMusicSource::MAX_VOLUME);
        EXPECT_FALSE(second->Fading());
        EXPECT_EQ(music->_currentSource, second);
        EXPECT_EQ(music->_nextSource, first);
        manager->PlayMusic("Onboarding");  // the playing source fades out, the other one fades in
    });
    device.Advance(1.1);
    Run([&] {
        EXPECT_EQ(second->Source()->volume, 0.0f);
        EXPECT_FALSE(second->Clip());
        EXPECT_FALSE(second->Source()->IsPlaying());
        EXPECT_FLOAT_EQ(first->Source()->volume, 0.5f);
        EXPECT_TRUE(first->Source()->IsPlaying());
        EXPECT_EQ(music->_currentSource, first);
    });
    // A further second without a request would reveal a second swap left over from the finished
    // fade.
    device.Advance(1.0);
    Run([&] { EXPECT_EQ(music->_currentSource, first) << "the roles swap once per request"; });
}

// With no clip to fade in there is nothing to wait for, so the swap has happened by the time
// PlayMusic returns, with no frame in between.
TEST_F(TrainingAudioTest, MissingMusicSwapsAtOnce) {
    Build();
    Run([&] {
        Mindloft::SceneMusicSource* first = music->_currentSource;
        Mindloft::SceneMusicSource* second = music->_nextSource;
        manager->PlayMusic("NoSuchScene");
        EXPECT_EQ(music->_currentSource, second);
        EXPECT_EQ(music->_nextSource, first);
        EXPECT_FALSE(music->_currentSource->Clip());
        EXPECT_FALSE(music->_currentSource->Fading());
    });
}

// The second play finds the first object busy and adds another, but the clip is already at hand,
// so only one resource load is counted. Once both are free, the search takes the one at index 1,
// not index 0.
TEST_F(TrainingAudioTest, AnEffectPlayedWhileItStillPlaysGetsASecondObjectThenTheLastFreeOneIsReused) {
    Build();
    SFXInstance* second = nullptr;
    Run([&] {
        manager->Play(SFX::UI::Login);
        manager->Play(SFX::UI::Login);
        ASSERT_EQ(sfx->SoundsInScene().size(), 2u);
        second = sfx->SoundsInScene()[1];
        EXPECT_EQ(second->Name(), "UI-Login");
        EXPECT_TRUE(second->Playing());
        EXPECT_EQ(sfx->ResourceLoads(), 1);
    });
    device.Advance(1.0);  // the login clip is under half a second
    Run([&] {
        EXPECT_FALSE(second->Playing());
        manager->Play(SFX::UI::Login);
        EXPECT_EQ(sfx->SoundsInScene().size(), 2u);
        EXPECT_TRUE(second->Playing());
        EXPECT_FALSE(sfx->SoundsInScene()[0]->Playing());
        EXPECT_EQ(second->_audioSource->outputGroup, sfxGroup);
    });
}

// A stopped object stays in the pool with its old settings, here with loop on and a position.
// Reuse must overwrite the name, clip, loop and blend, or the hover sound would repeat as a
// spatial one.
TEST_F(TrainingAudioTest, AFreeObjectOfAnotherSoundIsSetUpAgainForTheNewOne) {
    Build();
    Run([&] { manager->PlayLoop(SFX::UI::Click, glm::vec3(1, 2, 3)); });
    Run([&] { manager->Stop(SFX::UI::Click); });
    Run([&] {
        SFXInstance* spare = sfx->SoundsInScene().at(0);
        EXPECT_TRUE(spare->_audioSource->loop);
        manager->Play(SFX::UI::Hover);
        ASSERT_EQ(sfx->SoundsInScene().size(), 1u);
        EXPECT_EQ(spare->Name(), "UI-Hover");
        EXPECT_FALSE(spare->_audioSource->loop);
        EXPECT_EQ(spare->_audioSource->clip->Name(), "Hover");
        EXPECT_EQ(spare->_audioSource->spatialBlend, 0.0f);
    });
}

// 18 + 4 = 22 plays leave 21 objects: none is free for reuse, so the earliest gives way, and the
// list then begins with RobotBeep and ends with the newest sound.
TEST_F(TrainingAudioTest, TwentyTwoEffectsAtOnceLeaveTwentyOneObjectsTheFirstCutOff) {
    Build();
    std::vector<std::shared_ptr<platform::AudioClip>> clips;
    Run([&] {
        SFXCollection collection;
        for (int i = 0; i < 18; ++i) {  // long clips so that every object still plays
            // The clip is named after the bare enumeration value so that the collection lookup
            // finds it; a clip not found there would show up in ResourceLoads.
            std::string value(Sound(static_cast<SFX::HideAndSeek>(i)).value);
            collection._clips.push_back(std::make_shared<platform::AudioClip>(value, 10.0f));
        }
        for (int i = 0; i < 4; ++i) {
            std::string value(Sound(static_cast<SFX::React>(i)).value);
            collection._clips.push_back(std::make_shared<platform::AudioClip>(value, 10.0f));
        }
        sfx->_collections.push_back(collection);
        for (int i = 0; i < 18; ++i) {
            manager->Play(static_cast<SFX::HideAndSeek>(i));
        }
        for (int i = 0; i < 4; ++i) {
            manager->Play(static_cast<SFX::React>(i));
        }
        ASSERT_EQ(sfx->SoundsInScene().size(), 21u);
        EXPECT_EQ(sfx->SoundsInScene().front()->Name(), "HideAndSeek-RobotBeep");
        EXPECT_EQ(sfx->SoundsInScene().back()->Name(), "React-PortalError");
        EXPECT_EQ(sfx->ResourceLoads(), 0) << "every clip came from the collection";
    });
    // The child count is read a frame later than the list, giving the dropped object's entity time
    // to leave the parent.
    device.StepFrames(1);
    Run([&] {
        EXPECT_EQ(sfx->_audioObjectsParent->ChildCount(), 21);
        EXPECT_EQ(sfx->_audioObjectsParent->GetChild(0)->Name(), "HideAndSeek-RobotBeep");
    });
}

// Each object has two audio sources. A position sets the blend to 1 and spatializes both; without
// one the blend is 0, the spatializer source is disabled and the object sits at the origin.
TEST_F(TrainingAudioTest, APositionMakesTheObjectFullySpatial) {
    Build();
    Run([&] {
        manager->Play(SFX::UI::Click, glm::vec3(0, 1, 2));
        manager->Play(SFX::UI::Hover);
        SFXInstance* spatial = sfx->SoundsInScene()[0];
        SFXInstance* flat = sfx->SoundsInScene()[1];
        EXPECT_EQ(spatial->_audioSource->spatialBlend, 1.0f);
        EXPECT_TRUE(spatial->_audioSource->spatialize);
        EXPECT_TRUE(spatial->_spatializerAudioSource->spatialize);
        EXPECT_TRUE(spatial->_spatializerAudioSource->enabled);
        EXPECT_EQ(spatial->entity()->Position(), glm::vec3(0, 1, 2));
        EXPECT_EQ(flat->_audioSource->spatialBlend, 0.0f);
        EXPECT_FALSE(flat->_audioSource->spatialize);
        EXPECT_FALSE(flat->_spatializerAudioSource->enabled);
        EXPECT_EQ(flat->entity()->Position(), glm::vec3(0));
    });
}

// The load-end event empties the pool and the cache: the list at once, the child entities by the
// next frame. The same effect then costs a new load, which takes the count from 1 to 2.
TEST_F(TrainingAudioTest, ALoadEndClearsThePoolAndTheClipCache) {
    Build();
    Run([&] {
        manager->Play(SFX::UI::Click);
        manager->Play(SFX::UI::Click);
        EXPECT_EQ(sfx->ResourceLoads(), 1);
        sceneLoader.loadEnd.Invoke(&sceneLoader, "MemoryWall", "Onboarding");
        EXPECT_TRUE(sfx->SoundsInScene().empty());
    });
    device.StepFrames(1);
    Run([&] {
        EXPECT_EQ(sfx->_audioObjectsParent->ChildCount(), 0);
        manager->Play(SFX::UI::Click);
        EXPECT_EQ(sfx->ResourceLoads(), 2);
        EXPECT_EQ(sfx->SoundsInScene().size(), 1u);
    });
}

// Only found clips are cached. The missing one is looked up on Play and again on GetAudioClip,
// which makes 2; the two lookups of Click add just one more, which makes 3. Play still takes up an
// object, with a null clip.
TEST_F(TrainingAudioTest, AMissingClipIsLookedUpAgainNextTime) {
    Build();
    Run([&] {
        manager->Play(SFX::Balance::PlatesAir);
        EXPECT_FALSE(sfx->SoundsInScene().at(0)->_audioSource->clip);
        EXPECT_EQ(sfx->ResourceLoads(), 1);
        EXPECT_FALSE(sfx->GetAudioClip(SFX::Balance::PlatesAir));
        EXPECT_EQ(sfx->ResourceLoads(), 2);
        EXPECT_TRUE(sfx->GetAudioClip(SFX::UI::Click));
        EXPECT_TRUE(sfx->GetAudioClip(SFX::UI::Click));
        EXPECT_EQ(sfx->ResourceLoads(), 3);
    });
}

// Loops keep the objects busy, so each call adds one. Stop goes in list order and ends index 0
// only; StopAll then silences the other two.
TEST_F(TrainingAudioTest, StopTakesTheFirstObjectOfTheSoundAndStopAllEveryOne) {
    Build();
    Run([&] {
        manager->PlayLoop(SFX::UI::Click);
        manager->PlayLoop(SFX::UI::Click);
        manager->PlayLoop(SFX::UI::Click);
        manager->Stop(SFX::UI::Click);
        const auto& sounds = sfx->SoundsInScene();
        EXPECT_FALSE(sounds[0]->Playing());
        EXPECT_TRUE(sounds[1]->Playing());
        manager->StopAll(SFX::UI::Click);
        EXPECT_FALSE(sounds[1]->Playing());
        EXPECT_FALSE(sounds[2]->Playing());
    });
}

// SFXPlayer keeps its own instances, apart from the manager's pool. The 0.2 s hover clip is over
// after 0.5 s, so the first success sound takes its instance; eight more make nine at once, of
// which seven add instances up to kMaxInstances and the last takes over the oldest.
TEST(SFXPlayerTest, AFreeInstanceIsReusedAndTheOldestBeyondEight) {
    platform::Device device;
    SFXPlayer* player = nullptr;
    device.Run([&] {
        player = platform::Entity::Create("Wall")->AddComponent<SFXPlayer>();
        player->_clips = {std::make_shared<platform::AudioClip>("TileHover", 0.2f),
                          std::make_shared<platform::AudioClip>("TileSuccess", 5.0f)};
        player->Play(SFXPlayer::SFX::TileHover);
        player->Play(SFXPlayer::SFX::TileReveal);  // no clip: nothing plays
        EXPECT_EQ(player->Instances().size(), 1u);
    });
    device.Advance(0.5);
    device.Run([&] {
        player->Play(SFXPlayer::SFX::TileSuccess);
        ASSERT_EQ(player->Instances().size(), 1u) << "the finished one was free";
        for (int i = 0; i < 8; ++i) {
            player->Play(SFXPlayer::SFX::TileSuccess);
        }
        EXPECT_EQ(player->Instances().size(), SFXPlayer::kMaxInstances);
        EXPECT_EQ(player->Used(), 8);
        EXPECT_EQ(player->entity()->ChildCount(), 8);
    });
}

}  // namespace
}  // namespace Mindloft::Audio
