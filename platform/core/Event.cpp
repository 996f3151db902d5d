/*
 * Hands out listener tokens from one process-wide atomic counter starting at 1.
 */
#include "platform/core/Event.h"

#include <atomic>

namespace platform::detail {

EventToken NextEventToken() {
    static std::atomic<EventToken> next{1};
    return next.fetch_add(1);
}

}  // namespace platform::detail
