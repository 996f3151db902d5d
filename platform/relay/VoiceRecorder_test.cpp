/*
 * Runs two simulated devices in one room and checks that a voice object made by the first plays on
 * the second only while its owner transmits sound. The object is then destroyed and made again, to
 * show that its replacement reaches the other client too. Changes take simulated time to cross
 * over, so the clock is advanced before the second device is looked at.
 */
#include "platform/relay/VoiceRecorder.h"

#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/VoiceSpeaker.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/RelayPeers.h"

namespace platform::relay {
namespace {

using platform::testing::ClientOf;
using platform::testing::JoinRoom;

// The speaker looks for the view and the recorder on its own object, so all three go on one
// entity.
Entity* BuildVoice() {
    Entity* root = Entity::Create("PhotonPlayerVoice");
    root->AddComponent<NetworkView>();
    root->AddComponent<VoiceRecorder>();
    root->AddComponent<VoiceSpeaker>();
    return root;
}

TEST(VoiceTest, RemoteSpeakerPlaysWhileTheOwnerTransmitsSoundAndTheRecorderCanBeRecreated) {
    TemplateRegistry::Register("PhotonPlayerVoice", BuildVoice);
    Simulation sim;
    Device& a = sim.AddDevice();
    Device& b = sim.AddDevice();
    ASSERT_TRUE(JoinRoom(sim, a, "voice"));
    ASSERT_TRUE(JoinRoom(sim, b, "voice"));
    Entity* voice = nullptr;
    a.Run([&] {
        voice = RelayClient::Current().Instantiate("PhotonPlayerVoice", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    });
    sim.Step(1.0 / 72);
    int viewId = voice->GetComponent<NetworkView>()->ViewId();
    // Finds the copy again on each call instead of keeping a pointer to it.
    auto speakerOnB = [&] { return ClientOf(b).FindView(viewId)->GetComponent<VoiceSpeaker>(); };
    EXPECT_FALSE(voice->GetComponent<VoiceSpeaker>()->IsPlaying());  // own voice is not played back

    voice->GetComponent<VoiceRecorder>()->SetInputLevel(0.4f);
    sim.Advance(0.3);
    EXPECT_TRUE(speakerOnB()->IsPlaying());
    EXPECT_FLOAT_EQ(ClientOf(b).FindView(viewId)->GetComponent<VoiceRecorder>()->AverageAmplitude(), 0.4f);

    // The level stays at 0.4, so the switch alone has to silence the speaker.
    voice->GetComponent<VoiceRecorder>()->SetTransmitEnabled(false);
    sim.Advance(0.3);
    EXPECT_FALSE(speakerOnB()->IsPlaying());

    a.Run([&] { EXPECT_TRUE(RelayClient::Current().Destroy(voice)); });
    sim.StepFrames(2);
    EXPECT_FALSE(ClientOf(b).FindView(viewId));
    a.Run([&] {
        voice = RelayClient::Current().Instantiate("PhotonPlayerVoice", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    });
    sim.Step(1.0 / 72);
    // Uses the new object's view id, not the earlier viewId.
    EXPECT_TRUE(ClientOf(b).FindView(voice->GetComponent<NetworkView>()->ViewId()));
}

}  // namespace
}  // namespace platform::relay
