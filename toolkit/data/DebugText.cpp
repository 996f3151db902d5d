/*
 * Chooses the target at each call, so a changed handler takes effect with the next text.
 */
#include "toolkit/data/DebugText.h"

#include "platform/log/Log.h"

namespace Kettleforge {

void DebugText::Debug(const std::string& text) {
    if (const Handler& handler = handler_.Get()) {
        handler(text);
    } else {
        platform::Log::Info(text);
    }
}

}  // namespace Kettleforge
