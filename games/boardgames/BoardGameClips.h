#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/boardgames/AudioController.h"
#include "platform/audio/AudioClip.h"

namespace platform {
class Entity;
}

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
    // The clip's resource path, "Sounds/BoardGames/<Name>".
    static std::string ResourcePath(AudioController::AudioType type);
    // The clip loaded from the device's resources; null (and a log line) when it is missing.
    static std::shared_ptr<platform::AudioClip> Load(AudioController::AudioType type);
    // Loads the seven clips into the player's clip fields.
    static void LoadInto(AudioController& player);
    // The table's sound player: an entity "Sounds" under `parent` with the non-positional SFX source
    // and the player with its seven clips.
    static AudioController* CreateSoundPlayer(platform::Entity* parent = nullptr);
    // Writes the seven WAV files into the folder; false (and a log line) when one cannot be written.
    static bool WriteAll(const std::filesystem::path& folder);

    static const std::vector<AudioController::AudioType>& AllTypes();
};

}  // namespace tessel
