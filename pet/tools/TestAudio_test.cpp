/*
 * Exercises three developer tools on a simulated device: the looping chatter, the material name
 * panel and the mesh metrics panel. The chatter test builds its own audio manager and judges the
 * result by the audio sources that are really playing. The panel tests change a material or raise
 * a session event and then read the text on display, without calling the panels directly.
 */
#include "pet/tools/TestAudio.h"

#include <gtest/gtest.h>

#include "pet/rabbit/animal/MaterialChanger.h"
#include "pet/tools/ARMeshMetricsUI.h"
#include "pet/tools/MaterialNameDebug.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "toolkit/audio/AudioClipCategory.h"
#include "toolkit/audio/AudioPlayerTemplates.h"
#include "toolkit/audio/KFAudio.h"
#include "toolkit/audio/SingleAudioClip.h"
#include "toolkit/pooling/KFObjectPooler.h"

namespace tessel {
namespace {

using namespace Kettleforge::Audio;

constexpr const char* kChatter = "Murmelhop";

// An audio manager whose "Murmelhop" is one short clip.
void AddChatter() {
    // These two names must match the pool templates given to the manager below.
    RegisterAudioPlayerTemplates("PetTest/ToolSimplePlayer", "PetTest/ToolCrossPlayer");
    platform::Entity* pooler = platform::Entity::Create("Pooler");
    pooler->SetTag(Kettleforge::Pooling::KFObjectPooler::Tag);
    pooler->AddComponent<Kettleforge::Pooling::KFObjectPooler>();
    platform::Entity* managerObject = platform::Entity::Create("Audio");
    managerObject->SetTag(KFAudio::Tag);
    auto* manager = managerObject->AddComponent<KFAudio>();
    manager->SimpleAudioPlayerPoolTemplate = "PetTest/ToolSimplePlayer";
    manager->CrossFadeAudioPlayerPoolTemplate = "PetTest/ToolCrossPlayer";
    platform::Entity* category = platform::Entity::Create("Rabbit", managerObject);
    // The category stays inactive until its key and its clip are in place, so whatever it does on
    // becoming active finds both.
    category->SetActive(false);
    category->AddComponent<AudioClipCategory>()->CategoryKey = "Rabbit";
    auto* clip = platform::Entity::Create(kChatter, category)->AddComponent<SingleAudioClip>();
    // The length of 0.5 s sets the timing of the loop test: with the tool's pause of 0.2 s, a new
    // round begins about every 0.7 s.
    clip->Clip = std::make_shared<platform::AudioClip>(kChatter, 0.5f);
    category->SetActive(true);
}

int ChattersPlaying() {
    int playing = 0;
    for (platform::AudioSource* source : platform::FindAll<platform::AudioSource>()) {
        // Each source that passes adds one. The clip is tested before its name is read, as a
        // source may have none.
        playing += source->IsPlaying() && source->clip && source->clip->Name() == kChatter;
    }
    return playing;
}

class DeveloperToolsTest : public ::testing::Test {
protected:
    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(DeveloperToolsTest, StartingTheChatterTwiceLeavesOneSoundThatLoopsUntilStopped) {
    AddChatter();
    auto* tool = platform::Entity::Create("TestAudio")->AddComponent<TestAudio>();
    device.StepFrames(1);
    tool->StartQuorvel();
    // The second start has to stop the first sound, or two loops would run and one of them would
    // have no id left.
    tool->StartQuorvel();
    ASSERT_TRUE(tool->currentId);
    // A stopped looping sound finishes its clip (half a second) and then goes; the other plays its
    // clip again after a pause of 0.2 s.
    device.Advance(0.9);
    // The first sound ended at about 0.5 s, while the second is in its next round, from about 0.7
    // s to 1.2 s.
    EXPECT_EQ(ChattersPlaying(), 1);
    device.Advance(1.1);
    // At 2 s the loop is in the pause between rounds, about 1.9 s to 2.1 s, so the test asks for
    // the id instead of counting sources.
    EXPECT_TRUE(platform::FindWithTag(KFAudio::Tag)->GetComponent<KFAudio>()->IsPlaying(*tool->currentId))
        << "until stopped";
    tool->StopQuorvel();
    EXPECT_FALSE(tool->currentId);
    // Longer than the 0.5 s clip, so a round still sounding at the stop would have finished.
    device.Advance(0.8);
    EXPECT_EQ(ChattersPlaying(), 0);
}

TEST_F(DeveloperToolsTest, TheMaterialPanelShowsTheLastMaterialNameAndTheMetricsPanelItsFigures) {
    auto* panel = platform::Entity::Create("MaterialName")->AddComponent<MaterialNameDebug>();
    panel->Display = platform::Entity::Create("Display")->AddComponent<platform::ui::Text>();
    // Text set beforehand shows that the panel clears the display itself.
    panel->Display->SetText("old");
    device.StepFrames(1);
    EXPECT_EQ(panel->Display->GetText(), "");
    auto* renderer = platform::Entity::Create("Body")->AddComponent<platform::MeshRenderer>();
    auto brown = std::make_shared<platform::Material>();
    brown->name = "RabbitBrown";
    FerroweAnimations::MaterialItem skin{"Skin", renderer, 0, {brown}};
    ASSERT_TRUE(skin.ChangeMaterial(0));
    EXPECT_EQ(panel->Display->GetText(), "RabbitBrown");

    auto* metrics = platform::Entity::Create("Metrics")->AddComponent<ARMeshMetricsUI>();
    metrics->Stats = platform::Entity::Create("Stats")->AddComponent<platform::ui::Text>();
    // The component was added to an active object before Stats was set. Switching the object off
    // and on enables it again with Stats in place.
    metrics->entity()->SetActive(false);
    metrics->entity()->SetActive(true);
    // The first two figures change places in the text: 1.5 appears as Avg T and 12 as Blocks.
    platform::ar::ArSession::Current().OnMeshMetrics.Invoke({1.5f, 12, 3.25f, 0.5f, 2.0f});
    EXPECT_EQ(metrics->Stats->GetText(),
              "Blocks: 12; Avg T: 1.50; Ups/Sec: 3.25;\n Blocks/update: 0.50; Coll/update: 2.00");
    metrics->entity()->SetActive(false);
    platform::ar::ArSession::Current().OnMeshMetrics.Invoke({9.0f, 1, 1, 1, 1});
    // Searching backwards from position 0 can match just the start of the text. The new figures
    // would have begun with "Blocks: 1;".
    EXPECT_EQ(metrics->Stats->GetText().rfind("Blocks: 12", 0), 0u) << "not listening while disabled";
}

}  // namespace
}  // namespace tessel
