/*
 * Holds the fixed table of frame phases and the per-phase lists of hooks. The table is indexed by
 * enum value, which is checked at compile time. Removing a hook only empties its entry, so that
 * Run can go on counting through the list; DropRemoved later takes the empty entries out.
 */
#include "platform/core/Frame.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"

namespace platform {
namespace {

using P = FramePhase;

// The frame, in order. Device::RunPhase runs each entry.
constexpr FramePhaseInfo kPhases[] = {
    {P::Clock, "clock", false, false},
    {P::Callbacks, "callbacks", false, false},
    {P::HeadsetInput, "headset input", true, false},
    {P::Start, "start", false, false},
    {P::FixedSteps, "fixed steps", false, false},
    {P::FixedUpdate, "fixed update", false, true},
    {P::Physics, "physics", true, true},
    {P::FixedStepRoutines, "fixed-step routines", false, true},
    {P::StartAfterFixed, "start after fixed steps", false, false},
    {P::FirstFrameNotices, "first-frame notices", false, false},
    {P::Update, "update", false, false},
    {P::Navigation, "navigation", true, false},
    {P::Routines, "routines", false, false},
    {P::Invocations, "invocations", false, false},
    {P::DelayedDestroys, "delayed destroys", false, false},
    {P::Tweens, "tweens", true, false},
    {P::LateUpdate, "late update", false, false},
    {P::SceneOperations, "scene operations", true, false},
    {P::EndOfFrameRoutines, "end-of-frame routines", false, false},
    {P::Layout, "layout", true, false},
    {P::RelaySerialisation, "relay serialisation", true, false},
    {P::CameraTracking, "camera tracking", true, false},
    {P::Captures, "captures", true, false},
    {P::Observers, "observers", true, false},
    {P::RemoveDestroyed, "remove destroyed", false, false},
};

constexpr bool InEnumOrder() {
    for (size_t i = 0; i < std::size(kPhases); ++i) {
        if (static_cast<size_t>(kPhases[i].phase) != i) {
            return false;
        }
    }
    return true;
}
// InfoOf relies on this: it uses the enum value as an index without searching.
static_assert(InEnumOrder(), "the phase table lists every phase once, in the order of the enum");

}  // namespace

std::span<const FramePhaseInfo> FramePhases() {
    return kPhases;
}

const FramePhaseInfo& InfoOf(FramePhase phase) {
    return kPhases[static_cast<size_t>(phase)];
}

int FrameHooks::Add(FramePhase phase, std::function<void()> hook) {
    if (!InfoOf(phase).hook) {
        Log::Error(std::string("The frame phase '") + InfoOf(phase).name + "' takes no hooks");
        return 0;
    }
    // One counter serves all phases, so Remove needs the token alone.
    int token = m_NextToken++;
    m_Hooks[static_cast<size_t>(phase)].push_back(
        {token, std::make_shared<std::function<void()>>(std::move(hook))});
    return token;
}

void FrameHooks::Remove(int token) {
    for (auto& hooks : m_Hooks) {
        for (Hook& h : hooks) {
            if (h.token == token) {
                // The entry keeps its place, since erasing it would shift later hooks under a loop
                // in Run and make it skip one. A token that matches nothing, such as the 0 of a
                // refused hook, has no effect.
                h.call.reset();
                m_Removed = true;
            }
        }
    }
}

void FrameHooks::Run(FramePhase phase) {
    auto& hooks = m_Hooks[static_cast<size_t>(phase)];
    // Taken once: if the first of two hooks adds a third, the loop still ends after index 1.
    size_t count = hooks.size();
    for (size_t i = 0; i < count; ++i) {
        // A hook that adds another may make the vector move its entries, so the loop goes by index
        // and holds its own pointer to the function during the call.
        if (std::shared_ptr<std::function<void()>> call = hooks[i].call) {  // alive even if removed meanwhile
            (*call)();
        }
    }
}

// Shifts entries, so it must not be called from inside a running hook.
void FrameHooks::DropRemoved() {
    if (!m_Removed) {
        return;
    }
    for (auto& hooks : m_Hooks) {
        std::erase_if(hooks, [](const Hook& h) { return !h.call; });
    }
    m_Removed = false;
}

// The token counter is not reset, so a token from before cannot match a hook added later.
void FrameHooks::Clear() {
    for (auto& hooks : m_Hooks) {
        hooks.clear();
    }
}

}  // namespace platform
