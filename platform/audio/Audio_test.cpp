/*
 * Checks clip loading, source playback, the mixer and the listener on a device whose clock the
 * tests move with Advance instead of waiting. The loading test writes sound files into a temporary
 * resource folder; the others share a fixture with a made-up two-second clip and need no files.
 * Playback is checked by moving the clock to just before and just after an expected end. Positions
 * are compared with a small tolerance.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <fstream>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/testing/TempDir.h"

namespace platform {
namespace {

// Writes `seconds` of silence in the given container.
bool WriteSound(const std::filesystem::path& path, int format, double seconds, int rate, int channels) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        return false;
    }
    // The frame count is truncated before multiplying by the channels, so the buffer holds whole
    // interleaved frames: 1.5 s at 22050 Hz is 33075 frames.
    std::vector<float> samples(static_cast<size_t>(seconds * rate) * channels, 0.0f);
    // Counts frames, not samples, hence the division by the channels.
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size() / channels));
    sf_close(file);
    return true;
}

TEST(AudioClip, ReadsRealLengthsOfWavAndOggFiles_FromTheResources) {
    testing::TempDir assets;
    std::filesystem::create_directories(assets.Path() / "Audio");
    ASSERT_TRUE(
        WriteSound(assets.Path() / "Audio/chime.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1.5, 22050, 1));
    ASSERT_TRUE(
        WriteSound(assets.Path() / "Audio/voice.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2.0, 44100, 2));
    // The resource folder must be set and the device made current before Load, which resolves
    // paths through the current file roots.
    Device::Options options;
    options.resourcesDir = assets.Path();
    Device device(options);
    DeviceScope scope(&device);

    auto wav = AudioClip::Load("Audio/chime");
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->Name(), "chime");
    EXPECT_NEAR(wav->Length(), 1.5f, 1e-4f);
    EXPECT_EQ(wav->Frequency(), 22050);
    EXPECT_EQ(wav->Channels(), 1);
    auto ogg = AudioClip::Load("Audio/voice.ogg");
    ASSERT_TRUE(ogg);
    EXPECT_NEAR(ogg->Length(), 2.0f, 1e-3f);
    EXPECT_EQ(ogg->Channels(), 2);

    EXPECT_EQ(AudioClip::Load("Audio/missing"), nullptr);
    // The temporary stream closes at the end of the statement, so the text is written out when
    // Load opens the file. The file is found, but libsndfile rejects it.
    std::ofstream(assets.Path() / "Audio/broken.wav") << "not a sound";
    EXPECT_EQ(AudioClip::Load("Audio/broken.wav"), nullptr);
}

class AudioTest : public ::testing::Test {
protected:
    // The scope points at the device, so the device is declared before it and outlives it.
    Device device;
    DeviceScope scope{&device};
    std::shared_ptr<AudioClip> twoSeconds = std::make_shared<AudioClip>("Two", 2.0f);

    AudioSource* MakeSource() {
        auto* source = Entity::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = twoSeconds;
        return source;
    }
};

TEST_F(AudioTest, ClipPlaysWithTheClock_AndStopsAtItsEnd) {
    AudioSource* source = MakeSource();
    source->Play();
    device.Advance(1.9);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 1.9f, 0.02f);
    // 1.9 + 0.2 passes the 2 s end, after which the position reads 0.
    device.Advance(0.2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioTest, APlayOnAwakeSourceStartsEachTimeItIsSwitchedOnAndStopsWhenSwitchedOff) {
    Entity* speaker = Entity::Create("Music");
    // Inactive during setup, so the clip and flags are in place before the source can wake.
    speaker->SetActive(false);
    auto* source = speaker->AddComponent<AudioSource>();
    source->clip = twoSeconds;
    source->playOnAwake = true;
    source->loop = true;
    source->SetEnabled(false);
    speaker->SetActive(true);
    EXPECT_FALSE(source->IsPlaying()) << "a disabled source does not play when its object wakes";
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying());
    device.Advance(0.5);
    source->SetEnabled(true);  // already on: playback goes on where it is
    EXPECT_NEAR(source->Time(), 0.5f, 0.02f);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);
    // Switching off called Stop, which cleared the position, so playback begins again at 0.
    EXPECT_NEAR(source->Time(), 0.0f, 0.02f);
    EXPECT_TRUE(source->IsPlaying());

    AudioSource* plain = MakeSource();  // without play-on-awake nothing starts by itself
    plain->SetEnabled(false);
    plain->SetEnabled(true);
    EXPECT_FALSE(plain->IsPlaying());
}

TEST_F(AudioTest, LoopPitchPauseAndTime) {
    AudioSource* source = MakeSource();
    source->loop = true;
    source->Play();
    // 2.5 s into a 2 s loop wraps to 0.5.
    device.Advance(2.5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 0.02f);

    source->loop = false;
    source->Stop();
    source->SetPitch(2.0f);
    source->Play();
    device.Advance(0.5);
    EXPECT_NEAR(source->Time(), 1.0f, 0.03f) << "twice as fast";
    source->Pause();
    device.Advance(3.0);
    EXPECT_TRUE(source->IsPaused());
    EXPECT_NEAR(source->Time(), 1.0f, 0.03f);
    source->UnPause();
    // 0.3 s at pitch 2 adds 0.6, so the position goes from 1.0 to 1.6 and then to 2.2, past the
    // end.
    device.Advance(0.3);
    EXPECT_TRUE(source->IsPlaying());
    device.Advance(0.3);
    EXPECT_FALSE(source->IsPlaying());

    source->SetPitch(1.0f);
    // The ended clip still has the state Playing here; SetTime settles it to Stopped first, so
    // Play keeps the chosen 1.5 s instead of restarting at 0.
    source->SetTime(1.5f);
    source->Play();
    device.Advance(0.4);
    EXPECT_TRUE(source->IsPlaying());
    device.Advance(0.2);
    EXPECT_FALSE(source->IsPlaying()) << "started at 1.5 s of a 2 s clip";
}

TEST_F(AudioTest, OneShotsAndClipsAtAPoint) {
    AudioSource* source = MakeSource();
    source->PlayOneShot(std::make_shared<AudioClip>("Blip", 0.3f));
    source->PlayOneShot(std::make_shared<AudioClip>("Tick", 0.1f), 0.25f);
    // The main clip was never started; the one-shots alone make the source count as playing.
    EXPECT_TRUE(source->IsPlaying());
    auto playing = source->PlayingOneShots();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_EQ(playing[0].clip->Name(), "Blip");
    EXPECT_EQ(playing[0].volumeScale, 1.0f);
    EXPECT_EQ(playing[1].clip->Name(), "Tick");
    EXPECT_EQ(playing[1].volumeScale, 0.25f);
    // 0.2 s is past Tick's 0.1 but not Blip's 0.3.
    device.Advance(0.2);
    ASSERT_EQ(source->PlayingOneShots().size(), 1u) << "the short one has ended";
    device.Advance(0.2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->PlayingOneShots().empty());

    AudioSource::PlayClipAtPoint(std::make_shared<AudioClip>("Pop", 0.5f), {1, 2, 3});
    Entity* holder = FindEntity("One shot audio");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(holder->GetComponent<AudioSource>()->IsPlaying());
    device.Advance(0.7);
    EXPECT_EQ(FindEntity("One shot audio"), nullptr) << "removed when the clip ends";
}

TEST_F(AudioTest, MixerParametersInDecibels_Snapshots_AndListenerVolume) {
    AudioMixer mixer("Master");
    mixer.ExposeParameter("MusicVolume", 0.0f);
    AudioMixerGroup* music = mixer.AddGroup("Music", "MusicVolume");

    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -6.0f));
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), -6.0f);
    EXPECT_FALSE(mixer.SetFloat("Unexposed", 1.0f));
    EXPECT_EQ(mixer.GetFloat("Unexposed"), std::nullopt);

    AudioSource* source = MakeSource();
    source->outputGroup = music;
    source->volume = 0.5f;
    // 10^(-6/20) is about 0.501.
    EXPECT_NEAR(source->EffectiveVolume(), 0.5f * 0.501f, 1e-3f);
    mixer.SetFloat("MusicVolume", -80.0f);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.0f) << "-80 dB is silence";

    // An override would hide the snapshot's value.
    mixer.ClearFloat("MusicVolume");
    AudioMixerSnapshot* quiet = mixer.AddSnapshot("Quiet", {{"MusicVolume", -20.0f}});
    quiet->TransitionTo(1.0f);
    device.Advance(0.5);
    EXPECT_NEAR(*mixer.GetFloat("MusicVolume"), -10.0f, 0.3f) << "halfway through the transition";
    // 1.1 s in all exceeds the 1 s transition, so the blend is held at its end value.
    device.Advance(0.6);
    EXPECT_FLOAT_EQ(*mixer.GetFloat("MusicVolume"), -20.0f);
    EXPECT_EQ(mixer.CurrentSnapshot(), quiet);

    mixer.ClearFloat("MusicVolume");
    AudioListener::SetVolume(0.5f);
    // Without a group the gain is 1, leaving the listener's 0.5 as the whole result.
    source->outputGroup = nullptr;
    source->volume = 1.0f;
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.5f);
    source->mute = true;
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.0f);
}

}  // namespace
}  // namespace platform
