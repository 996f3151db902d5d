/*
 * Creates registered objects asynchronously: InstantiateAsync counts a request and posts it to the
 * device's main queue, and DeliverPackagedLoad later builds the instance and calls the completion.
 * HoldBack makes deliveries of a reference wait in a list until LetGo posts them again, and
 * SetFailing makes them end in an error. The per-device state behind these calls is held by shared
 * pointer, while queued tasks refer to it weakly.
 */
#include "platform/resources/PackagedAssets.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/PerDevice.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"

namespace platform {
namespace {

struct PendingPackagedLoad {
    std::string reference;
    PackagedAssets::Completion completion;
};

// A request counts as pending from InstantiateAsync until its delivery, including time spent in
// held. With two requests started and one of them held back, pending is 1 once the other is
// delivered.
struct PackagedAssetsState {
    std::set<std::string> heldBack;
    std::set<std::string> failing;
    std::vector<PendingPackagedLoad> held;
    int pending = 0;
};

PerDevice<std::shared_ptr<PackagedAssetsState>> gPackagedAssets;

std::shared_ptr<PackagedAssetsState> PackagedState() {
    std::shared_ptr<PackagedAssetsState>& state = gPackagedAssets.Get();
    if (!state) {
        state = std::make_shared<PackagedAssetsState>();
    }
    return state;
}

PackagedLoad MakePackagedInstance(const PackagedAssetsState& state, const std::string& reference) {
    PackagedLoad load{reference, nullptr, ""};
    // Checked before the registry, so a reference set to fail does so whether or not it is
    // registered. The state is read at delivery, which means SetFailing also affects requests
    // already queued.
    if (state.failing.count(reference) != 0) {
        load.error = "the packaged object could not be loaded";
    } else if (!TemplateRegistry::Has(reference)) {
        load.error = "no packaged object of that reference";
    } else {
        load.instance = Instantiate(reference, nullptr, false);
        if (!load.instance) {
            load.error = "the packaged object made nothing";
        }
    }
    return load;
}

// Runs on a later frame's drain of the device's queue.
void DeliverPackagedLoad(std::weak_ptr<PackagedAssetsState> weak, PendingPackagedLoad pending) {
    // If the state is gone by the time the task runs, the request is dropped and its completion
    // isn't called.
    std::shared_ptr<PackagedAssetsState> state = weak.lock();
    if (!state) {
        return;
    }
    if (state->heldBack.count(pending.reference) != 0) {
        state->held.push_back(std::move(pending));
        return;
    }
    // Lowered before the completion runs, so a completion that asks for PendingLoads no longer
    // counts its own request.
    --state->pending;
    PackagedLoad load = MakePackagedInstance(*state, pending.reference);
    if (!load.Succeeded()) {
        Log::Warning("Packaged object " + pending.reference + " failed to load: " + load.error);
    }
    // The completion is called for failures too, with the error filled in and no instance.
    if (pending.completion) {
        pending.completion(load);
    }
}

void PostPackagedLoad(const std::shared_ptr<PackagedAssetsState>& state, PendingPackagedLoad pending) {
    std::weak_ptr<PackagedAssetsState> weak = state;
    Device::Current()->MainQueue().Post(
        [weak, pending = std::move(pending)]() mutable { DeliverPackagedLoad(weak, std::move(pending)); });
}

}  // namespace

void PackagedAssets::InstantiateAsync(const std::string& reference, Completion completion) {
    std::shared_ptr<PackagedAssetsState> state = PackagedState();
    ++state->pending;
    PostPackagedLoad(state, PendingPackagedLoad{reference, std::move(completion)});
}

void PackagedAssets::Release(Entity* instance) {
    if (instance) {
        Destroy(instance);
    }
}

int PackagedAssets::PendingLoads() {
    return PackagedState()->pending;
}

void PackagedAssets::HoldBack(const std::string& reference) {
    // A set, so holding back the same reference twice is undone by a single LetGo.
    PackagedState()->heldBack.insert(reference);
}

void PackagedAssets::LetGo(const std::string& reference) {
    std::shared_ptr<PackagedAssetsState> state = PackagedState();
    state->heldBack.erase(reference);
    auto released =
        std::stable_partition(state->held.begin(), state->held.end(),
                              [&](const PendingPackagedLoad& load) { return load.reference != reference; });
    std::vector<PendingPackagedLoad> ready(std::make_move_iterator(released),
                                           std::make_move_iterator(state->held.end()));
    state->held.erase(released, state->held.end());
    for (PendingPackagedLoad& load : ready) {
        // Released requests go through the queue again rather than being completed inside this
        // call. They were never taken off the pending count, so it isn't raised here, and a new
        // HoldBack before they run catches them again.
        PostPackagedLoad(state, std::move(load));
    }
}

void PackagedAssets::SetFailing(const std::string& reference, bool failing) {
    std::shared_ptr<PackagedAssetsState> state = PackagedState();
    if (failing) {
        state->failing.insert(reference);
    } else {
        state->failing.erase(reference);
    }
}

}  // namespace platform
