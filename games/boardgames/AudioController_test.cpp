#include "games/boardgames/AudioController.h"

#include <gtest/gtest.h>

#include "games/testing/FakeAudio.h"
#include "platform/core/World.h"

namespace tessel {
namespace {

using Type = AudioController::AudioType;

AudioController* AddPlayer(testing::FakeAudio& audio) {
    auto* holder = platform::Entity::Create("Audio");
    holder->SetActive(false);
    auto* player = holder->AddComponent<AudioController>();
    player->SFXAudioSource = &audio;
    player->PointAudio = &audio;
    player->MoveAudioClip = AudioClip{"Move", 0.1f};
    player->WinAudioClip = AudioClip{"Win", 0.8f};
    player->LoseAudioClip = AudioClip{"Lose", 0.8f};
    player->ClickAudioClip = AudioClip{"Click", 0.05f};
    player->RandomAudioClip = AudioClip{"Random", 0.3f};
    player->SuperCheckerAudioClip = AudioClip{"SuperChecker", 0.6f};
    player->ExplosionAudioClip = AudioClip{"Explosion", 0.5f};
    holder->SetActive(true);
    return player;
}

TEST(AudioController, RoutesEachSoundToItsSource) {
    platform::Device device;
    testing::FakeAudio audio;
    AudioController* player = AddPlayer(audio);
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
        audio.played.clear();
        player->PlayOneShotAudio(c.type, at);
        ASSERT_EQ(audio.played.size(), 1u);
        EXPECT_EQ(audio.played[0].clip, c.clip);
        EXPECT_EQ(audio.played[0].positional, c.positional);
        EXPECT_FLOAT_EQ(audio.played[0].volume, c.volume);
        if (c.positional) {
            EXPECT_EQ(audio.played[0].position, at);
        }
    }
    audio.played.clear();
    player->PlayOneShotAudio(7, at);
    player->PlayOneShotAudio(-1, at);
    player->RandomAudioClip.reset();
    player->PlayOneShotAudio(Type::Random, at);
    EXPECT_TRUE(audio.played.empty());
}

TEST(AudioController, TheLastOneToWakeIsTheInstanceOfItsDevice) {
    platform::Device first;
    platform::Device second;
    testing::FakeAudio audio;
    AudioController* a = nullptr;
    AudioController* b = nullptr;
    AudioController* c = nullptr;
    first.Run([&] {
        EXPECT_EQ(AudioController::Instance(), nullptr);
        a = AddPlayer(audio);
        b = AddPlayer(audio);
    });
    second.Run([&] { c = AddPlayer(audio); });
    first.Run([&] { EXPECT_EQ(AudioController::Instance(), b); });
    second.Run([&] { EXPECT_EQ(AudioController::Instance(), c); });
    first.Run([&] {
        platform::DestroyImmediate(b->entity());
        EXPECT_EQ(AudioController::Instance(), nullptr);
    });
    (void)a;
}

}  // namespace
}  // namespace tessel
