/*
 * Checks the sound player on simulated devices: which source, position and volume each type gets,
 * how long a point source lives, and which controller counts as the instance. The players come
 * from BoardGameClips::CreateSoundPlayer, so the tests also depend on its wiring and on the clips
 * it loads. Sounds are observed through a recorder or by searching the device's audio sources.
 */
#include "games/boardgames/AudioController.h"

#include <gtest/gtest.h>

#include "games/boardgames/BoardGameClips.h"
#include "games/testing/SoundRecorder.h"
#include "platform/core/World.h"

namespace tessel {
namespace {

using Type = AudioController::AudioType;

TEST(AudioController, RoutesEachSoundToItsSource) {
    platform::Device device;
    testing::SoundRecorder audio(device);
    // Keeps the device current for the whole test body, where the other tests enter it through
    // Run.
    platform::DeviceScope scope(&device);
    AudioController* player = BoardGameClips::CreateSoundPlayer();
    const platform::AudioSource* sfx = player->SFXAudioSource.Get();
    ASSERT_NE(sfx, nullptr);
    const glm::vec3 at(1.0f, 2.0f, 3.0f);
    struct Case {
        Type type;
        const char* clip;
        bool positional;
        float volume;
    };
    const Case cases[] = {
        {Type::Move, "Move", true, 1.0f},
        {Type::Win, "Win", false, 1.0f},
        {Type::Lose, "Lose", false, 1.0f},
        {Type::ClickButton, "Click", true, 1.0f},
        {Type::Random, "Random", false, 1.0f},
        {Type::SuperChecker, "SuperChecker", true, 1.0f},
        {Type::Explosion, "Explosion", true, 0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // Forgets the previous case's sound, so that the size check below counts this request
        // alone.
        audio.Clear();
        player->PlayOneShotAudio(c.type, at);
        const auto& played = audio.Played();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].clip, c.clip);
        EXPECT_EQ(played[0].positional, c.positional);
        EXPECT_FLOAT_EQ(played[0].volume, c.volume);
        if (c.positional) {
            EXPECT_EQ(played[0].position, at);
            // Being at the right point is not enough: the sound must also come from a source other
            // than the shared one.
            EXPECT_NE(played[0].source, sfx);
        } else {
            EXPECT_EQ(played[0].source, sfx);
        }
    }
    // Three requests that must stay silent: numbers just outside the enum's 0 to 6 on either side,
    // and a valid type whose clip has been taken away.
    audio.Clear();
    player->PlayOneShotAudio(7, at);
    player->PlayOneShotAudio(-1, at);
    player->RandomAudioClip.reset();
    player->PlayOneShotAudio(Type::Random, at);
    EXPECT_TRUE(audio.Played().empty());
}

// A positional sound has a source of its own at its point for the clip's length; the SFX source is heard
// alike wherever the player stands and stays.
TEST(AudioController, APointSourceLastsForItsClipAndTheSfxSourceStays) {
    platform::Device device;
    AudioController* player = nullptr;
    device.Run([&] {
        player = BoardGameClips::CreateSoundPlayer();
        player->PlayOneShotAudio(Type::SuperChecker, glm::vec3(0.5f, 0.3f, -0.2f));
        // This goes to the SFX source despite its far-off location, so it must not add to the
        // point sources counted below.
        player->PlayOneShotAudio(Type::Win, glm::vec3(9.0f));
    });
    const float length = player->SuperCheckerAudioClip->Length();
    // Guards the timing below, which steps to 0.05 s before the clip's end and needs that step to
    // be positive.
    ASSERT_GT(length, 0.1f);
    // Point sources are recognised by their entity's name, which keeps the SFX source out of the
    // count. The search runs inside the device because it looks through that device's sources.
    auto pointSources = [&device] {
        size_t count = 0;
        device.Run([&count] {
            for (auto* source : platform::FindAll<platform::AudioSource>()) {
                count += source->entity()->Name() == "One shot audio" ? 1 : 0;
            }
        });
        return count;
    };
    EXPECT_EQ(pointSources(), 1u);
    // With the 0.6 s SuperChecker clip this stops at 0.55 s, where the source must still exist;
    // the next step reaches 0.65 s, past the end, and it must be gone.
    device.Advance(length - 0.05);
    EXPECT_EQ(pointSources(), 1u);
    device.Advance(0.1);
    EXPECT_EQ(pointSources(), 0u);
    EXPECT_TRUE(player->SFXAudioSource);
    EXPECT_FLOAT_EQ(player->SFXAudioSource->spatialBlend, 0.0f);
}

// Two players wake on one device and one on another, to show that the later one wins and that
// devices do not see each other's instance.
TEST(AudioController, TheLastOneToWakeIsTheInstanceOfItsDevice) {
    platform::Device first;
    platform::Device second;
    AudioController* a = nullptr;
    AudioController* b = nullptr;
    AudioController* c = nullptr;
    first.Run([&] {
        EXPECT_EQ(AudioController::Instance(), nullptr);
        a = BoardGameClips::CreateSoundPlayer();
        b = BoardGameClips::CreateSoundPlayer();
    });
    second.Run([&] { c = BoardGameClips::CreateSoundPlayer(); });
    first.Run([&] { EXPECT_EQ(AudioController::Instance(), b); });
    second.Run([&] { EXPECT_EQ(AudioController::Instance(), c); });
    first.Run([&] {
        // Destroying the current instance leaves none: the controller that woke earlier is still
        // there but does not take its place back.
        platform::DestroyImmediate(b->entity());
        EXPECT_EQ(AudioController::Instance(), nullptr);
    });
    (void)a;
}

}  // namespace
}  // namespace tessel
