// The pet rabbit in a shared room of four people.
//
// BM_PetFrameAtRest: every person's rabbit has been born and sits still; each frame of the first
// device (its own rabbit and the three peers' copies, the relay's serialisation) is timed on its
// own. Goal: a median of 0.1 ms or less.
//
// BM_PetLateJoinReplay: the owner has sent 500 buffered calls to its rabbit (looks, temporary looks,
// hats, carried objects); a fifth person joins and the joiner's frames from the join until its copy
// shows the owner's last hat are timed together. Goal: 5 ms or less.
//
// BM_PetOwnerRabbitFrame: one person on a floor with a navigation mesh, the rabbit born and
// following the player's reticle, which looks for the ground ahead every frame; each whole frame of
// the device (the idle rules, the jump manager, the reticle, the follower, the steering) is timed
// on its own. No path is asked for while timing. Goal: a median of 0.05 ms or less.
//
// BM_PetStartPathingOnTheHomeFloor: the home room started as the runner starts it, its navigation
// mesh built; a rabbit on the entertainment corner's floor is sent to the far side of it and back,
// each call of StartPathing (the links, the path and the destination) timed on its own.
// Goal: a median of 0.3 ms or less.
//
// BM_PetPickAPlaceToRun and BM_PetCouldHide: the run-around's choice of a far point and the hide's
// check for any hidden spot each go over every vertex of the navigation mesh within one frame;
// each call is timed on its own, on the pet tests' stand-in floor (0), on a mesh of about 10 000
// vertices (1) and on the home room's floor (2), whose figure is the goal: a median of 2 ms or less.
// Nothing hides on these floors, so CouldHide looks at every vertex.
//
// BM_PetLetterPhysicsStep: ten six-letter words tumbling onto a floor (60 letter bodies), half of
// them magnetised and flying to a target (30 magnets); each frame of one physics step is timed on
// its own. Goal: a median of 1 ms or less.
//
// BM_PetWordMadeAndArmed: a six-letter word made from the word template and armed (letters,
// colliders, bodies, colour, relays), timed per word. Goal: a median of 0.3 ms or less.
//
// BM_PetSpokenCommandWord: the playtime interpreter with the shipped voice commands hears "hop"
// with the user's rabbit born in front of them: the command found, its word made from the word
// template with magnets and thrown, the letters sent to the rabbit, the usage events written; each
// call of ProcessSpeech is timed on its own. Goal: a median of 0.3 ms or less.
//
// BM_PetThrowableBoundsStep: a carrot resting on walkable ground keeps checking that it is in
// bounds; each of its physics steps with a check (the ray down, the surface point) is timed and its
// heap allocations counted. Goal: no allocation.
//
// BM_PetExperienceFrame: four people in one room, every rabbit born; the first person's device also
// carries the experience's panels (the main panel following the eye with its banner showing a
// message, the talking, settings and help cards, the see-all list), the reminder manager with its
// idle check running, and the follow reticle looking for the ground. Each frame of the first device
// (its rabbit and the three copies, the reticle, the panels, the banner, the reminder check) is timed
// on its own. Goal: a median of 0.5 ms or less.
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "bench/FrameTimes.h"
#include "bench/HomeRoom.h"

#include <optional>
#include <string>
#include <vector>

#include "pet/entry/PlayerFacade.h"
#include "pet/objects/ThrowableObject.h"
#include "pet/rabbit/HideBehavior.h"
#include "pet/rabbit/QuibblyPathNavigator.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/RunAroundBehavior.h"
#include "pet/rabbit/animal/Animal.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/rabbit/testing/WalkingRabbit.h"
#include "pet/speech/EphemeralMessageDisplay.h"
#include "pet/speech/EphemeralReminderManager.h"
#include "pet/speech/Magnetizable.h"
#include "pet/speech/PlaytimeSpeechInterpreter.h"
#include "pet/speech/RabbitCommandList.h"
#include "pet/speech/SimpleHelveticaWord.h"
#include "pet/testing/RabbitRoom.h"
#include "pet/ui/FollowMeReticle.h"
#include "platform/analytics/UsageAnalytics.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayService.h"
#include "platform/scenes/SceneManager.h"
#include "platform/testing/NavFixtures.h"
#include "platform/testing/RelayPeers.h"
#include "scenes/PetRabbitTemplates.h"
#include "scenes/PetTemplates.h"

namespace {

using tessel::QuibblyRabbit;
using tessel::pettesting::RabbitRoom;

constexpr double kFrame = 1.0 / 72;
constexpr int kFrames = 720;
constexpr int kBufferedCalls = 500;
// Everyone in the shared room of the frame benchmarks.
constexpr size_t kPeople = 4;

// Every person's device steps each iteration; only the first one's frame is timed.
void TimeTheFirstPersonsFrames(RabbitRoom& room, benchmark::State& state, const std::string& what) {
    std::vector<double> milliseconds;
    milliseconds.reserve(kFrames);
    for (auto _ : state) {
        milliseconds.push_back(tessel::bench::MillisecondsOf([&] { room.Person(0).Step(kFrame); }));
        for (size_t person = 1; person < kPeople; ++person) {
            room.Person(person).Step(kFrame);
        }
    }
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
    state.SetLabel(std::to_string(milliseconds.size()) + " frames, " + what);
}

void BM_PetFrameAtRest(benchmark::State& state) {
    platform::relay::RelayService::Shared().SetLatencyFrames(0);
    RabbitRoom room(4);
    for (size_t person = 0; person < 4; ++person) {
        room.MakeRabbit(person,
                        RabbitRoom::kSpawn + glm::vec3(0.5f * static_cast<float>(person), 0.0f, 0.0f));
    }
    room.Advance(8.0);  // born, the holes gone
    TimeTheFirstPersonsFrames(room, state, "1 rabbit and 3 copies");
}
BENCHMARK(BM_PetFrameAtRest)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

// The owner's calls, ending with the crown on.
void SendCalls(RabbitRoom& room, QuibblyRabbit& rabbit) {
    room.Person(0).Run([&] {
        for (int i = 0; i < kBufferedCalls - 1; ++i) {
            switch (i % 5) {
                case 0:
                    rabbit.ApplyAppearance(i);
                    break;
                case 1:
                    rabbit.ApplyTempAppearance(i);
                    break;
                case 2:
                    rabbit.ChangeHats(i % 2 ? RabbitRoom::kCrown : tessel::Hat::NONE_ID);
                    break;
                case 3:
                    rabbit.PickupFetchObjectSPorMP();
                    break;
                default:
                    rabbit.DropFetchObjectSPorMP();
                    break;
            }
        }
        rabbit.ChangeHats(RabbitRoom::kCrown);
    });
}

void BM_PetLateJoinReplay(benchmark::State& state) {
    platform::relay::RelayService::Shared().SetLatencyFrames(0);
    RabbitRoom room(4);
    QuibblyRabbit* rabbit = room.MakeRabbit(0);
    room.Advance(3.0);
    SendCalls(room, *rabbit);
    room.Frames(3);
    const int viewId = rabbit->View()->ViewId();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        platform::Device::Options options;
        options.writeLogFile = false;
        platform::Device& joiner = room.sim.AddDevice(options);
        platform::relay::RelayClient& client = platform::testing::ClientOf(joiner);
        joiner.Run([&] { client.Connect(platform::relay::RelaySettings{}, "0.1"); });
        platform::testing::StepUntil(room.sim, [&] { return client.InLobby(); });
        joiner.Run([&] { client.JoinOrCreateRoom(RabbitRoom::kRoom, {}); });
        double took = 0.0;
        QuibblyRabbit* copy = nullptr;
        for (int frame = 0; frame < 30; ++frame) {
            took += tessel::bench::MillisecondsOf([&] { joiner.Step(kFrame); });
            joiner.Run([&] {
                platform::relay::NetworkView* view = client.FindView(viewId);
                copy = view ? view->entity()->GetComponent<QuibblyRabbit>() : nullptr;
            });
            if (copy && copy->HatBeingWorn() == RabbitRoom::kCrown) {
                break;
            }
        }
        milliseconds.push_back(took);
        if (!copy || copy->HatBeingWorn() != RabbitRoom::kCrown) {
            state.SkipWithError("the joiner never showed the owner's hat");
            break;
        }
        room.sim.RemoveDevice(joiner);
        room.Frames(2);
    }
    state.counters["replay_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.SetLabel(std::to_string(kBufferedCalls) + " buffered calls");
}
BENCHMARK(BM_PetLateJoinReplay)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_PetOwnerRabbitFrame(benchmark::State& state) {
    RabbitRoom room(1, true);
    QuibblyRabbit* rabbit = room.MakeRabbit(0);
    room.Advance(4.0);  // born and settled near the player
    room.Person(0).Run([&] {
        rabbit->MyAnimal()->actionID = -1;
        tessel::FollowMeReticle* reticle = room.Facade(0)->FollowMe.Get();
        reticle->ReticleObject = platform::Entity::Create("Marker", reticle->entity());
        reticle->entity()->SetActive(true);
        reticle->SetIsOn(true);
    });
    room.Advance(2.0);
    std::vector<double> milliseconds;
    milliseconds.reserve(kFrames);
    for (auto _ : state) {
        milliseconds.push_back(tessel::bench::MillisecondsOf([&] { room.Person(0).Step(kFrame); }));
    }
    bool following = false;
    room.Person(0).Run([&] { following = rabbit->IsFollowingPlayer(); });
    if (!following) {
        state.SkipWithError("the rabbit does not follow the reticle");
    }
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
    state.SetLabel(std::to_string(milliseconds.size()) + " frames of the owner's rabbit");
}
BENCHMARK(BM_PetOwnerRabbitFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_PetStartPathingOnTheHomeFloor(benchmark::State& state) {
    platform::Device device(tessel::bench::SampleDeviceOptions());
    if (std::string problem = tessel::bench::StartHomeRoom(device); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    device.Advance(6.0);  // the floor's chunks built and linked
    const glm::vec3 ends[] = {{-2.2f, 0.0f, -2.2f}, {2.2f, 0.0f, 2.2f}};
    std::optional<tessel::pettesting::WalkingRabbit> rabbit;
    device.Run([&] {
        rabbit.emplace(tessel::pettesting::WalkingRabbit::Build());
        rabbit->object->SetPosition(ends[0]);
    });
    device.Advance(0.1);
    std::vector<double> milliseconds;
    int trip = 0;
    bool refused = false;
    for (auto _ : state) {
        const glm::vec3 goal = ends[++trip % 2];
        device.Run([&] {
            milliseconds.push_back(tessel::bench::MillisecondsOf(
                [&] { refused = !rabbit->navigator->StartPathing(goal) || refused; }));
            // A path that was made gives the animal its target.
            refused = refused || !rabbit->control->HasTargetPosition();
            rabbit->control->StopAnimal();
            rabbit->object->SetPosition(goal);
        });
        device.Step(kFrame);
    }
    if (refused) {
        state.SkipWithError("a path was refused");
    }
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
    state.SetLabel(std::to_string(milliseconds.size()) + " calls across the home floor");
}
BENCHMARK(BM_PetStartPathingOnTheHomeFloor)->Iterations(200)->Unit(benchmark::kMillisecond);

enum class MeshQuery { PickAPlaceToRun, CouldHide };

// Times the query on the rabbit object of `device`, whose navigation mesh is in place.
void TimeMeshQuery(benchmark::State& state, platform::Device& device, platform::Entity& rabbit,
                   MeshQuery query) {
    tessel::RunAroundBehavior* run = nullptr;
    FerroweAnimations::AnimalAIControl* control = nullptr;
    size_t vertices = 0;
    device.Run([&] {
        run = rabbit.AddComponent<tessel::RunAroundBehavior>();
        run->SetEnabled(false);  // only its choice is timed, never its run
        control = rabbit.GetComponent<FerroweAnimations::AnimalAIControl>();
        vertices = platform::NavigationSystem::Of(device).CalculateTriangulation().vertices.size();
    });
    std::vector<double> milliseconds;
    for (auto _ : state) {
        device.Run([&] {
            milliseconds.push_back(tessel::bench::MillisecondsOf([&] {
                if (query == MeshQuery::PickAPlaceToRun) {
                    benchmark::DoNotOptimize(run->PickAPlaceToRun());
                } else {
                    benchmark::DoNotOptimize(tessel::HideBehavior::CouldHide(*control));
                }
            }));
            run->AlreadyVisitedPoints.clear();
        });
    }
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
    state.SetLabel(std::to_string(vertices) + " vertices");
}

// About 10 000 vertices: a grid of small separate platforms, four corners each.
void BuildManyPlatforms(platform::Device& device) {
    device.Run([&] {
        std::vector<platform::NavBuildSource> sources;
        constexpr int kSide = 50;
        constexpr float kSpacing = 0.8f;
        for (int x = 0; x < kSide; ++x) {
            for (int z = 0; z < kSide; ++z) {
                sources.push_back(platform::testing::FloorSource(x * kSpacing, z * kSpacing,
                                                                 x * kSpacing + 0.5f, z * kSpacing + 0.5f));
            }
        }
        platform::NavAgentSettings settings = platform::testing::SmallAnimal();
        settings.voxelSize = 0.05f;
        const float extent = kSide * kSpacing;
        platform::testing::BuildInline(platform::NavigationSystem::Of(device), sources,
                                       platform::Bounds(glm::vec3(0.5f * extent, 0.0f, 0.5f * extent),
                                                        glm::vec3(extent + 1.0f, 2.0f, extent + 1.0f)),
                                       settings);
    });
}

void TimeOnFloor(benchmark::State& state, MeshQuery query) {
    const int floor = static_cast<int>(state.range(0));
    if (floor == 2) {
        platform::Device device(tessel::bench::SampleDeviceOptions());
        if (std::string problem = tessel::bench::StartHomeRoom(device); !problem.empty()) {
            state.SkipWithError(problem.c_str());
            return;
        }
        device.Advance(6.0);  // the floor's chunks built and linked
        std::optional<tessel::pettesting::WalkingRabbit> rabbit;
        device.Run([&] {
            rabbit.emplace(tessel::pettesting::WalkingRabbit::Build());
            rabbit->object->SetPosition({-2.2f, 0.0f, -2.2f});
        });
        device.Advance(0.1);
        TimeMeshQuery(state, device, *rabbit->object, query);
        return;
    }
    RabbitRoom room(1, floor == 0);
    if (floor == 1) {
        BuildManyPlatforms(room.Person(0));
    }
    QuibblyRabbit* rabbit = room.BornRabbit(0);
    TimeMeshQuery(state, room.Person(0), *rabbit->entity(), query);
}

void BM_PetPickAPlaceToRun(benchmark::State& state) {
    TimeOnFloor(state, MeshQuery::PickAPlaceToRun);
}
BENCHMARK(BM_PetPickAPlaceToRun)->Arg(0)->Arg(1)->Arg(2)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_PetCouldHide(benchmark::State& state) {
    TimeOnFloor(state, MeshQuery::CouldHide);
}
BENCHMARK(BM_PetCouldHide)->Arg(0)->Arg(1)->Arg(2)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

tessel::SimpleHelveticaWord* MakeWord(const glm::vec3& at) {
    platform::Entity* made =
        platform::Instantiate(tessel::scenes::kPetWordTemplate, at, glm::quat(1, 0, 0, 0));
    auto* word = made->GetComponent<tessel::SimpleHelveticaWord>();
    word->SetText("rabbit");
    return word;
}

void Floor(float half, bool walkable) {
    platform::Entity* floor = platform::Entity::Create("Floor");
    floor->SetPosition({0.0f, -0.05f, 0.0f});
    floor->AddComponent<platform::BoxCollider>(glm::vec3(2 * half, 0.1f, 2 * half));
    if (walkable) {
        floor->SetLayer(platform::LayerMask::NamedLayer(tessel::ThrowableObject::kMeshLayerName));
    }
}

void BM_PetLetterPhysicsStep(benchmark::State& state) {
    tessel::scenes::RegisterPetRabbitTemplates();
    platform::Device device;
    platform::DeviceScope scope{&device};
    Floor(6.0f, false);
    platform::Entity* target = platform::Entity::Create("Target");
    target->SetPosition({0.0f, 1.0f, 3.0f});
    int magnets = 0;
    for (int w = 0; w < 10; ++w) {
        tessel::SimpleHelveticaWord* word = MakeWord({-2.5f + 0.5f * static_cast<float>(w), 1.5f, 1.0f});
        if (w % 2 == 0) {
            for (tessel::Magnetizable* magnet : word->AddMagnets()) {
                magnet->FlyToMagnet(target);
                ++magnets;
            }
        }
    }
    device.Advance(0.5);
    std::vector<double> milliseconds;
    milliseconds.reserve(kFrames);
    for (auto _ : state) {
        milliseconds.push_back(
            tessel::bench::MillisecondsOf([&] { device.Step(platform::Time::FixedDeltaTime()); }));
    }
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
    state.SetLabel(std::to_string(platform::FindAll<platform::Rigidbody>().size()) + " bodies, " +
                   std::to_string(magnets) + " magnets");
}
BENCHMARK(BM_PetLetterPhysicsStep)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_PetWordMadeAndArmed(benchmark::State& state) {
    tessel::scenes::RegisterPetRabbitTemplates();
    platform::Device device;
    platform::DeviceScope scope{&device};
    std::vector<double> milliseconds;
    milliseconds.reserve(200);
    int made = 0;
    for (auto _ : state) {
        milliseconds.push_back(tessel::bench::MillisecondsOf([&] { MakeWord({0.0f, 1.5f, 1.0f}); }));
        // A few words at a time, as a user speaks them.
        if (++made % 8 == 0) {
            for (tessel::SimpleHelveticaWord* word : platform::FindAll<tessel::SimpleHelveticaWord>()) {
                platform::DestroyImmediate(word->entity());
            }
        }
    }
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
}
BENCHMARK(BM_PetWordMadeAndArmed)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_PetSpokenCommandWord(benchmark::State& state) {
    tessel::scenes::RegisterPetRabbitTemplates();
    RabbitRoom room(1, true);
    tessel::QuibblyRabbit* rabbit = room.BornRabbit(0);
    room.Settle(0, *rabbit, {0.0f, 0.0f, 1.5f}, {0.0f, 0.0f, -1.0f});
    std::vector<double> milliseconds;
    milliseconds.reserve(200);
    room.Person(0).Run([&] {
        auto* interpreter =
            platform::Entity::Create("Playtime")->AddComponent<tessel::PlaytimeSpeechInterpreter>();
        interpreter->WordPrefab = tessel::scenes::kPetWordTemplate;
        interpreter->RabbitCommands = tessel::RabbitCommandList::Shipped().commands;
        int made = 0;
        for (auto _ : state) {
            milliseconds.push_back(tessel::bench::MillisecondsOf(
                [&] { benchmark::DoNotOptimize(interpreter->ProcessSpeech("hop", "hop")); }));
            // A few words at a time, as a user speaks them.
            if (++made % 8 == 0) {
                for (tessel::SimpleHelveticaWord* word : platform::FindAll<tessel::SimpleHelveticaWord>()) {
                    platform::DestroyImmediate(word->entity());
                }
                platform::UsageAnalytics::Current().Clear();
            }
        }
    });
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = tessel::bench::Percentile(milliseconds, 0.99);
}
BENCHMARK(BM_PetSpokenCommandWord)->Iterations(200)->Unit(benchmark::kMillisecond);

// Reaches the throwable's physics step, which the device calls only from its fixed step.
struct ThrowableStep : tessel::ThrowableObject {
    static void Run(tessel::ThrowableObject& throwable) { (throwable.*(&ThrowableStep::PhysicsStep))(); }
};

void BM_PetThrowableBoundsStep(benchmark::State& state) {
    RabbitRoom room(1);
    tessel::ThrowableObject* carrot = nullptr;
    room.Person(0).Run([&] {
        Floor(6.0f, true);
        platform::Entity* made =
            room.Facade(0)->LocalPlayer()->MakeObject(tessel::ObjectType::Carrot, RabbitRoom::kEye, true);
        carrot = made->GetComponent<tessel::ThrowableObject>();
        // Long enough to rest and keep checking through the timed steps.
        carrot->AutoDestroyDelaySeconds = 1.0e6f;
    });
    room.Advance(3.0);
    std::vector<double> milliseconds;
    milliseconds.reserve(500);
    int64_t allocations = 0;
    int checks = 0;
    room.Person(0).Run([&] {
        for (auto _ : state) {
            // Due for its next check, as every tenth of a second.
            carrot->lastBoundsCheckTime -= 2 * tessel::ThrowableObject::kBoundsCheckInterval;
            const int before = carrot->checkCount;
            const int64_t allocated = tessel::bench::AllocationCount();
            milliseconds.push_back(tessel::bench::MillisecondsOf([&] { ThrowableStep::Run(*carrot); }));
            allocations += tessel::bench::AllocationCount() - allocated;
            checks += carrot->checkCount - before;
        }
    });
    if (checks != static_cast<int>(milliseconds.size())) {
        state.SkipWithError("not every step ran a bounds check");
        return;
    }
    state.counters["median_ms"] = tessel::bench::Percentile(milliseconds, 0.5);
    state.counters["allocations_per_check"] = static_cast<double>(allocations) / checks;
    state.SetLabel(std::to_string(checks) + " bounds checks");
}
BENCHMARK(BM_PetThrowableBoundsStep)->Iterations(500)->Unit(benchmark::kMillisecond);

void BM_PetExperienceFrame(benchmark::State& state) {
    platform::relay::RelayService::Shared().SetLatencyFrames(0);
    RabbitRoom room(4);
    room.Person(0).Run([&] {
        tessel::scenes::BuildPetPanels(platform::Entity::Create("Experience"), room.Facade(0));
        tessel::FollowMeReticle* reticle = room.Facade(0)->FollowMe.Get();
        reticle->ReticleObject = platform::Entity::Create("Marker", reticle->entity());
        reticle->entity()->SetActive(true);
        reticle->SetIsOn(true);
    });
    for (size_t person = 0; person < 4; ++person) {
        room.MakeRabbit(person,
                        RabbitRoom::kSpawn + glm::vec3(0.5f * static_cast<float>(person), 0.0f, 0.0f));
    }
    room.Advance(8.0);  // born, the holes gone
    bool checking = false;
    room.Person(0).Run([&] {
        auto* manager = platform::FindFirst<tessel::EphemeralReminderManager>();
        checking = manager && manager->IdleCheckRunning();
        if (tessel::EphemeralMessageDisplay* banner = tessel::EphemeralMessageDisplay::Instance()) {
            banner->SetDisplayText("Say a word and your rabbit hears it", false, false, false, false, false);
        }
    });
    if (!checking) {
        state.SkipWithError("the reminder manager is not checking");
        return;
    }
    TimeTheFirstPersonsFrames(room, state, "1 rabbit, 3 copies, the panels");
}
BENCHMARK(BM_PetExperienceFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
