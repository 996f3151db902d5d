/*
 * Checks the two subtitle parsers on literal text, then drives a player frame by frame on a
 * platform::Device. The fixture's Play starts a clip with a label file and records callback times,
 * StepFor logs the panel's state after each frame, and ShownBetween reduces that log to the first
 * and last time a text was visible. Times are relative to start, so a test that calls the player's
 * Play directly sets start itself and clears the logged frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/ui/Text.h"
#include "training/platform/audio/SubtitledAudio.h"
#include "training/platform/audio/SubtitledAudioPlayer.h"
#include "training/platform/audio/TutorialSubtitles.h"

namespace Mindloft {
namespace {

using namespace std::chrono_literals;

constexpr const char* kFixtures = "testing/subtitles/";

// Ids count the accepted labels from 0: the noise line and the label without text take no number,
// so the second kept label is 1. The closing \r stays in the text, and times written without
// decimals match nothing.
TEST(SubtitleFileTest, LabelLinesInFileOrder) {
    auto subtitles = SubtitledAudio::GetSubtitlesFromAudacityLabels(
        "0.5\t2.0\tword\nnoise line\n12.250000\t13.5\tsecond line\r\n1.5\t2.0\t\n");
    ASSERT_TRUE(subtitles);
    ASSERT_EQ(subtitles->size(), 2u) << "a label needs some text";
    EXPECT_EQ((*subtitles)[0].Id, 0);
    EXPECT_EQ((*subtitles)[0].TimeStart, 500ms);
    EXPECT_EQ((*subtitles)[0].TimeEnd, 2000ms);
    EXPECT_EQ((*subtitles)[0].Text, "word");
    EXPECT_EQ((*subtitles)[1].Id, 1);
    EXPECT_EQ((*subtitles)[1].TimeStart, 12250ms);
    EXPECT_EQ((*subtitles)[1].Text, "second line\r");
    EXPECT_FALSE(SubtitledAudio::GetSubtitlesFromAudacityLabels("1\t2\tno decimals\n"));
}

// Ids come from the file here. 00:01:02,250 is 62 seconds and 250 ms, so 62250 ms, while an end
// time out of range turns to zero and its block is kept.
TEST(SubtitleFileTest, SubRipBlocks) {
    auto subtitles = SubtitledAudio::GetSubtitlesFromSrt(
        "1\r\n00:00:01,500 --> 00:01:02,250\r\nHello\r\n\r\n2\r\n00:00:03,000 --> 99:99:99,999\r\nThere\r\n");
    ASSERT_TRUE(subtitles);
    ASSERT_EQ(subtitles->size(), 2u);
    EXPECT_EQ((*subtitles)[0].Id, 1);
    EXPECT_EQ((*subtitles)[0].TimeStart, 1500ms);
    EXPECT_EQ((*subtitles)[0].TimeEnd, 62250ms);
    EXPECT_EQ((*subtitles)[1].Id, 2);
    EXPECT_EQ((*subtitles)[1].TimeEnd, 0ms) << "out of range is zero";
    EXPECT_FALSE(SubtitledAudio::GetSubtitlesFromSrt("nothing here"));
}

// One frame as the player left it, with its time since Play.
struct Frame {
    double time;
    bool shown;
    std::string text;
};

class SubtitledAudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        device.Run([&] {
            platform::Entity* object = platform::Entity::Create("Voice");
            // The source goes on before the player, whose Awake looks it up on the same entity.
            object->AddComponent<platform::AudioSource>();
            player = object->AddComponent<SubtitledAudioPlayer>();
            platform::Entity* panel = platform::Entity::Create("Subtitles");
            subtitles = panel->AddComponent<UI::TutorialSubtitles>();
            subtitles->_background = platform::Entity::Create("Background", panel);
            subtitles->_label = platform::Entity::Create("Label", panel)->AddComponent<platform::ui::Text>();
            player->_subtitles = subtitles;
            subtitles->Enable(false);
        });
        device.StepFrames(1);
    }

    // Delay and start are set before the player's own Play, since a missing clip calls back inside
    // that call and the callback reads start. calledBackInPlay is taken straight after it, before
    // another frame can run.
    void Play(const std::string& clip, const std::string& labels, float delay = 0.0f) {
        audio.SetAudioFilePath(clip.empty() ? "" : kFixtures + clip);
        audio.SetSubtitleFilePath(kFixtures + labels);
        device.Run([&] {
            player->Delay = delay;
            start = platform::Time::Now();
            player->Play(&audio, [&] { callbacks.push_back(platform::Time::Now() - start); });
            calledBackInPlay = !callbacks.empty();
        });
    }

    // Steps frames for `seconds`, noting the panel after each.
    void StepFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame at 72 per second: 4.9 s is 352.8 frames, so 353.
        const int count = static_cast<int>(seconds * 72.0 + 0.5);
        for (int i = 0; i < count; ++i) {
            device.StepFrames(1);
            device.Run([&] {
                frames.push_back({platform::Time::Now() - start, subtitles->Shown(), subtitles->Text()});
            });
        }
    }

    // The first and last frame times at which `text` was shown; none when never.
    std::optional<std::pair<double, double>> ShownBetween(const std::string& text) const {
        std::optional<std::pair<double, double>> span;
        for (const Frame& f : frames) {
            if (f.shown && f.text == text) {
                // A text seen in a single frame yields the same time twice.
                if (!span) {
                    span.emplace(f.time, f.time);
                }
                span->second = f.time;
            }
        }
        return span;
    }

    platform::Device device;
    SubtitledAudioPlayer* player = nullptr;
    UI::TutorialSubtitles* subtitles = nullptr;
    SubtitledAudio audio;
    double start = 0;
    std::vector<double> callbacks;
    bool calledBackInPlay = false;
    std::vector<Frame> frames;
};

constexpr double kFrame = 1.0 / 72.0;

// The line runs from 0.5 to 2.0 s and outlasts the 1 s clip, so its end decides the callback; with
// a delay of 0.25 both move to 2.25 s. The start is not delayed.
TEST_F(SubtitledAudioPlayerTest, TheLineShowsFromItsStartToItsEndPlusTheDelay) {
    struct Case {
        float delay;
        double lastShown;
    };
    for (Case c : {Case{0.0f, 2.0}, Case{0.25f, 2.25}}) {
        SCOPED_TRACE(c.delay);
        frames.clear();
        callbacks.clear();
        audio = SubtitledAudio();
        Play("Voice1s", "OneLine", c.delay);
        StepFor(3.0);
        auto span = ShownBetween("word");
        ASSERT_TRUE(span);
        EXPECT_NEAR(span->first, 0.5, kFrame);
        EXPECT_NEAR(span->second, c.lastShown, kFrame);
        ASSERT_EQ(callbacks.size(), 1u);
        EXPECT_NEAR(callbacks[0], c.lastShown, 2 * kFrame);
        EXPECT_FALSE(subtitles->Shown());
    }
}

// One update either shows or hides, so a line that begins at the very moment another ends waits
// for a later frame. Adjacent frames already differ by a whole kFrame, so the search for a hidden
// frame is what proves the gap.
TEST_F(SubtitledAudioPlayerTest, TouchingLinesAreHiddenThenTheNextShownInALaterFrame) {
    Play("Voice1s", "Touching");
    StepFor(2.5);
    auto first = ShownBetween("first");
    auto second = ShownBetween("second");
    ASSERT_TRUE(first && second);
    EXPECT_GT(second->first, first->second + kFrame / 2) << "at least one frame without a line between them";
    const auto gap = std::find_if(frames.begin(), frames.end(),
                                  [&](const Frame& f) { return f.time > first->second && !f.shown; });
    ASSERT_NE(gap, frames.end());
    EXPECT_LT(gap->time, second->first);
}

TEST_F(SubtitledAudioPlayerTest, ALineThatCutsAnotherShortShowsItsOwnWordsFromItsStart) {
    Play("Voice3s", "LastEndsAt5");
    StepFor(3.5);
    ASSERT_TRUE(ShownBetween("end"));
    SubtitledAudio second;
    second.SetAudioFilePath(std::string(kFixtures) + "Voice1s");
    second.SetSubtitleFilePath(std::string(kFixtures) + "OneLine");
    device.Run([&] {
        // Restarting the test's clock here makes the 0.5 s below count from the second Play.
        start = platform::Time::Now();
        player->Play(&second, nullptr);
        EXPECT_FALSE(subtitles->Shown()) << "the cut line's words go with it";
    });
    frames.clear();
    StepFor(1.0);
    EXPECT_FALSE(ShownBetween("end"));
    auto word = ShownBetween("word");
    ASSERT_TRUE(word);
    EXPECT_NEAR(word->first, 0.5, kFrame);
}

// The clip is 3 s long but the last line ends at 5 s, so the player must go on after the sound:
// 353 frames bring it to about 4.9 s, and 22 more to about 5.2 s.
TEST_F(SubtitledAudioPlayerTest, ACallbackWaitsForTheClipAndTheLastLine) {
    Play("Voice3s", "LastEndsAt5");
    ASSERT_EQ(audio.Subtitles->size(), 2u);
    StepFor(4.9);
    EXPECT_TRUE(callbacks.empty());
    StepFor(0.3);
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_GT(callbacks[0], 5.0);
    EXPECT_FALSE(player->IsPlaying());
    device.Run([&] { EXPECT_FALSE(player->AudioSource()->clip); });
}

TEST_F(SubtitledAudioPlayerTest, AMissingClipCallsBackInPlay) {
    Play("NoSuchVoice", "OneLine");
    EXPECT_TRUE(calledBackInPlay);
    EXPECT_FALSE(player->IsPlaying());
    StepFor(1.0);
    EXPECT_EQ(callbacks.size(), 1u);
    EXPECT_FALSE(ShownBetween("word"));
}

// Six more seconds go past the 5 s at which the callback would have come, so a late one would
// show.
TEST_F(SubtitledAudioPlayerTest, ResetWhilePlayingHidesThePanelAndNeverCallsBack) {
    Play("Voice3s", "LastEndsAt5");
    StepFor(1.0);
    EXPECT_TRUE(subtitles->Shown());
    device.Run([&] { player->Reset(); });
    EXPECT_FALSE(subtitles->Shown());
    EXPECT_EQ(subtitles->Text(), "");
    StepFor(6.0);
    EXPECT_TRUE(callbacks.empty());
}

TEST_F(SubtitledAudioPlayerTest, AnEmptyFileEndsWithTheClip) {
    Play("Voice1s", "Empty");
    EXPECT_FALSE(audio.Subtitles);
    StepFor(1.5);
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_NEAR(callbacks[0], 1.0, 2 * kFrame);
}

TEST_F(SubtitledAudioPlayerTest, WindowsLineEndsStayInTheText) {
    Play("Voice1s", "Windows");
    StepFor(2.5);
    EXPECT_TRUE(ShownBetween("one\r"));
    EXPECT_TRUE(ShownBetween("two\r"));
}

TEST_F(SubtitledAudioPlayerTest, PauseStopsTheWorkWhileTheClockRunsOn) {
    Play("Voice3s", "LastEndsAt5");
    StepFor(1.0);
    device.Run([&] { player->Pause(true); });
    StepFor(1.0);
    EXPECT_TRUE(subtitles->Shown()) << "nothing changes while paused";
    device.Run([&] {
        EXPECT_FALSE(player->AudioSource()->IsPlaying());
        player->Pause(false);
        EXPECT_TRUE(player->AudioSource()->IsPlaying());
    });
    // The first update after resuming sees about 2 s elapsed, past the line's end, and hides it.
    StepFor(0.1);
    EXPECT_FALSE(subtitles->Shown()) << "the first line ended at 1.5 s of the clock";
}

}  // namespace
}  // namespace Mindloft
