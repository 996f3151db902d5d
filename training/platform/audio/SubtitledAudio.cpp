/*
 * Loads a voice clip and turns subtitle text into timed entries. Load fetches both resources once;
 * the subtitle file is read as Audacity labels, while SRT text has its own static parser. Both
 * parsers run a pattern over the whole text and build one Subtitle per match, with times in whole
 * milliseconds. Text that does not match is passed over, and a result without entries becomes none
 * rather than an empty list.
 */
#include "training/platform/audio/SubtitledAudio.h"

#include <charconv>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/resources/Resources.h"
#include "platform/text/Regex.h"

namespace Mindloft {
namespace {

using TimeSpan = SubtitledAudio::TimeSpan;

// Decimal seconds with a point, read the same in every locale; zero when it does not parse.
TimeSpan SecondsToTimeSpan(const std::string& text) {
    double seconds = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text has to be consumed, so trailing characters count as a failure.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds)) {
        return TimeSpan(0);
    }
    // Rounds to the nearest millisecond: "12.3456" becomes 12346.
    return TimeSpan(std::llround(seconds * 1000.0));
}

// Accepts only text that is a number from end to end: "07" gives 7, while "7a" or empty text gives
// none.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "hh:mm:ss,fff" exactly; zero when it does not parse.
TimeSpan ParseClockTime(std::string_view text) {
    // The length is tested first, which makes the fixed positions here and below valid.
    if (text.size() != 12 || text[2] != ':' || text[5] != ':' || text[8] != ',') {
        return TimeSpan(0);
    }
    auto hours = Digits(text.substr(0, 2));
    auto minutes = Digits(text.substr(3, 2));
    auto seconds = Digits(text.substr(6, 2));
    auto millis = Digits(text.substr(9, 3));
    if (!hours || !minutes || !seconds || !millis || *hours > 23 || *minutes > 59 || *seconds > 59) {
        return TimeSpan(0);
    }
    // "01:02:03,450" adds up to 3723450 milliseconds.
    return std::chrono::hours(*hours) + std::chrono::minutes(*minutes) + std::chrono::seconds(*seconds) +
           TimeSpan(*millis);
}

std::optional<std::string> TextOrNone(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

void SubtitledAudio::Load() {
    if (_isLoaded) {
        return;
    }
    AudioClip = LoadAudioClip();
    Subtitles = LoadSubtitles();
    // Set even when a resource was not found, so a failed load is not repeated, and paths changed
    // afterwards have no effect on Load.
    _isLoaded = true;
}

std::shared_ptr<platform::AudioClip> SubtitledAudio::LoadAudioClip() const {
    return _audioFilePath.empty() ? nullptr : platform::AudioClip::Load(_audioFilePath);
}

std::optional<std::vector<SubtitledAudio::Subtitle>> SubtitledAudio::LoadSubtitles() const {
    std::optional<std::string> text =
        _subtitleFilePath.empty() ? std::nullopt : platform::Resources::LoadText(_subtitleFilePath);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    return GetSubtitlesFromAudacityLabels(*text);
}

std::optional<std::vector<SubtitledAudio::Subtitle>> SubtitledAudio::GetSubtitlesFromAudacityLabels(
    std::string_view text) {
    // Static, so the pattern is built on the first call and then reused.
    static const platform::text::Regex pattern(AUDACITY_LABELS_MATCH);
    std::vector<Subtitle> subtitles;
    for (const auto& match : pattern.Matches(text)) {
        // Labels carry no number, so the id is the count so far: a first line of 1.5, 2.25 and
        // "Hello" becomes id 0 from 1500 to 2250 milliseconds.
        subtitles.emplace_back(static_cast<int32_t>(subtitles.size()), SecondsToTimeSpan(match.groups[1]),
                               SecondsToTimeSpan(match.groups[2]), TextOrNone(match.groups[3]));
    }
    if (subtitles.empty()) {
        return std::nullopt;
    }
    return subtitles;
}

std::optional<std::vector<SubtitledAudio::Subtitle>> SubtitledAudio::GetSubtitlesFromSrt(
    std::string_view text) {
    // This pattern requires a carriage return and line feed after the number and after the times.
    static const platform::text::Regex pattern(SRT_MATCH);
    std::vector<Subtitle> subtitles;
    for (const auto& match : pattern.Matches(text)) {
        const auto index = static_cast<int32_t>(subtitles.size());
        // The entry keeps the number from the text; its position from 0 stands in only if that
        // number does not parse.
        subtitles.emplace_back(Digits(match.groups[1]).value_or(index), ParseClockTime(match.groups[2]),
                               ParseClockTime(match.groups[3]), TextOrNone(match.groups[4]));
    }
    if (subtitles.empty()) {
        return std::nullopt;
    }
    return subtitles;
}

}  // namespace Mindloft
