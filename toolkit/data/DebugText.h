#pragma once

#include <functional>
#include <string>

#include "platform/core/PerDevice.h"

namespace Kettleforge {

// Where toolkit code puts texts for the on-screen debug panel. The app's debug window registers
// itself as the handler; without one the text goes to the log.
class DebugText {
public:
    using Handler = std::function<void(const std::string&)>;

    static void Debug(const std::string& text);
    // An empty handler restores the default.
    static void SetHandler(Handler handler) { handler_ = std::move(handler); }

private:
    static inline platform::PerDevice<Handler> handler_;
};

}  // namespace Kettleforge
