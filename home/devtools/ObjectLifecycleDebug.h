#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Behaviour.h"

namespace tessel {

// Logs each step of its object's life ("[name] Awake" and so on) at a chosen severity.
class ObjectLifecycleDebug : public platform::Behaviour {
public:
    enum class LogType : int32_t { Error = 0, Warning = 1, Info = 2 };
    LogType logType = LogType::Info;

protected:
    void Awake() override { LogStep("Awake"); }
    void OnEnable() override { LogStep("OnEnable"); }
    void Start() override { LogStep("Start"); }
    void OnDisable() override { LogStep("OnDisable"); }
    void OnDestroy() override { LogStep("OnDestroy"); }

private:
    void LogStep(std::string_view step) const;
};

}  // namespace tessel
