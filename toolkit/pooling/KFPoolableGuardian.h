#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Kettleforge::Pooling {

class KFObjectPooler;

// Sits on every pooled copy and knows how to send it back to its pool.
class KFPoolableGuardian : public platform::Behaviour {
public:
    int32_t PoolKey = 0;
    std::string PoolName;

    // The registry on the object tagged "KFObjectPooler", found once; null when there is none.
    KFObjectPooler* MyKFObjectPooler();
    // Back to the registry; without a registry the object is destroyed.
    void ReturnToPool();
    // Returns after `delay` seconds of real time (unaffected by the time scale).
    void ReturnToPoolAfterDelay(float delay);

private:
    platform::Routine ReturnAfter(float delay);

    platform::Ref<KFObjectPooler> myKFObjectPooler;
};

}  // namespace Kettleforge::Pooling
