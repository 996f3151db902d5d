#pragma once

#include <cstdint>
#include <unordered_map>

#include "toolkit/util/KFTimer.h"
#include "toolkit/util/Singleton.h"

namespace Kettleforge {

// The scene's timers by key, made on first request and kept.
class KFTimerCollection : public Singleton<KFTimerCollection> {
public:
    // The timer under the key (its clock id is the key); the reference stays valid while the
    // collection lives.
    KFTimer& GetTimer(int32_t key);

private:
    std::unordered_map<int32_t, KFTimer> timers;
};

}  // namespace Kettleforge
