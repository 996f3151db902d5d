/*
 * Hooks the entity's destruction and, when it fires, sends the pooled objects back through their
 * guardians.
 */
#include "toolkit/pooling/KFPoolableParent.h"

#include "platform/core/Entity.h"
#include "toolkit/pooling/KFPoolableGuardian.h"

namespace Kettleforge::Pooling {

void KFPoolableParent::Awake() {
    entity()->OnDestroying.Add([this] { ReturnPooledDescendants(); }, this);
}

void KFPoolableParent::ReturnPooledDescendants() {
    // ReturnToPool destroys the object when there is no registry, so the list is gathered first
    // and each Ref is tested just before use.
    std::vector<platform::Ref<KFPoolableGuardian>> guardians;
    for (KFPoolableGuardian* guardian : entity()->GetComponentsInChildren<KFPoolableGuardian>(false)) {
        guardians.emplace_back(guardian);
    }
    for (auto& guardian : guardians) {
        if (guardian) {
            guardian->ReturnToPool();
        }
    }
}

}  // namespace Kettleforge::Pooling
