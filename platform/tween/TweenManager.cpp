/*
 * Advances the tweens of one device. A frame hook calls Update, which passes the root tweens in
 * list order to Step; Step spends the start delay, then has GotoPosition apply values and run
 * callbacks. Dead and parented entries stay in the list during the pass and are swept once after
 * it, so callbacks may add or kill tweens while it runs. KillCore ends a single tween, and a
 * sequence takes its children down with it.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/Device.h"
#include "platform/core/PerDevice.h"
#include "platform/log/Log.h"

namespace platform::detail {
namespace {
PerDevice<std::shared_ptr<TweenManager>> gDetached;  // the manager used outside any device
}

TweenManager& TweenManager::Of(Device& device) {
    static PerDeviceObject<TweenManager> managers;
    return managers.In(device.Statics(), [&device] { return std::make_shared<TweenManager>(&device); });
}

TweenManager& TweenManager::Current() {
    if (Device* device = Device::Current()) {
        return Of(*device);
    }
    auto& manager = gDetached.Get();
    if (!manager) {
        manager = std::make_shared<TweenManager>(nullptr);
    }
    return *manager;
}

TweenManager::TweenManager(Device* device) : m_Device(device) {
    m_Tweens.reserve(m_Capacity);
    if (m_Device) {
        m_Hook = m_Device->AddFrameHook(FramePhase::Tweens, [this] { Update(); });
    } else {
        Log::Warning("Tweens: created outside any device; they will not update");
    }
}

namespace {
void KillChildrenSilently(TweenCore& core);
}

TweenManager::~TweenManager() {
    // The device removes its hooks before its statics; nothing to unhook here.
    for (auto& core : m_Tweens) {
        // Handles share ownership and can outlive the manager; the flag turns them inactive.
        // Children need the recursion because they leave the list once they have a parent.
        core->killed = true;
        KillChildrenSilently(*core);
    }
}

void TweenManager::SetCapacity(size_t capacity) {
    // Asking for 10 while 40 tweens are held gives 40. A new capacity also lets the warning appear
    // again.
    m_Capacity = std::max(capacity, m_Tweens.size());
    m_Tweens.reserve(m_Capacity);
    m_WarnedCapacity = false;
}

void TweenManager::Add(const std::shared_ptr<TweenCore>& core) {
    core->serial = m_NextSerial++;
    core->manager = this;
    // The size counts killed tweens not yet swept. At the default, the 1251st entry warns once and
    // doubles the capacity to 2500.
    if (m_Tweens.size() == m_Capacity) {
        if (!m_WarnedCapacity) {
            Log::Warning("Tweens: more than " + std::to_string(m_Capacity) +
                         " tweens at once; raise the capacity to avoid growing the storage");
            m_WarnedCapacity = true;
        }
        m_Capacity *= 2;
        m_Tweens.reserve(m_Capacity);
    }
    m_Tweens.push_back(core);
}

void TweenManager::Revive(const std::shared_ptr<TweenCore>& core) {
    core->killed = false;
    core->killedByAutoKill = false;
    // A sequence killed in the current pass may still be listed; a second entry would step it
    // twice a frame.
    if (std::find(m_Tweens.begin(), m_Tweens.end(), core) == m_Tweens.end()) {
        m_Tweens.push_back(core);
    }
}

void TweenManager::Update() {
    const Clock& clock = m_Device->GetClock();
    const auto scaled = static_cast<float>(clock.deltaTime);
    const auto unscaled = static_cast<float>(clock.unscaledDeltaTime);
    // Tweens made during this pass wait for the next frame.
    const size_t count = m_Tweens.size();
    // Indexing is needed here: a callback can add tweens and reallocate the vector, which would
    // invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        TweenCore* core = m_Tweens[i].get();
        if (!core->killed && !core->parent) {
            std::shared_ptr<TweenCore> hold = m_Tweens[i];
            Step(*core, scaled, unscaled);
        }
    }
    // A tween that joined a sequence is driven by it, and the sequence holds it: the list keeps only
    // roots, so that a long-lived sequence's finished steps cost the frame nothing.
    std::erase_if(m_Tweens,
                  [](const std::shared_ptr<TweenCore>& core) { return core->killed || core->parent; });
}

void TweenManager::Step(TweenCore& c, float scaledDelta, float unscaledDelta) {
    // Checked before the playing flag, so a paused tween also goes when its target does.
    if (c.TargetGone()) {
        KillCore(c, false, true);
        return;
    }
    if (!c.playing) {
        return;
    }
    float delta = c.unscaled ? unscaledDelta : scaledDelta;
    if (!c.backwards && !c.delayDone) {
        c.delayElapsed += delta;
        if (c.delayElapsed < c.delay) {
            return;
        }
        // The time beyond the delay goes into the tween: with a delay of 0.25 and frames of 0.1,
        // the third frame moves it by 0.05.
        delta = c.delayElapsed - c.delay;
        c.delayDone = true;
    }
    GotoPosition(c, c.position + (c.backwards ? -delta : delta));
    // A callback inside GotoPosition may already have killed the tween. The auto-kill mark is set
    // first, so it is in place when the kill callback runs.
    if (c.complete && c.autoKill && !c.killed) {
        c.killedByAutoKill = true;
        KillCore(c, false, false);
    }
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    ForEachRoot([&n](const auto&) { ++n; });
    return n;
}

size_t TweenManager::PlayingCount() const {
    size_t n = 0;
    ForEachRoot([&n](const auto& core) { n += core->playing ? 1 : 0; });
    return n;
}

namespace {
// Walks nested sequences to the bottom without running any child's kill callback; callback steps
// have no tween and are skipped.
void KillChildrenSilently(TweenCore& core) {
    if (auto* seq = dynamic_cast<SequenceCore*>(&core)) {
        for (auto& step : seq->steps) {
            if (step.tween && !step.tween->killed) {
                step.tween->killed = true;
                KillChildrenSilently(*step.tween);
            }
        }
    }
}
}  // namespace

void KillCore(TweenCore& core, bool complete, bool silent) {
    if (core.killed) {
        return;
    }
    if (complete && !silent && !core.Infinite() && !core.TargetGone()) {
        core.backwards = false;
        GotoPosition(core, core.TotalDuration());
        // The callbacks run by the jump to the end may kill the tween themselves; going on would
        // end it twice.
        if (core.killed) {
            return;
        }
    }
    core.killed = true;
    core.playing = false;
    KillChildrenSilently(core);
    if (!silent && core.onKill) {
        // Moved to a local so that the callable stays alive while it runs, even if it replaces the
        // tween's callback or drops the last handle.
        TweenCallback onKill = std::move(core.onKill);
        onKill();
    }
}

}  // namespace platform::detail
