/*
 * Makes the board games' sounds from tones and noise, writes them as WAV files, and builds the
 * player that loads those files. On the writing side Synthesize fills a silent buffer, mixes into
 * it and normalises it, ToWav encodes the result, and WriteAll stores it under the clip's name. On
 * the playing side CreateSoundPlayer loads clips by resource path and never synthesises. Name ties
 * the two sides together, so a change to it, or to a sound, also means writing the files again.
 */
#include "games/boardgames/BoardGameClips.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>

#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"

namespace tessel {

namespace {

using Type = AudioController::AudioType;
constexpr double kTwoPi = 6.283185307179586;

// One note of a clip, with its start counted from the clip's beginning. Gain only weighs it
// against the clip's other tones and noise, because Normalize sets the final loudness.
struct Tone {
    double start;      // seconds
    double length;     // seconds
    double frequency;  // Hz
    double gain;
};

// Sine tones with a short attack and an exponential decay, summed.
void AddTones(std::vector<float>& out, const std::vector<Tone>& tones, double decay) {
    for (const Tone& tone : tones) {
        const size_t first = static_cast<size_t>(tone.start * BoardGameClips::SampleRate);
        const size_t count = static_cast<size_t>(tone.length * BoardGameClips::SampleRate);
        // The second condition cuts a tone off at the end of the clip; the buffer never grows, so
        // its length is set by Silence alone.
        for (size_t i = 0; i < count && first + i < out.size(); ++i) {
            double t = static_cast<double>(i) / BoardGameClips::SampleRate;
            // The gain climbs from 0 to 1 over the first 5 ms, about 55 samples, so that a tone
            // does not begin with an audible jump. The decay counts from the tone's own start: at
            // 45 per second, 0.12 s leaves about 0.005 of the level.
            double envelope = std::min(1.0, t / 0.005) * std::exp(-decay * t);
            // The octave above is mixed in at 0.3, so the sum can go beyond 1 until Normalize
            // scales it.
            double wave =
                std::sin(kTwoPi * tone.frequency * t) + 0.3 * std::sin(kTwoPi * 2 * tone.frequency * t);
            out[first + i] += static_cast<float>(tone.gain * envelope * wave);
        }
    }
}

// Low-passed noise with an exponential decay (fixed seed: the clips are the same on every build).
void AddNoise(std::vector<float>& out, double gain, double decay, double smoothing) {
    // The generator is local, so a clip's noise does not depend on which clips were made before
    // it.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    double filtered = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / BoardGameClips::SampleRate;
        // Moves a fraction of the way towards each new random value, so a smaller smoothing gives
        // a duller sound. With 0.15, starting from 0, two values of 1 in a row give 0.15 and then
        // 0.2775.
        filtered += smoothing * (noise(random) - filtered);
        out[i] += static_cast<float>(gain * filtered * std::exp(-decay * t));
    }
}

// Sets the clip's length, with a fraction of a sample dropped: 0.05 s gives 551 samples, not
// 551.25.
std::vector<float> Silence(double seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * BoardGameClips::SampleRate), 0.0f);
}

// Scales all samples by one factor so that the loudest reaches the peak: with a loudest of 1.7 and
// a peak of 0.85, everything is halved. An empty or silent buffer is left alone, which avoids
// dividing by zero.
void Normalize(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest > 0.0f) {
        for (float& sample : samples) {
            sample *= peak / loudest;
        }
    }
}

// Writes the lowest byte first, as WAV requires: 11025 (0x2B11) in 4 bytes becomes 11 2B 00 00.
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

// WriteAll goes by this list, so a type missing from it would get no file.
const std::vector<AudioController::AudioType>& BoardGameClips::AllTypes() {
    static const std::vector<Type> types = {Type::Move,        Type::Win,    Type::Lose,
                                            Type::ClickButton, Type::Random, Type::SuperChecker,
                                            Type::Explosion};
    return types;
}

// Used for both the written file and the resource path, so the two must change together.
// ClickButton's name is "Click", not the enumerator's.
std::string BoardGameClips::Name(Type type) {
    switch (type) {
        case Type::Move:
            return "Move";
        case Type::Win:
            return "Win";
        case Type::Lose:
            return "Lose";
        case Type::ClickButton:
            return "Click";
        case Type::Random:
            return "Random";
        case Type::SuperChecker:
            return "SuperChecker";
        case Type::Explosion:
            return "Explosion";
    }
    return "Unknown";
}

// Each case sizes the buffer first, since the mixers only add to samples that exist. A value
// outside the enum matches no case and yields an empty clip.
std::vector<float> BoardGameClips::Synthesize(Type type) {
    std::vector<float> samples;
    switch (type) {
        case Type::Move:  // a wooden tap
            samples = Silence(0.12);
            AddTones(samples, {{0.0, 0.12, 180.0, 1.0}}, 45.0);
            AddNoise(samples, 0.6, 80.0, 0.5);
            break;
        case Type::Win:  // a rising major arpeggio
            samples = Silence(0.8);
            // The notes overlap: the second starts at 0.15 s while the first sounds until 0.3 s,
            // and their samples add up.
            AddTones(samples,
                     {{0.0, 0.3, 523.3, 0.8},
                      {0.15, 0.3, 659.3, 0.8},
                      {0.3, 0.5, 784.0, 0.8},
                      {0.45, 0.35, 1046.5, 0.9}},
                     6.0);
            break;
        case Type::Lose:  // a falling minor line
            samples = Silence(0.8);
            AddTones(samples, {{0.0, 0.3, 392.0, 0.8}, {0.2, 0.3, 349.2, 0.8}, {0.4, 0.4, 311.1, 0.8}}, 5.0);
            break;
        case Type::ClickButton:  // a short click
            samples = Silence(0.05);
            AddTones(samples, {{0.0, 0.05, 1400.0, 1.0}}, 120.0);
            break;
        case Type::Random:  // a rising chirp of three blips
            samples = Silence(0.3);
            AddTones(samples, {{0.0, 0.1, 660.0, 0.8}, {0.1, 0.1, 880.0, 0.8}, {0.2, 0.1, 1175.0, 0.8}},
                     25.0);
            break;
        case Type::SuperChecker:  // a bright sparkle
            samples = Silence(0.6);
            AddTones(samples,
                     {{0.0, 0.25, 1046.5, 0.7},
                      {0.08, 0.25, 1318.5, 0.7},
                      {0.16, 0.3, 1568.0, 0.7},
                      {0.24, 0.36, 2093.0, 0.6}},
                     9.0);
            break;
        case Type::Explosion:  // a soft pop of paper confetti
            samples = Silence(0.5);
            AddNoise(samples, 1.0, 9.0, 0.15);
            AddTones(samples, {{0.0, 0.2, 70.0, 0.8}}, 20.0);
            break;
    }
    Normalize(samples, 0.85f);
    return samples;
}

// One byte holds one mono sample, so the sample count is also the data size in bytes.
std::vector<uint8_t> BoardGameClips::ToWav(const std::vector<float>& samples) {
    const uint32_t dataSize = static_cast<uint32_t>(samples.size());
    std::vector<uint8_t> wav;
    wav.reserve(44 + samples.size() + 1);
    for (char c : std::string("RIFF")) {
        wav.push_back(static_cast<uint8_t>(c));
    }
    // Counts everything after this field, including the pad byte. For the 551 samples of Click it
    // is 36 + 551 + 1 = 588, in a file of 596 bytes.
    PutLittleEndian(wav, 36 + dataSize + (dataSize % 2), 4);
    for (char c : std::string("WAVEfmt ")) {
        wav.push_back(static_cast<uint8_t>(c));
    }
    PutLittleEndian(wav, 16, 4);          // format chunk size
    PutLittleEndian(wav, 1, 2);           // PCM
    PutLittleEndian(wav, 1, 2);           // mono
    PutLittleEndian(wav, SampleRate, 4);  // sample rate
    PutLittleEndian(wav, SampleRate, 4);  // bytes per second
    PutLittleEndian(wav, 1, 2);           // block align
    PutLittleEndian(wav, 8, 2);           // bits per sample
    for (char c : std::string("data")) {
        wav.push_back(static_cast<uint8_t>(c));
    }
    // The data size leaves out the pad byte, so a reader does not take it for a sample.
    PutLittleEndian(wav, dataSize, 4);
    for (float sample : samples) {
        float clamped = std::clamp(sample, -1.0f, 1.0f);
        // 8-bit WAV samples are unsigned with silence at 128: -1 becomes 1, 0 becomes 128 and 1
        // becomes 255. The clamp above keeps the result within a byte.
        wav.push_back(static_cast<uint8_t>(std::lround(128.0f + clamped * 127.0f)));
    }
    if (dataSize % 2 == 1) {
        wav.push_back(0);  // chunks are padded to an even size
    }
    return wav;
}

std::string BoardGameClips::ResourcePath(Type type) {
    return "Sounds/BoardGames/" + Name(type);
}

std::shared_ptr<platform::AudioClip> BoardGameClips::Load(Type type) {
    return platform::AudioClip::Load(ResourcePath(type));
}

// A clip that fails to load leaves its field null, and the player then skips that sound.
void BoardGameClips::LoadInto(AudioController& player) {
    player.MoveAudioClip = Load(Type::Move);
    player.WinAudioClip = Load(Type::Win);
    player.LoseAudioClip = Load(Type::Lose);
    player.ClickAudioClip = Load(Type::ClickButton);
    player.RandomAudioClip = Load(Type::Random);
    player.SuperCheckerAudioClip = Load(Type::SuperChecker);
    player.ExplosionAudioClip = Load(Type::Explosion);
}

AudioController* BoardGameClips::CreateSoundPlayer(platform::Entity* parent) {
    platform::Entity* holder = platform::Entity::Create("Sounds", parent);
    // Inactive until the source and clips are in place, so the player does not go live half set
    // up. Activation must stay the last step.
    holder->SetActive(false);
    auto* source = holder->AddComponent<platform::AudioSource>();
    source->spatialBlend = 0.0f;
    source->playOnAwake = false;
    auto* player = holder->AddComponent<AudioController>();
    player->SFXAudioSource = source;
    LoadInto(*player);
    holder->SetActive(true);
    return player;
}

// Stops at the first file that fails and leaves those already written. An error from creating the
// folder is not examined here; it shows up when a file in it cannot be opened.
bool BoardGameClips::WriteAll(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (Type type : AllTypes()) {
        const auto wav = ToWav(Synthesize(type));
        const auto path = folder / (Name(type) + ".wav");
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        // A file that never opened fails this check too, because writing to it leaves the stream
        // in error.
        if (!file) {
            platform::Log::Error("Could not write " + path.string());
            return false;
        }
    }
    return true;
}

}  // namespace tessel
