/*
 * Plays countdowns on a simulated device and compares what was shown, and when, with the expected
 * sequence. Start begins a countdown and StepFor advances it frame by frame, with Watch noting
 * after each frame the texts that have just appeared. Callback times go into calledBack, measured
 * like the label times from startTime. Engine objects are touched inside device.Run, and results
 * are carried out through the fixture's fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/ui/Text.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/scenes/Countdown.h"
#include "training/platform/scenes/SceneLabelEffect.h"
#include "training/platform/scenes/SceneLabelTemplate.h"

namespace tessel {
namespace {

// Times count as equal within 0.03 s, about two frames at 72 frames a second, because a label can
// only appear on a frame.
struct Shown {
    double time;
    std::string text;
    bool operator==(const Shown& o) const { return std::abs(time - o.time) < 0.03 && text == o.text; }
};

// Lets GoogleTest print a failed comparison as entries such as 2@1.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << s.text << "@" << s.time;
}

class CountdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The template has to be registered before the first label is created from kPath.
        SceneLabelTemplate::Register();
        device.Run([&] {
            Mindloft::Localization::LocaleManager::SetDefaultLocale();
            platform::Entity* object = platform::Entity::Create("Countdown");
            countdown = object->AddComponent<Countdown>();
            countdown->_effectRoot = platform::Entity::Create("Labels", object);
            countdown->_effectPrefab = SceneLabelTemplate::kPath;
            tick = object->AddComponent<platform::AudioSource>();
            tick->clip = std::make_shared<platform::AudioClip>("Tick", 0.1f);
            countdown->_audioSource = tick;
            // The object starts hidden, so a test also shows that StartCountdown activates it.
            object->SetActive(false);
        });
        device.StepFrames(1);
    }

    void Start() {
        device.Run([&] {
            // Read in the same run as the start, so the first label and an immediate callback get
            // time 0.
            startTime = platform::Time::Now();
            countdown->StartCountdown(
                [&](Countdown*) { calledBack.push_back(platform::Time::Now() - startTime); });
        });
        // The first label is already up before any frame is stepped; watching now records it at 0.
        Watch();
    }

    // Notes every label that newly shows text, with its time since the start.
    void Watch() {
        device.Run([&] {
            std::set<std::string> now;
            if (countdown->Effects()) {
                for (SceneLabelEffect* effect : *countdown->Effects()) {
                    const std::string& text = effect->_label->GetText();
                    if (!text.empty() && effect->_label->entity()->ActiveInHierarchy()) {
                        now.insert(text);
                        // A text is noted only on the frame it appears, not on each frame it stays
                        // up.
                        if (!visible.count(text)) {
                            shown.push_back({platform::Time::Now() - startTime, text});
                        }
                    }
                }
            }
            // Replacing the set, rather than adding to it, lets a later countdown's "3" count as
            // new.
            visible = now;
        });
    }

    void StepFor(double seconds) {
        // 3.9 s is 280.8 frames, rounded to 281. Stepping them singly gives Watch a look at each
        // one.
        const int frames = static_cast<int>(std::lround(seconds * 72.0));
        for (int i = 0; i < frames; ++i) {
            device.StepFrames(1);
            Watch();
        }
    }

    bool Running() {
        bool running = false;
        device.Run([&] { running = countdown->IsRunning(); });
        return running;
    }

    platform::Device device;
    Countdown* countdown = nullptr;
    platform::AudioSource* tick = nullptr;
    double startTime = 0;
    std::vector<double> calledBack;
    std::vector<Shown> shown;
    std::set<std::string> visible;
};

TEST_F(CountdownTest, ThreeTwoOneAndTheStartWordThenTheCallback) {
    Start();
    EXPECT_TRUE(Running());
    // Four labels of one second each put the callback at 4.0 s, so it must be missing at 3.9 s and
    // present at 4.1 s.
    StepFor(3.9);
    EXPECT_TRUE(calledBack.empty());
    StepFor(0.2);
    EXPECT_EQ(shown, (std::vector<Shown>{{0, "3"}, {1, "2"}, {2, "1"}, {3, "Start"}}));
    ASSERT_EQ(calledBack.size(), 1u);
    EXPECT_NEAR(calledBack[0], 4.0, 0.03);
    EXPECT_TRUE(Running()) << "the start word is still animating";
    StepFor(0.5);  // it ends 1.5 s after it was shown
    EXPECT_FALSE(Running());
    device.Run([&] {
        EXPECT_EQ(countdown->ActiveEffects(), 0);
        EXPECT_EQ(countdown->Effects()->size(), 2u) << "two labels overlap at most";
    });
    // Another second shows that the callback does not come twice.
    StepFor(1.0);
    EXPECT_EQ(calledBack.size(), 1u);
}

TEST_F(CountdownTest, ZeroShowsOnlyTheStartWordAndMinusOneCallsBackAtOnce) {
    device.Run([&] { countdown->_seconds = 0; });
    Start();
    StepFor(1.1);
    EXPECT_EQ(shown, (std::vector<Shown>{{0, "Start"}}));
    ASSERT_EQ(calledBack.size(), 1u);
    EXPECT_NEAR(calledBack[0], 1.0, 0.03);

    // The start word plays until 1.5 s; this wait takes the test to 2.1 s, so the next countdown
    // begins with no label playing.
    StepFor(1.0);
    shown.clear();
    calledBack.clear();
    device.Run([&] { countdown->_seconds = -1; });
    Start();
    ASSERT_EQ(calledBack.size(), 1u);
    // An exact comparison holds because the callback runs inside StartCountdown, before any frame
    // passes.
    EXPECT_EQ(calledBack[0], 0.0);
    StepFor(1.0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(CountdownTest, CancelAfterTheTwoShowsNoMoreAndNeverCallsBack) {
    Start();
    // At 1.2 s both "3", which lasts until 1.5 s, and "2" are playing, so Cancel has two labels to
    // hide.
    StepFor(1.2);
    device.Run([&] { countdown->Cancel(); });
    EXPECT_FALSE(Running());
    device.Run([&] {
        for (SceneLabelEffect* effect : *countdown->Effects()) {
            EXPECT_EQ(effect->_label->GetText(), "");
            EXPECT_FALSE(effect->_label->entity()->ActiveSelf());
        }
    });
    // Longer than the rest of the countdown would have taken, so a routine that had survived would
    // show up here.
    StepFor(4.0);
    EXPECT_EQ(shown, (std::vector<Shown>{{0, "3"}, {1, "2"}}));
    EXPECT_TRUE(calledBack.empty());
}

TEST_F(CountdownTest, ASecondCountdownReusesTheLabels) {
    Start();
    // The last label ends at 4.5 s, so after 6 s the whole pool is idle and the second run should
    // add no child to the label root.
    StepFor(6.0);
    size_t created = 0;
    device.Run([&] { created = countdown->_effectRoot->ChildCount(); });
    shown.clear();
    calledBack.clear();
    Start();
    StepFor(6.0);
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(calledBack.size(), 1u);
    device.Run([&] { EXPECT_EQ(static_cast<size_t>(countdown->_effectRoot->ChildCount()), created); });
}

TEST_F(CountdownTest, ACountdownCancelledWhileALabelPlaysRunsWholeWhenStartedAgain) {
    Start();
    StepFor(1.4);  // "2" is playing
    device.Run([&] { countdown->Cancel(); });
    // Time enough for the cancelled labels' animations to have run out; a late end event must not
    // upset the count used by the next run.
    StepFor(2.0);
    shown.clear();
    Start();
    StepFor(4.1);
    EXPECT_EQ(shown, (std::vector<Shown>{{0, "3"}, {1, "2"}, {2, "1"}, {3, "Start"}}));
    ASSERT_EQ(calledBack.size(), 1u);
    EXPECT_NEAR(calledBack[0], 4.0, 0.03);
}

TEST_F(CountdownTest, ItHaltsWhileTimeStandsStill) {
    Start();
    device.Run([] { platform::Time::SetTimeScale(0); });
    // Frames go on but game time does not, so only the "3" shown at the start is there.
    StepFor(5.0);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(calledBack.empty());
    device.Run([] { platform::Time::SetTimeScale(1); });
    // With time running again the whole countdown still lies ahead: the callback is due after 4 s.
    StepFor(4.5);
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(calledBack.size(), 1u);
}

}  // namespace
}  // namespace tessel
