/*
 * Checks the confetti on a simulated device: where bursts appear, when they sound, how they are
 * coloured and when they are gone. ConfettiTable registers the templates, creates the sound player
 * and wakes an instantiator over a box; tests then act inside device.Run and move time on with
 * RunFor. Timing is read from the recorded explosion sounds, since each burst of the routine plays
 * one, while Bursts finds the live particle systems themselves.
 */
#include "games/boardgames/ConfettiInstantiator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/boardgames/AudioController.h"
#include "games/boardgames/BoardGameClips.h"
#include "games/boardgames/ConfettiTemplates.h"
#include "games/testing/SoundRecorder.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

// The length of a frame in seconds, short enough against the smallest gap of 0.2 between bursts
// that a tolerance of a few frames cannot mix them up.
constexpr double kStep = 0.005;

struct ConfettiTable {
    platform::Device device;
    testing::SoundRecorder audio{device};
    ConfettiInstantiator* confetti = nullptr;

    // The space above the table: a trigger box of 2 x 1 x 1 around (0, 1.5, 0).
    ConfettiTable() : ConfettiTable(glm::vec3(0.0f, 1.5f, 0.0f), glm::vec3(0.0f)) {}
    ConfettiTable(glm::vec3 position, glm::vec3 eulerAngles) {
        ConfettiTemplates::Register();
        device.Run([&] {
            BoardGameClips::CreateSoundPlayer();

            auto* above = platform::Entity::Create("ConfettiSpace");
            // Kept inactive until position, turn and collider are in place, because Awake takes
            // the bounds once and would keep those of a half-built object.
            above->SetActive(false);
            above->SetPosition(position);
            above->SetLocalEulerAngles(eulerAngles);
            auto* space = above->AddComponent<platform::BoxCollider>(glm::vec3(2.0f, 1.0f, 1.0f));
            space->SetIsTrigger(true);
            confetti = above->AddComponent<ConfettiInstantiator>();
            above->SetActive(true);
        });
    }

    std::vector<platform::Entity*> Bursts() {
        std::vector<platform::Entity*> bursts;
        device.Run([&bursts] {
            for (platform::Component* c : platform::AllComponents(false)) {
                if (dynamic_cast<platform::ParticleSystem*>(c)) {
                    bursts.push_back(c->entity());
                }
            }
        });
        return bursts;
    }

    void RunFor(double seconds) {
        // The small allowance absorbs rounding in the summed steps, so 2.0 seconds take 400 frames
        // and not one more.
        for (double t = 0; t < seconds - 1e-9; t += kStep) {
            device.Step(kStep);
        }
    }
};

TEST(ConfettiInstantiator, TakesTheBoundsOfItsColliderAndTheTemplatesWhenItWakes) {
    struct Case {
        const char* name;
        glm::vec3 position;
        glm::vec3 eulerAngles;
        glm::vec3 min;
        glm::vec3 max;
    };
    // The quarter turn about y swaps the box's x and z sizes: 2 x 1 x 1 becomes 1 x 1 x 2, which
    // around (2, 1, 0) spans 1.5 to 2.5 in x and -1 to 1 in z.
    const Case cases[] = {
        {"above the table", {0.0f, 1.5f, 0.0f}, {0.0f, 0.0f, 0.0f}, {-1.0f, 1.0f, -0.5f}, {1.0f, 2.0f, 0.5f}},
        {"turned a quarter",
         {2.0f, 1.0f, 0.0f},
         {0.0f, 90.0f, 0.0f},
         {1.5f, 0.5f, -1.0f},
         {2.5f, 1.5f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfettiTable table(c.position, c.eulerAngles);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(table.confetti->_BoundsMinimum[axis], c.min[axis], 1e-4f) << axis;
            EXPECT_NEAR(table.confetti->_BoundsMaximum[axis], c.max[axis], 1e-4f) << axis;
        }
        EXPECT_EQ(table.confetti->_Confetti, "CheckersConfetti");
        EXPECT_EQ(table.confetti->_ConfettiBig, "CheckersConfettiBig");
        EXPECT_EQ(table.confetti->_ConfettiSmall, "CheckersConfettiSmall");
        table.device.Run([&] {
            // Widened by the same tolerance as the bounds check, since rounding in the turn can
            // put a point just past the exact corner.
            const platform::Bounds box = platform::Bounds::FromMinMax(c.min - 1e-4f, c.max + 1e-4f);
            for (int i = 0; i < 50; ++i) {
                EXPECT_TRUE(box.Contains(table.confetti->GetRandomPointWithinBounds()));
            }
        });
    }
}

TEST(ConfettiInstantiator, WithoutACollider_BurstsAtItsOwnPosition) {
    platform::Device device;
    platform::testing::LogCapture log;
    device.Run([] {
        auto* holder = platform::Entity::Create("Loose");
        holder->SetPosition(glm::vec3(1.0f, 2.0f, 3.0f));
        auto* confetti = holder->AddComponent<ConfettiInstantiator>();
        // The fallback box has no size, so low equals high on each axis and the point can be
        // compared exactly.
        EXPECT_EQ(confetti->GetRandomPointWithinBounds(), glm::vec3(1.0f, 2.0f, 3.0f));
    });
    EXPECT_TRUE(
        log.Contains("ConfettiInstantiator on 'Loose' has no collider; confetti bursts at its position"));
}

struct Schedule {
    bool won;
    std::vector<double> times;
};

TEST(ConfettiInstantiator, WinnerAndLoserSchedules) {
    // Start times are the running sums of the routine's waits: 0.1 + 0.325 + 0.2 = 0.625 for the
    // three big bursts, and 0.2 + 0.85 + 0.75 = 1.8 for the last small one.
    const Schedule schedules[] = {
        {true, {0.1, 0.425, 0.625, 0.625, 0.625}},
        {false, {0.2, 1.05, 1.8}},
    };
    for (const Schedule& schedule : schedules) {
        SCOPED_TRACE(schedule.won);
        ConfettiTable table;
        const double start = table.device.GetClock().time;
        table.device.Run([&] { table.confetti->PlayConfetti(schedule.won); });
        EXPECT_TRUE(table.confetti->delayConfetti.IsRunning());
        // Outlasts the longer schedule, which ends at 1.8 seconds, so the routine must have
        // finished.
        table.RunFor(2.0);
        EXPECT_FALSE(table.confetti->delayConfetti.IsRunning());

        const auto& played = table.audio.Played();
        ASSERT_EQ(played.size(), schedule.times.size());
        const platform::Bounds space(glm::vec3(0.0f, 1.5f, 0.0f),
                                     glm::vec3(2.0f + 1e-3f, 1.0f + 1e-3f, 1.0f + 1e-3f));
        for (size_t i = 0; i < schedule.times.size(); ++i) {
            const auto& bang = played[i];
            EXPECT_EQ(bang.clip, "Explosion");
            EXPECT_TRUE(bang.positional);
            EXPECT_FLOAT_EQ(bang.volume, 0.15f);
            EXPECT_TRUE(space.Contains(bang.position)) << i;
            // Each wait resumes in the first frame at or after its end.
            EXPECT_NEAR(bang.time - start, schedule.times[i], 3 * kStep) << i;
        }
    }
}

TEST(ConfettiInstantiator, EachBurstHasItsOwnOpaqueColourAndIsRemovedWhenItsParticlesEnd) {
    ConfettiTable table;
    table.device.Run([&] { table.confetti->PlayConfetti(true); });
    // At 0.7 seconds the last bursts, made at 0.625, are out, and the first, made at 0.1 with a
    // duration of 2, still has until 2.1, so all five are alive together.
    table.RunFor(0.7);
    auto bursts = table.Bursts();
    ASSERT_EQ(bursts.size(), 5u);
    std::vector<std::string> names;
    std::vector<platform::Color> colours;
    table.device.Run([&] {
        for (platform::Entity* burst : bursts) {
            names.push_back(burst->Name());
            auto* particles = burst->GetComponent<platform::ParticleSystem>();
            EXPECT_TRUE(particles->IsPlaying());
            EXPECT_GT(particles->ParticleCount(), 0);
            auto material = burst->GetComponent<platform::ParticleSystemRenderer>()->SharedMaterial();
            ASSERT_NE(material, nullptr);
            EXPECT_EQ(material->name, "ConfettiPaper (Instance)");
            const platform::Color colour = material->MainColor();
            EXPECT_EQ(colour.a, 1.0f);
            for (float channel : {colour.r, colour.g, colour.b}) {
                EXPECT_GE(channel, 0.0f);
                EXPECT_LE(channel, 1.0f);
            }
            colours.push_back(colour);
        }
    });
    // The colours are random, so two could be equal, but with three float channels that is too
    // unlikely to matter.
    EXPECT_NE(colours[0], colours[1]);
    EXPECT_NE(colours[2], colours[3]);
    EXPECT_THAT(names, ::testing::Contains("CheckersConfettiBig (Clone)").Times(3));
    // The big bursts are the last to go, at about 0.625 + 2.5 = 3.125 seconds; this brings the
    // time to 3.7.
    table.RunFor(3.0);
    EXPECT_TRUE(table.Bursts().empty());
}

TEST(ConfettiInstantiator, InstantiateConfettiMakesThreePlayingBurstsAtOnce) {
    ConfettiTable table;
    std::vector<platform::Entity*> bursts;
    table.device.Run([&] { bursts = table.confetti->InstantiateConfetti(); });
    ASSERT_EQ(bursts.size(), 3u);
    table.device.Run([&] {
        for (platform::Entity* burst : bursts) {
            EXPECT_EQ(burst->Name(), "CheckersConfetti (Clone)");
            EXPECT_TRUE(burst->GetComponent<platform::ParticleSystem>()->IsPlaying());
        }
    });
    // InstantiateConfetti does not go through Burst, which is where the explosion is played.
    EXPECT_TRUE(table.audio.Played().empty());
}

}  // namespace
}  // namespace tessel
