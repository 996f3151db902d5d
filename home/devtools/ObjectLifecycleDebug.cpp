/*
 * The lifecycle overrides all end in LogStep, which puts the object's name before the step. The
 * level is read at each call, so changing logType affects the next step logged.
 */
#include "home/devtools/ObjectLifecycleDebug.h"

#include <string>

#include "platform/core/Entity.h"
#include "platform/log/Log.h"

namespace tessel {

void ObjectLifecycleDebug::LogStep(std::string_view step) const {
    const std::string line = "[" + entity()->Name() + "] " + std::string(step);
    switch (logType) {
        case LogType::Error:
            platform::Log::Error(line);
            break;
        case LogType::Warning:
            platform::Log::Warning(line);
            break;
        case LogType::Info:
            platform::Log::Info(line);
            break;
    }
}

}  // namespace tessel
