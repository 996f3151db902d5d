/*
 * Checks which clip a waking holder hands its music source. Each call of Drawn builds a new
 * holder, so each call is one fresh draw.
 */
#include "braingames/frame/hub/SoundManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"

namespace varnesse {
namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    // The clip the music source got from a holder with these clips.
    std::string Drawn(const std::vector<std::string>& clips) {
        // Awake picks the clip, so waking is held back until the source and clips are in place;
        // otherwise it would find none and return.
        device.SuspendWake();
        platform::Entity* object = platform::Entity::Create("Sounds");
        auto* sounds = object->AddComponent<SoundManager>();
        sounds->bgAudio = object->AddComponent<platform::AudioSource>();
        for (const std::string& name : clips) {
            sounds->musicClips.push_back(std::make_shared<platform::AudioClip>(name, 60.0f));
        }
        device.ResumeWake();
        return sounds->bgAudio->clip ? sounds->bgAudio->clip->Name() : "";
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(SoundManagerTest, OfThreeClipsOnlyTheFirstTwoAreEverDrawn) {
    // The fixed seed repeats the same draws on each run. With three clips the index comes from
    // Range(0, 2), which gives 0 or 1.
    platform::Random::InitState(7);
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(Drawn({"One", "Two", "Three"}));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"One", "Two"}));
}

TEST_F(SoundManagerTest, ASingleClipIsAlwaysTakenAndNoClipsLeaveTheSourceWithout) {
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Drawn({"Only"}), "Only");
    }
    EXPECT_EQ(Drawn({}), "");
}

}  // namespace
}  // namespace varnesse
