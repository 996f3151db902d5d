/*
 * Turns script lines into input for the speech recognisers, as queue entries or settings on the
 * current SpeechInputScript. CheckSpeech and RunSpeech form a pair: the run step dereferences
 * optionals that are filled only for words the check accepts. SayWords works without a check and
 * feeds the cloud and the on-device recogniser from one line.
 */
#include "tools/tessel/SpeechCommands.h"

#include <optional>
#include <string>

#include "platform/log/Log.h"
#include "platform/speech/SpeechInputScript.h"
#include "platform/text/EnumNames.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

using platform::OnDeviceSpeechItem;
using platform::SpeechInputScript;

constexpr const char* kSpeechUsage =
    "speech level N | speech answer TEXT | speech partial TEXT | speech final TEXT | speech error TEXT | "
    "speech auth Authorized|Denied|NotDetermined|Restricted | speech available on|off | speech device on|off";
// For speech the subcommand counts as a word too, which leaves 39 for TEXT; say can use all 40.
constexpr int kMaxSpokenWords = 40;
// `say` speaks loudly enough for a second.
constexpr int32_t kSayLevel = 60;
constexpr double kSaySeconds = 1.0;

// The text after the first `words` words of the line, as written.
std::string SpeechTextAfter(const ScriptLine& line, size_t words) {
    // With words = 1, "answer good  morning" has its first blank at 6 and the next word at 8, so
    // the result is "good  morning" with later spacing untouched. A line with no blank left gives
    // an empty string.
    std::string rest = line.rest;
    for (size_t i = 0; i < words; ++i) {
        const size_t end = rest.find_first_of(" \t");
        rest = end == std::string::npos ? "" : rest.substr(rest.find_first_not_of(" \t", end));
    }
    return rest;
}

std::optional<bool> SpeechOnOff(const std::string& word) {
    if (word == "on") {
        return true;
    }
    if (word == "off") {
        return false;
    }
    return std::nullopt;
}

// stoi stops at the first character it can't use, so "60x" is refused because only 2 of its 3
// characters were read. It throws for a word without a number or a value too large for int, and
// the catch turns both into nullopt, the same result as for 101.
std::optional<int32_t> SpeechLevel(const std::string& word) {
    try {
        size_t used = 0;
        const int value = std::stoi(word, &used);
        if (used == word.size() && value >= 0 && value <= 100) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Returns nullopt for a line that fits, otherwise the usage text. The count is tested before
// args[1] is read, so the order of the operands matters.
std::optional<std::string> CheckSpeech(const ScriptLine& line) {
    const std::string& what = line.args[0];
    const size_t count = line.args.size();
    const bool fits =
        (what == "level" && count == 2 && SpeechLevel(line.args[1])) ||
        ((what == "answer" || what == "partial" || what == "final" || what == "error") && count >= 2) ||
        (what == "auth" && count == 2 &&
         platform::EnumFromExactName<platform::SpeechAuthorization>(line.args[1])) ||
        ((what == "available" || what == "device") && count == 2 && SpeechOnOff(line.args[1]));
    return fits ? std::nullopt : std::optional<std::string>(std::string("usage: ") + kSpeechUsage);
}

std::optional<std::string> RunSpeech(const ScriptLine& line) {
    SpeechInputScript& script = SpeechInputScript::Current();
    const std::string& what = line.args[0];
    const std::string text = SpeechTextAfter(line, 1);
    if (what == "level") {
        // This dereference and those below need a line that CheckSpeech has accepted.
        script.SetLevel(*SpeechLevel(line.args[1]));
    } else if (what == "answer") {
        script.QueueCloudAnswer(text);
    } else if (what == "partial") {
        script.QueueOnDevice({OnDeviceSpeechItem::Kind::Partial, text});
    } else if (what == "final") {
        script.QueueOnDevice({OnDeviceSpeechItem::Kind::Final, text});
    } else if (what == "error") {
        script.QueueOnDevice({OnDeviceSpeechItem::Kind::Error, text});
    } else if (what == "auth") {
        script.authorization = *platform::EnumFromExactName<platform::SpeechAuthorization>(line.args[1]);
    } else if (what == "available") {
        script.available = *SpeechOnOff(line.args[1]);
    } else if (what == "device") {
        script.deviceHasRecognizer = *SpeechOnOff(line.args[1]);
    }
    platform::Log::Info("[Speech] " + line.rest);
    return std::nullopt;
}

std::optional<std::string> SayWords(const ScriptLine& line) {
    SpeechInputScript& script = SpeechInputScript::Current();
    // The cloud answer keeps the spacing as written, while the on-device results are rebuilt from
    // the words with single spaces.
    script.QueueCloudAnswer(line.rest);
    std::string soFar;
    for (const std::string& word : line.args) {
        // "good morning" gives the partials "good" and "good morning", then the final "good
        // morning".
        soFar += (soFar.empty() ? "" : " ") + word;
        script.QueueOnDevice({OnDeviceSpeechItem::Kind::Partial, soFar});
    }
    script.QueueOnDevice({OnDeviceSpeechItem::Kind::Final, soFar});
    script.HoldLevel(kSayLevel, kSaySeconds);
    platform::Log::Info("[Speech] said \"" + line.rest + "\"");
    return std::nullopt;
}

}  // namespace

void RegisterSpeechCommands(ScriptRunner& runner) {
    runner.Register("speech", {2, kMaxSpokenWords, kSpeechUsage, ScriptRunner::UnderDevice(RunSpeech), CheckSpeech});
    runner.Register("say", {1, kMaxSpokenWords, "say TEXT", ScriptRunner::UnderDevice(SayWords), nullptr});
}

}  // namespace tessel::runner
