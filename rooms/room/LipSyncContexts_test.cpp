/*
 * Checks both lip-sync contexts against a simulated device. The first test drives the local
 * context with microphone levels around its threshold; the second feeds frames to the remote
 * context by hand and reads back what reached the avatar. Both use the same four-frame sequence,
 * whose values differ from frame to frame so that a wrong frame shows up.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/relay/VoiceRecorder.h"
#include "platform/testing/LogCapture.h"
#include "rooms/room/LipSyncCannedContext.h"
#include "rooms/room/OVRLipSyncContextCanned.h"

namespace tessel {
namespace {

using platform::headsetplatform::CannedLipSyncSequence;
using platform::headsetplatform::LipSyncFrame;
using platform::headsetplatform::PlatformAvatar;

// 1 s, four frames; frame i has visemes of 0.25 i and laughter 0.1 i.
std::shared_ptr<CannedLipSyncSequence> FourFrames(size_t visemes = 15) {
    auto sequence = std::make_shared<CannedLipSyncSequence>();
    sequence->length = 1.0f;
    for (int i = 0; i < 4; ++i) {
        LipSyncFrame frame;
        frame.frameNumber = i;
        frame.visemes.assign(visemes, 0.25f * static_cast<float>(i));
        // Frame 3, for example, carries fifteen visemes of 0.75 and a laughter score of 0.3.
        frame.laughterScore = 0.1f * static_cast<float>(i);
        sequence->entries.push_back(frame);
    }
    return sequence;
}

TEST(LipSyncContextsTest, TheLocalMouthRestsBelowTheThresholdAndFollowsTheAudioAbove) {
    platform::Device device;
    device.Run([&] {
        platform::Entity* object = platform::Entity::Create("LocalAvatar");
        auto* avatar = object->AddComponent<PlatformAvatar>();
        auto* audio = object->AddComponent<platform::AudioSource>();
        audio->clip = std::make_shared<platform::AudioClip>("voice", 1.0f);
        auto* context = object->AddComponent<OVRLipSyncContextCanned>();
        context->m_Avatar = platform::Ref<PlatformAvatar>(avatar);
        context->m_LipMovementThreshold = 0.2f;
        context->currentSequence = FourFrames();
        auto* recorder = platform::Entity::Create("Voice")->AddComponent<platform::relay::VoiceRecorder>();
        context->SetupVoiceRecorder(recorder);
        // In a one-second sequence of four frames, 0.6 s is 2.4 frames in, so the audio selects
        // frame 2 once the mouth moves.
        audio->SetTime(0.6f);
        const struct {
            float amplitude;
            // The threshold is 0.2: a level below it rests on frame 0, and a level equal to it
            // already counts as speech.
            int frame;
        } cases[] = {{0.1f, 0}, {0.2f, 2}, {0.9f, 2}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.amplitude);
            recorder->SetInputLevel(c.amplitude);
            device.Step(1.0 / 72);
            EXPECT_EQ(context->Frame().frameNumber, c.frame);
            EXPECT_EQ(avatar->CurrentLipSyncFrame().frameNumber, c.frame);
        }
    });
}

TEST(LipSyncContextsTest, AFrameOfFifteenVisemesReachesTheFaceWithTheLaughterScoreOnlyWhenLaughing) {
    platform::Device device;
    device.Run([&] {
        platform::Entity* object = platform::Entity::Create("RemoteAvatar");
        auto* avatar = object->AddComponent<PlatformAvatar>();
        auto* context = object->AddComponent<LipSyncCannedContext>();
        context->m_Avatar = platform::Ref<PlatformAvatar>(avatar);
        // UpdateFacewave returns early until the avatar's assets are loaded, so without these
        // steps the cases below would send nothing.
        for (int i = 0; i < PlatformAvatar::kLoadFrames; ++i) {
            device.Step(1.0 / 72);
        }
        ASSERT_TRUE(avatar->AssetsLoaded());
        const struct {
            const char* name;
            size_t visemes;
            bool laughter;
            float sixteenth;
            bool sent;
        } cases[] = {
            {"laughing", 15, true, 0.3f, true},
            {"not laughing", 15, false, 0.0f, true},
            {"fourteen visemes", 14, true, 0.0f, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Clears what the case before sent; otherwise the fourteen-viseme case would read old
            // weights instead of zeros.
            avatar->SetVisemes(nullptr, 0);
            avatar->SetLaughterEnabled(c.laughter);
            // Set by hand rather than through LateUpdate, because no sequence is assigned yet and
            // LateUpdate then leaves currentFrame alone.
            context->currentFrame = FourFrames(c.visemes)->entries[3];
            platform::testing::LogCapture log;
            context->UpdateFacewave();
            EXPECT_EQ(avatar->Visemes()[0], c.sent ? 0.75f : 0.0f);
            EXPECT_FLOAT_EQ(avatar->Visemes()[15], c.sixteenth);
            // The message lists the values after its text, so 0.75 formatted as 0.750000 still
            // matches this prefix.
            EXPECT_EQ(log.ContainsPrefix("Unexpected number of visemes 0.75"), !c.sent);
            if (c.sent) {
                EXPECT_FLOAT_EQ((*LipSyncCannedContext::RuntimeVisemes).visemeParams[15], c.sixteenth);
            }
        }
        // Without a voice that plays, the mouth rests on the sequence's first frame.
        context->currentSequence = FourFrames();
        // currentFrame still holds frame 3 from the last case, so reading 0 afterwards proves that
        // LateUpdate replaced it.
        device.Step(1.0 / 72);
        EXPECT_EQ(context->currentFrame.frameNumber, 0);
    });
}

}  // namespace
}  // namespace tessel
