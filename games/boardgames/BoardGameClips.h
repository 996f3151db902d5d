#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "games/boardgames/AudioController.h"

namespace tessel {

// The board games' seven sounds, synthesised: 8-bit mono PCM at 11025 Hz, a few KB each. The WAV files
// under assets/Sounds/BoardGames/ are written from here (`checkers write-sounds DIR`).
class BoardGameClips {
public:
    static constexpr int32_t SampleRate = 11025;

    // The clip's file name without extension ("Move", "Win", ...).
    static std::string Name(AudioController::AudioType type);
    // Samples from -1 to 1.
    static std::vector<float> Synthesize(AudioController::AudioType type);
    static std::vector<uint8_t> ToWav(const std::vector<float>& samples);
    // The seven clips with their lengths, for the table's scene.
    static AudioClip Clip(AudioController::AudioType type);
    // Writes the seven WAV files into the folder; false (and a log line) when one cannot be written.
    static bool WriteAll(const std::filesystem::path& folder);

    static const std::vector<AudioController::AudioType>& AllTypes();
};

}  // namespace tessel
