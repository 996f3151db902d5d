/*
 * One try_emplace finds or creates the timer, with the key as its clock id.
 */
#include "toolkit/util/KFTimerCollection.h"

namespace Kettleforge {

KFTimer& KFTimerCollection::GetTimer(int32_t key) {
    return timers.try_emplace(key, key).first->second;
}

}  // namespace Kettleforge
