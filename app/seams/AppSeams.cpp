/*
 * Holds one process-wide switch for seam warnings and writes the warning line itself.
 */
#include "app/seams/AppSeams.h"

#include <atomic>

#include "platform/log/Log.h"

namespace tessel {
namespace {

#ifdef NDEBUG
constexpr bool kWarnByDefault = false;
#else
constexpr bool kWarnByDefault = true;
#endif

std::atomic<bool> gWarningsEnabled{kWarnByDefault};

}  // namespace

bool SeamWarnings::Enabled() {
    // Relaxed order is enough, since the flag guards no other data.
    return gWarningsEnabled.load(std::memory_order_relaxed);
}

void SeamWarnings::SetEnabled(bool enabled) {
    gWarningsEnabled.store(enabled, std::memory_order_relaxed);
}

void SeamWarnings::Report(const std::string& view, const std::string& member) {
    // Does not look at the switch; NoteDefaultAnswer checks it before calling.
    platform::Log::Warning("no " + view + " installed: " + member + " answered as absent");
}

}  // namespace tessel
