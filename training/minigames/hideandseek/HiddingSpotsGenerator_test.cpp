/*
 * Tests the ring's geometry and random turn, the clearing of spots, the distractor's timing and
 * the data of a logged shot. The ring tests register a small template under a test name before
 * generating, since the generator creates its spots by that name. MakeRing then reports angles in
 * the generator's own frame and radii in the world, so the random turn does not disturb the
 * angles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/scenes/SceneRegistry.h"
#include "training/minigames/hideandseek/Distractor.h"
#include "training/minigames/hideandseek/HiddingSpot.h"
#include "training/minigames/hideandseek/HiddingSpotsGenerator.h"
#include "training/minigames/hideandseek/Moment.h"

namespace Mindloft::MiniGames::HideAndSeek {
namespace {

constexpr const char* kSpotTemplate = "Prefabs/Testing/HiddingSpot";

// Stands in the registry as the spot's template and brings its own HiddingSpot, so the generator
// need not add one.
platform::Entity* BuildSpot() {
    platform::Entity* object = platform::Entity::Create("Spot");
    object->AddComponent<HiddingSpot>();
    return object;
}

// The spots' angles about the generator in its own frame, in degrees from 0 to 360, and their radii.
struct Ring {
    std::vector<float> degrees;
    std::vector<float> radii;
    float yaw = 0.0f;
};

Ring MakeRing(platform::Device& device, glm::vec3 at, int count, float distance) {
    Ring ring;
    device.Run([&] {
        platform::Entity* object = platform::Entity::Create("Generator");
        object->SetPosition(at);
        auto* generator = object->AddComponent<HiddingSpotsGenerator>();
        generator->_prefab = kSpotTemplate;
        generator->Generate(count, distance);
        ring.yaw = object->EulerAngles().y;
        for (const auto& spot : generator->HiddingSpots()) {
            glm::vec3 local = spot->entity()->LocalPosition();
            float degrees = glm::degrees(std::atan2(local.z, local.x));
            // atan2 gives −180 to 180, so angles below −90 are moved up a turn to keep the ring in
            // rising order. The eighth spot comes back as −112.5 and becomes 247.5, which is −67.5
            // + 7 × 45.
            ring.degrees.push_back(degrees < -90.0f ? degrees + 360.0f : degrees);
            // Measured in the world from the place given, so a ring built around the origin would
            // fail for the second position.
            ring.radii.push_back(glm::distance(spot->entity()->Position(), at));
        }
    });
    return ring;
}

TEST(HiddingSpotsTest, EightSpotsLieEvery45DegreesFromHalfAStepPastMinus90AroundTheGenerator) {
    platform::TemplateRegistry::Register(kSpotTemplate, BuildSpot);
    platform::Device device;
    // The second position is away from the origin to show that the ring follows its generator.
    for (glm::vec3 at : {glm::vec3(0.0f), glm::vec3(7.0f, 0.0f, -3.0f)}) {
        SCOPED_TRACE(at.x);
        Ring ring = MakeRing(device, at, 8, 4.0f);
        ASSERT_EQ(ring.degrees.size(), 8u);
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_NEAR(ring.degrees[i], -67.5f + 45.0f * static_cast<float>(i), 1e-3f);
            EXPECT_NEAR(ring.radii[i], 4.0f, 1e-4f) << "around the generator wherever it stands";
        }
    }
}

TEST(HiddingSpotsTest, TheRingsTurnIsSpreadOverTheWholeCircle) {
    platform::TemplateRegistry::Register(kSpotTemplate, BuildSpot);
    platform::Device device;
    std::vector<int> quarters(4, 0);
    // A fixed seed makes the 400 turns the same on every run, so the count per quarter cannot fail
    // by chance.
    device.Run([] { platform::Random::InitState(11); });
    for (int run = 0; run < 400; ++run) {
        float yaw = MakeRing(device, glm::vec3(0.0f), 3, 2.0f).yaw;
        // Brings a negative yaw into 0 to 360 before it is sorted: −90 becomes 270 and falls in
        // the last quarter.
        yaw = std::fmod(yaw + 360.0f, 360.0f);
        // The remainder by 4 keeps the index inside the vector even if the division gives 4.
        ++quarters[static_cast<size_t>(yaw / 90.0f) % 4];
    }
    for (int count : quarters) {
        EXPECT_GT(count, 70) << "about 100 of 400 in each quarter";
    }
}

TEST(HiddingSpotsTest, ClearDestroysTheSpotsAndNoSpotsGiveNoRandomOne) {
    platform::TemplateRegistry::Register(kSpotTemplate, BuildSpot);
    platform::Device device;
    device.Run([&] {
        auto* generator = platform::Entity::Create("Generator")->AddComponent<HiddingSpotsGenerator>();
        generator->_prefab = kSpotTemplate;
        // Asked before any spot exists, then with five, then after Clear, so both empty states are
        // covered.
        EXPECT_EQ(generator->GetRandomSpot(), nullptr);
        generator->Generate(5, 3.0f);
        EXPECT_NE(generator->GetRandomSpot(), nullptr);
        generator->Clear();
        EXPECT_TRUE(generator->HiddingSpots().empty());
        EXPECT_EQ(generator->GetRandomSpot(), nullptr);
    });
}

TEST(DistractorTest, PlaysOnItsFirstFrameAndThenAfterRandomPauses) {
    platform::Device device;
    platform::AudioSource* source = nullptr;
    Distractor* distractor = nullptr;
    device.Run([&] {
        platform::Entity* object = platform::Entity::Create("Distractor");
        source = object->AddComponent<platform::AudioSource>();
        // The clip lasts 0.2 seconds, less than the shortest pause, so it falls silent between
        // plays and each new start can be seen.
        source->clip = std::make_shared<platform::AudioClip>("Buzz", 0.2f);
        distractor = object->AddComponent<Distractor>();
        distractor->minWaitTime = 1.0f;
        distractor->maxWaitTime = 1.5f;
    });
    device.StepFrames(2);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GE(distractor->timeToWait, 1.0f);
    EXPECT_LE(distractor->timeToWait, 1.5f);
    // The first play is already running when the loop begins, so it is counted here and wasPlaying
    // starts as true.
    int plays = 1;
    bool wasPlaying = true;
    // 72 frames a second for ten seconds.
    for (int frame = 0; frame < 72 * 10; ++frame) {
        device.StepFrames(1);
        // Counts only the change from silent to playing, so a clip lasting several frames counts
        // once.
        plays += source->IsPlaying() && !wasPlaying ? 1 : 0;
        wasPlaying = source->IsPlaying();
    }
    // Ten seconds hold at least six pauses of 1.5 seconds and at most ten of 1 second. With the
    // first play that makes 7 to 11.
    EXPECT_GE(plays, 7) << "a pause of at most 1.5 s";
    EXPECT_LE(plays, 11) << "a pause of at least 1 s";
}

TEST(MomentTest, AShotIsLoggedWithItsResultAndLevel) {
    platform::Device device;
    device.Run([] {
        Moment found(true, 2);
        // The level serves both as the action id and as the "Turn" value.
        EXPECT_EQ(found.GetActionId(), 2);
        EXPECT_EQ(found.GetData(), (tessel::IGameMoment::Data{{"Success", "1"}, {"Turn", "2"}}));
        // The text form writes the result as True or False, while the data above holds it as "1"
        // or "0".
        EXPECT_EQ(found.ToString(), "Success: True; Turn: 2");
        Moment missed(false, 0);
        EXPECT_EQ(missed.GetData(), (tessel::IGameMoment::Data{{"Success", "0"}, {"Turn", "0"}}));
        EXPECT_EQ(missed.ToString(), "Success: False; Turn: 0");
    });
}

}  // namespace
}  // namespace Mindloft::MiniGames::HideAndSeek
