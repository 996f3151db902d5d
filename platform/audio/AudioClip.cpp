/*
 * Builds clip descriptions from sound files without decoding their samples. Load turns a resource
 * path into an existing file and hands it to LoadFile, which opens it, takes the frame count, rate
 * and channels, and closes it again.
 */
#include "platform/audio/AudioClip.h"

#include <sndfile.h>

#include "platform/core/Device.h"
#include "platform/log/Log.h"
#include "platform/storage/FileRoots.h"

namespace platform {

AudioClip::AudioClip(std::string name, float lengthSeconds, int32_t channels, int32_t frequency)
    : m_Name(std::move(name)),
      m_Length(lengthSeconds < 0 ? 0 : lengthSeconds),
      m_Channels(channels),
      m_Frequency(frequency) {}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& path) {
    // Zeroed because libsndfile wants the format field at 0 when opening for reading.
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        Log::Warning("Audio clip '" + path.filename().string() +
                     "' could not be read: " + sf_strerror(nullptr));
        return nullptr;
    }
    sf_close(file);
    if (info.samplerate <= 0) {
        Log::Warning("Audio clip '" + path.filename().string() + "' has no sample rate");
        return nullptr;
    }
    // Divided in double before narrowing: 33075 frames at 22050 Hz give 1.5 s.
    auto length = static_cast<float>(static_cast<double>(info.frames) / info.samplerate);
    return std::make_shared<AudioClip>(path.stem().string(), length, info.channels, info.samplerate);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    FileRoots& files = FileRoots::Current();
    // The bare path goes first; the first file found decides, even if it turns out unreadable.
    for (const char* extension : {"", ".wav", ".ogg"}) {
        auto resolved = files.ResolveResource(resourcePath + extension);
        if (resolved && std::filesystem::is_regular_file(*resolved)) {
            return LoadFile(*resolved);
        }
    }
    Log::Warning("Audio clip '" + resourcePath + "' not found");
    return nullptr;
}

}  // namespace platform
