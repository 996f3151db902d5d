/*
 * Builds the pet's experience from its registered template on a scratch device, then asks the
 * tagged audio manager for two of the rabbit's sounds. The templates must be registered before
 * Instantiate, which looks them up by name, and the device scope must be open before either.
 */
#include "scenes/PetTemplates.h"

#include <gtest/gtest.h>

#include "pet/rabbit/QuibblyRabbit.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "toolkit/audio/KFAudio.h"

namespace tessel {
namespace {

// The pet brings its own sounds: the rabbit's chatter and the magic food's change play from the
// experience's audio manager, from clips that exist.
TEST(PetTemplates, ThePetsAudioManagerPlaysTheRabbitsChatterAndTheMagicFoodsChange) {
    platform::testing::LogCapture log;
    platform::Device device;
    platform::DeviceScope scope{&device};
    scenes::RegisterPetTemplates();
    ASSERT_NE(platform::Instantiate(scenes::kPetExperienceTemplate), nullptr);
    device.StepFrames(1);
    platform::Entity* holder = platform::FindWithTag(Kettleforge::Audio::KFAudio::Tag);
    ASSERT_NE(holder, nullptr);
    auto* audio = holder->GetComponent<Kettleforge::Audio::KFAudio>();
    for (const char* key : {QuibblyRabbit::kQuorvelSounds, QuibblyRabbit::kSkinChangeSound}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(audio->PlaySound(key).has_value());
        bool playing = false;
        // A value returned by PlaySound doesn't show which clip is heard, so the sources
        // themselves are searched. The clip's name must equal the key. That also keeps the second
        // key from passing on the first key's sound, which may still be playing.
        for (platform::AudioSource* source : platform::FindAll<platform::AudioSource>()) {
            if (source->IsPlaying() && source->clip && source->clip->Name() == key) {
                playing = true;
                EXPECT_GT(source->clip->Length(), 0.3f) << "the clip's file was read";
            }
        }
        EXPECT_TRUE(playing);
    }
}

}  // namespace
}  // namespace tessel
