/*
 * Finds the pool registry by tag when first needed and hands the entity back to it under PoolKey;
 * the delayed return waits in a routine and then takes the same path.
 */
#include "toolkit/pooling/KFPoolableGuardian.h"

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "toolkit/pooling/KFObjectPooler.h"

namespace Kettleforge::Pooling {

KFObjectPooler* KFPoolableGuardian::MyKFObjectPooler() {
    // Only a successful lookup is kept: while no registry is found, each call searches again.
    if (!myKFObjectPooler) {
        if (platform::Entity* holder = platform::FindWithTag(KFObjectPooler::Tag)) {
            myKFObjectPooler = platform::Ref<KFObjectPooler>(holder->GetComponent<KFObjectPooler>());
        }
    }
    return myKFObjectPooler.Get();
}

void KFPoolableGuardian::ReturnToPool() {
    if (KFObjectPooler* pooler = MyKFObjectPooler()) {
        pooler->Return(PoolKey, entity());
        return;
    }
    platform::Destroy(entity());
    platform::Log::Error("Destroying pooler game object");
}

void KFPoolableGuardian::ReturnToPoolAfterDelay(float delay) {
    StartRoutine(ReturnAfter(delay));
}

platform::Routine KFPoolableGuardian::ReturnAfter(float delay) {
    co_await platform::WaitForSecondsRealtime(delay);
    ReturnToPool();
}

}  // namespace Kettleforge::Pooling
