#include "games/boardgames/ConfettiInstantiator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/boardgames/AudioController.h"
#include "games/boardgames/ConfettiParticleSystem.h"
#include "games/boardgames/ConfettiTemplates.h"
#include "games/testing/FakeAudio.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"

namespace tessel {
namespace {

constexpr double kStep = 0.005;

struct ConfettiTable {
    platform::Device device;
    testing::FakeAudio audio;
    ConfettiInstantiator* confetti = nullptr;

    ConfettiTable() {
        ConfettiTemplates::Register();
        audio.clock = [] { return platform::Time::Now(); };
        device.Run([this] {
            auto* sounds = platform::Entity::Create("Sounds");
            sounds->SetActive(false);
            auto* player = sounds->AddComponent<AudioController>();
            player->PointAudio = &audio;
            player->SFXAudioSource = &audio;
            player->ExplosionAudioClip = AudioClip{"Explosion", 0.5f};
            sounds->SetActive(true);

            auto* above = platform::Entity::Create("ConfettiSpace");
            above->SetActive(false);
            confetti = above->AddComponent<ConfettiInstantiator>();
            confetti->ColliderBounds = Bounds{glm::vec3(0.0f, 1.5f, 0.0f), glm::vec3(2.0f, 1.0f, 1.0f)};
            above->SetActive(true);
        });
    }

    std::vector<platform::Entity*> Bursts() {
        std::vector<platform::Entity*> bursts;
        device.Run([&bursts] {
            for (platform::Component* c : platform::AllComponents(false)) {
                if (dynamic_cast<ConfettiParticleSystem*>(c)) {
                    bursts.push_back(c->entity());
                }
            }
        });
        return bursts;
    }

    void RunFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kStep) {
            device.Step(kStep);
        }
    }
};

TEST(ConfettiInstantiator, TakesItsBoundsAndTemplatesWhenItWakes) {
    ConfettiTable table;
    EXPECT_EQ(table.confetti->_BoundsMinimum, glm::vec3(-1.0f, 1.0f, -0.5f));
    EXPECT_EQ(table.confetti->_BoundsMaximum, glm::vec3(1.0f, 2.0f, 0.5f));
    EXPECT_EQ(table.confetti->_Confetti, "CheckersConfetti");
    EXPECT_EQ(table.confetti->_ConfettiBig, "CheckersConfettiBig");
    EXPECT_EQ(table.confetti->_ConfettiSmall, "CheckersConfettiSmall");
    table.device.Run([&table] {
        for (int i = 0; i < 50; ++i) {
            glm::vec3 point = table.confetti->GetRandomPointWithinBounds();
            EXPECT_GE(point.x, -1.0f);
            EXPECT_LE(point.x, 1.0f);
            EXPECT_GE(point.y, 1.0f);
            EXPECT_LE(point.y, 2.0f);
            EXPECT_GE(point.z, -0.5f);
            EXPECT_LE(point.z, 0.5f);
        }
    });
}

struct Schedule {
    bool won;
    std::vector<double> times;
    std::vector<std::string> bursts;
};

TEST(ConfettiInstantiator, WinnerAndLoserSchedules) {
    const Schedule schedules[] = {
        {true,
         {0.1, 0.425, 0.625, 0.625, 0.625},
         {"CheckersConfetti (Clone)", "CheckersConfetti (Clone)", "CheckersConfettiBig (Clone)",
          "CheckersConfettiBig (Clone)", "CheckersConfettiBig (Clone)"}},
        {false,
         {0.2, 1.05, 1.8},
         {"CheckersConfettiSmall (Clone)", "CheckersConfettiSmall (Clone)", "CheckersConfettiSmall (Clone)"}},
    };
    for (const Schedule& schedule : schedules) {
        SCOPED_TRACE(schedule.won);
        ConfettiTable table;
        const double start = table.device.GetClock().time;
        table.device.Run([&] { table.confetti->PlayConfetti(schedule.won); });
        EXPECT_TRUE(table.confetti->delayConfetti.IsRunning());
        table.RunFor(2.0);
        EXPECT_FALSE(table.confetti->delayConfetti.IsRunning());

        ASSERT_EQ(table.audio.played.size(), schedule.times.size());
        for (size_t i = 0; i < schedule.times.size(); ++i) {
            const auto& bang = table.audio.played[i];
            EXPECT_EQ(bang.clip, "Explosion");
            EXPECT_TRUE(bang.positional);
            EXPECT_FLOAT_EQ(bang.volume, 0.15f);
            // Each wait resumes in the first frame at or after its end.
            EXPECT_NEAR(bang.time - start, schedule.times[i], 3 * kStep) << i;
        }
    }
}

TEST(ConfettiInstantiator, EachBurstHasItsOwnOpaqueColourAndIsRemovedWhenItsParticlesEnd) {
    ConfettiTable table;
    table.device.Run([&] { table.confetti->PlayConfetti(true); });
    table.RunFor(0.7);
    auto bursts = table.Bursts();
    ASSERT_EQ(bursts.size(), 5u);
    std::vector<std::string> names;
    std::vector<platform::Color> colours;
    table.device.Run([&] {
        for (platform::Entity* burst : bursts) {
            names.push_back(burst->Name());
            auto* particles = burst->GetComponent<ConfettiParticleSystem>();
            EXPECT_TRUE(particles->IsPlaying());
            ASSERT_TRUE(particles->Material.has_value());
            const platform::Color& colour = particles->Material->Color;
            EXPECT_EQ(colour.a, 1.0f);
            for (float channel : {colour.r, colour.g, colour.b}) {
                EXPECT_GE(channel, 0.0f);
                EXPECT_LE(channel, 1.0f);
            }
            colours.push_back(colour);
        }
    });
    EXPECT_NE(colours[0], colours[1]);
    EXPECT_NE(colours[2], colours[3]);
    EXPECT_THAT(names, ::testing::Contains("CheckersConfettiBig (Clone)").Times(3));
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
            EXPECT_TRUE(burst->GetComponent<ConfettiParticleSystem>()->IsPlaying());
        }
    });
    EXPECT_TRUE(table.audio.played.empty());
}

}  // namespace
}  // namespace tessel
