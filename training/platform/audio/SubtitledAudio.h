#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AudioClip;
}

namespace Mindloft {

// A voice clip with its subtitle track, both packaged resources, loaded once.
class SubtitledAudio {
public:
    using TimeSpan = std::chrono::milliseconds;

    struct Subtitle {
        int32_t Id = 0;
        TimeSpan TimeStart{0};
        TimeSpan TimeEnd{0};
        std::optional<std::string> Text;

        Subtitle() = default;
        Subtitle(int32_t id, TimeSpan start, TimeSpan end, std::optional<std::string> text)
            : Id(id), TimeStart(start), TimeEnd(end), Text(std::move(text)) {}
    };

    // Label lines: start seconds, tab, end seconds, tab, text.
    static constexpr const char* AUDACITY_LABELS_MATCH = R"((\d+\.\d+)\t(\d+\.\d+)\t(.+))";
    static constexpr const char* SRT_MATCH =
        R"((\d)\r\n(\d{2}:\d{2}:\d{2},\d{3}) --> (\d{2}:\d{2}:\d{2},\d{3})\r\n(.+))";
    static constexpr const char* TIMESPAN_FORMAT = R"(hh\:mm\:ss\,fff)";

    std::string _audioFilePath;
    std::string _subtitleFilePath;
    std::shared_ptr<platform::AudioClip> AudioClip;
    std::optional<std::vector<Subtitle>> Subtitles;

    const std::string& AudioFilePath() const { return _audioFilePath; }
    void SetAudioFilePath(std::string path) { _audioFilePath = std::move(path); }
    const std::string& SubtitleFilePath() const { return _subtitleFilePath; }
    void SetSubtitleFilePath(std::string path) { _subtitleFilePath = std::move(path); }
    bool IsLoaded() const { return _isLoaded; }

    // Loads the clip and the subtitles on the first call only.
    void Load();
    std::shared_ptr<platform::AudioClip> LoadAudioClip() const;
    std::optional<std::vector<Subtitle>> LoadSubtitles() const;

    // None when nothing matches.
    static std::optional<std::vector<Subtitle>> GetSubtitlesFromAudacityLabels(std::string_view text);
    static std::optional<std::vector<Subtitle>> GetSubtitlesFromSrt(std::string_view text);

private:
    bool _isLoaded = false;
};

}  // namespace Mindloft
