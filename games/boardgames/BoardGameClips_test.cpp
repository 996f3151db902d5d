/*
 * Checks the synthesised sounds in three forms: the WAV bytes in memory, the files kept under
 * assets, and the clips a player loads on a simulated device. The first two run Synthesize and
 * ToWav directly, while the others go through CreateSoundPlayer and the device's resources. A
 * deliberate change to a sound therefore needs its file written again, and a new length also needs
 * the expected values here changed.
 */
#include "games/boardgames/BoardGameClips.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"

namespace tessel {
namespace {

using Type = AudioController::AudioType;

// A file that cannot be opened reads as empty, so a missing asset shows up as a failed comparison.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Needs four bytes from `at` onwards. The top byte is made unsigned before the shift, since a
// value of 128 or more would otherwise reach the sign bit of an int.
uint32_t Read32(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

TEST(BoardGameClips, SevenShortWavClipsWithTheirLengths) {
    struct Case {
        Type type;
        float length;
    };
    const Case cases[] = {{Type::Move, 0.12f},        {Type::Win, 0.8f},    {Type::Lose, 0.8f},
                          {Type::ClickButton, 0.05f}, {Type::Random, 0.3f}, {Type::SuperChecker, 0.6f},
                          {Type::Explosion, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(BoardGameClips::Name(c.type));
        const auto wav = BoardGameClips::ToWav(BoardGameClips::Synthesize(c.type));
        // Must hold before the header is read: the fixed offsets below all lie within the first 44
        // bytes.
        ASSERT_GT(wav.size(), 44u);
        // The longest clips last 0.8 s, which makes 8820 samples and 8864 bytes with the header.
        EXPECT_LT(wav.size(), 10u * 1024u);
        EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
        EXPECT_EQ(Read32(wav, 4), wav.size() - 8);
        EXPECT_EQ(Read32(wav, 24), static_cast<uint32_t>(BoardGameClips::SampleRate));
        const uint32_t frames = Read32(wav, 40);
        // The tolerance allows for the dropped fraction of a sample: Click has 551 samples, which
        // is 0.04998 s rather than 0.05.
        EXPECT_NEAR(static_cast<float>(frames) / BoardGameClips::SampleRate, c.length, 0.001f);
        // Not silent, and within range.
        uint8_t low = 255, high = 0;
        // Stops at the stated sample count, because the pad byte of an odd-sized clip is 0 and
        // would pass for a very low sample.
        for (size_t i = 44; i < 44 + frames; ++i) {
            low = std::min(low, wav[i]);
            high = std::max(high, wav[i]);
        }
        // Normalised to 0.85, a clip's loudest sample lies about 108 steps from the silent level
        // of 128.
        EXPECT_GT(high - low, 100);
    }
}

// The committed assets are what the synthesiser writes (regenerate with `checkers write-sounds`).
TEST(BoardGameClips, CommittedAssetsMatchTheSynthesiser) {
    const auto folder = std::filesystem::path(TESSEL_SOURCE_DIR) / "assets" / "Sounds" / "BoardGames";
    // Compares whole files byte for byte, so a difference in the header or in a single sample
    // fails.
    for (Type type : BoardGameClips::AllTypes()) {
        SCOPED_TRACE(BoardGameClips::Name(type));
        EXPECT_EQ(ReadFile(folder / (BoardGameClips::Name(type) + ".wav")),
                  BoardGameClips::ToWav(BoardGameClips::Synthesize(type)));
    }
}

// The player's clips are the committed files, read with their real lengths and named after the file.
TEST(BoardGameClips, ThePlayerLoadsTheSevenClipsFromTheResources) {
    platform::Device device;
    device.Run([] {
        AudioController* player = BoardGameClips::CreateSoundPlayer();
        struct Case {
            std::shared_ptr<platform::AudioClip> clip;
            const char* name;
            float length;
        };
        const Case cases[] = {{player->MoveAudioClip, "Move", 0.12f},
                              {player->WinAudioClip, "Win", 0.8f},
                              {player->LoseAudioClip, "Lose", 0.8f},
                              {player->ClickAudioClip, "Click", 0.05f},
                              {player->RandomAudioClip, "Random", 0.3f},
                              {player->SuperCheckerAudioClip, "SuperChecker", 0.6f},
                              {player->ExplosionAudioClip, "Explosion", 0.5f}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Stops before the clip is used below, where a null pointer would end the whole run
            // instead of failing one test.
            ASSERT_NE(c.clip, nullptr);
            EXPECT_EQ(c.clip->Name(), c.name);
            EXPECT_NEAR(c.clip->Length(), c.length, 0.001f);
            EXPECT_EQ(c.clip->Frequency(), BoardGameClips::SampleRate);
            EXPECT_EQ(c.clip->Channels(), 1);
        }
    });
}

TEST(BoardGameClips, AMissingClipLeavesItsSoundSilentAndSaysSo) {
    platform::testing::TempDir empty;
    platform::Device::Options options;
    // An empty folder in place of the usual resources makes every clip lookup fail.
    options.resourcesDir = empty.Path();
    platform::Device device(options);
    // Has to exist before the player is created, since the message is logged while the clips load.
    platform::testing::LogCapture log;
    device.Run([] {
        AudioController* player = BoardGameClips::CreateSoundPlayer();
        EXPECT_EQ(player->MoveAudioClip, nullptr);
        // Nothing to assert here: playing the missing clip only has to pass without touching the
        // null pointer.
        player->PlayOneShotAudio(AudioController::AudioType::Move, glm::vec3(0.0f));
    });
    EXPECT_TRUE(log.Contains("Audio clip 'Sounds/BoardGames/Move' not found"));
}

}  // namespace
}  // namespace tessel
