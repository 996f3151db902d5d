/*
 * Answers permission, intent, launch and quit calls for the simulated device by looking up
 * scripted values and recording what was asked. Permission requests feed later checks through the
 * remembered answers, while launches are either refused or appended to a list that tests can read.
 */
#include "platform/services/DeviceServices.h"

#include "platform/core/Device.h"
#include "platform/core/PerDevice.h"
#include "platform/log/Log.h"

namespace platform::services {

// A scripted check wins even when it says NoAnswer; otherwise the last remembered request answer
// counts, and a permission without one gives NoAnswer.
PermissionResult RuntimePermissions::Check(const std::string& permission) const {
    if (auto scripted = m_Checks.find(permission); scripted != m_Checks.end()) {
        return scripted->second;
    }
    auto answered = m_Answered.find(permission);
    return answered == m_Answered.end() ? PermissionResult::NoAnswer : answered->second;
}

PermissionResult RuntimePermissions::Request(const std::string& permission) {
    m_Made.push_back(permission);
    Log::Info("Requesting permission " + permission);
    auto it = m_Requests.find(permission);
    const PermissionResult answer = it == m_Requests.end() ? PermissionResult::Granted : it->second;
    // NoAnswer is not stored, so an earlier Granted or Denied survives a request that got no
    // answer.
    if (answer != PermissionResult::NoAnswer) {
        m_Answered[permission] = answer;
    }
    return answer;
}

std::optional<std::string> LaunchIntent::StringExtra(const std::string& name) const {
    auto it = m_Extras.find(name);
    if (it == m_Extras.end()) {
        return std::nullopt;
    }
    return it->second;
}

void LaunchIntent::Clear() {
    m_Extras.clear();
    m_Data.reset();
}

bool AppLauncher::LaunchApp(const std::string& appId, const std::string& packageName,
                            const std::string& payloadJson) {
    if (m_Refused.contains(packageName)) {
        Log::Warning("The device cannot launch " + packageName + " (" + appId + ")");
        return false;
    }
    Log::Info("Launching " + packageName + " (" + appId + ") with extra data " + payloadJson);
    m_Launches.push_back({appId, packageName, payloadJson});
    return true;
}

void AppLauncher::LogFullContent(const LaunchIntent& intent) {
    ++m_IntentsLogged;
    Log::Info("Intent data: " + intent.DataString().value_or("(none)"));
    for (const auto& [name, value] : intent.Extras()) {
        Log::Info("Intent extra " + name + ": " + value);
    }
}

void SystemActions::Quit() {
    // Without a current device there is nothing to quit, and the call does nothing.
    if (Device* device = Device::Current()) {
        device->Quit();
    }
}

}  // namespace platform::services
