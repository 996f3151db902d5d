// Hover and click effects through the training audio hub after their first play: each play finds its
// sound object by name among the free ones and restarts it, with no new object and no clip load.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "training/platform/audio/AudioManager.h"
#include "training/platform/audio/SFXInstance.h"
#include "training/platform/audio/SFXManager.h"

namespace {

using Mindloft::Audio::SFX;

void BM_HoverAndClickPlays(benchmark::State& state) {
    platform::Log::SetMinimumStderrLevel(platform::LogLevel::Warning);
    platform::Device device;
    Mindloft::Audio::SFXManager* sfx = nullptr;
    Mindloft::Audio::AudioManager* manager = nullptr;
    device.Run([&] {
        platform::Entity* root = platform::Entity::Create("Audio");
        sfx = platform::Entity::Create("SFX", root)->AddComponent<Mindloft::Audio::SFXManager>();
        sfx->_audioObjectsParent = platform::Entity::Create("Sounds", root);
        manager = root->AddComponent<Mindloft::Audio::AudioManager>();
        manager->_sfxManager = sfx;
    });
    device.StepFrames(1);
    int64_t loads = 0;
    size_t objects = 0;
    // The whole measurement sits inside one Run call and steps no frame, so the figure covers the
    // plays and stops alone, without any frame work.
    device.Run([&] {
        // Hover has to be played before Click: the timed loop picks the sound objects by position,
        // 0 for Hover and 1 for Click.
        manager->Play(SFX::UI::Hover);
        manager->Play(SFX::UI::Click);
        // Both sounds are stopped before the baseline is taken, so the first timed plays already
        // find a free object each.
        manager->Stop(SFX::UI::Hover);
        manager->Stop(SFX::UI::Click);
        loads = sfx->ResourceLoads();
        objects = sfx->SoundsInScene().size();
        for (auto _ : state) {
            for (int i = 0; i < 500; ++i) {
                manager->Play(SFX::UI::Hover);
                // Stopping right after the play frees the object for the next pass; left playing,
                // it could not be reused and the object count would grow.
                sfx->SoundsInScene()[0]->Stop();
                manager->Play(SFX::UI::Click);
                sfx->SoundsInScene()[1]->Stop();
            }
        }
        // Checked once after the loop, so the comparison adds nothing to the measured time.
        if (sfx->ResourceLoads() != loads || sfx->SoundsInScene().size() != objects) {
            std::fprintf(stderr, "repeated plays created objects or loaded clips\n");
            std::abort();
        }
    });
    // One iteration is 500 passes of two plays, hence 1000 items.
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["resource_loads"] = static_cast<double>(loads);
}
BENCHMARK(BM_HoverAndClickPlays)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
