#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {
class Device;
}

namespace platform::detail {

// The tweens of one device, updated once per frame in the device's tween phase, in creation order.
// Storage is reserved up front (see SetCapacity) so that updating never allocates.
class TweenManager {
public:
    static constexpr size_t kDefaultCapacity = 1250;

    // The device's manager, created (and hooked into the device's frame) on first use. Outside any
    // device, Current() gives a manager that only explicit updates drive.
    static TweenManager& Of(Device& device);
    static TweenManager& Current();

    explicit TweenManager(Device* device);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Add(const std::shared_ptr<TweenCore>& core);
    void Update();
    void SetCapacity(size_t capacity);
    size_t Capacity() const { return m_Capacity; }

    // Root tweens (not inside a sequence) that are alive, in creation order.
    template <typename F>
    void ForEachRoot(F&& visit) const {
        size_t count = m_Tweens.size();
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<TweenCore> core = m_Tweens[i];  // visit may add tweens
            if (!core->killed && !core->parent) {
                visit(core);
            }
        }
    }
    size_t ActiveCount() const;
    size_t PlayingCount() const;

    // Brings an auto-killed sequence back (steps were appended after it completed).
    void Revive(const std::shared_ptr<TweenCore>& core);

private:
    void Step(TweenCore& core, float scaledDelta, float unscaledDelta);

    Device* m_Device;
    int m_Hook = 0;
    int64_t m_NextSerial = 1;
    size_t m_Capacity = kDefaultCapacity;
    bool m_WarnedCapacity = false;
    std::vector<std::shared_ptr<TweenCore>> m_Tweens;
};

// Ends a tween: no further updates; the kill callback runs unless silent.
void KillCore(TweenCore& core, bool complete, bool silent);

}  // namespace platform::detail
