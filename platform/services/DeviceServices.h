#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/PerDevice.h"
#include "platform/http/HttpRequest.h"

namespace platform::services {

// The accessors of a device service made on first use: T::Of(device), or T::Current().
template <typename T>
class DeviceService {
public:
    static T& Of(Device& device) {
        static PerDeviceObject<T> services;
        return services.In(device.Statics(), [] { return std::make_shared<T>(); });
    }
    static T& Current() { return Of(*Device::Current()); }
};

// Answers of the runtime-permission adapter.
enum class PermissionResult : int32_t { NoAnswer = 0, Granted = 1, Denied = 2 };

enum class LocationStatus : int32_t { Unknown = 0, Authorized = 1, Denied = 2, Restricted = 3 };

// The simulated headset's side of runtime permissions: what a check and a request answer (scriptable
// by tests and the runner), which requests were made, and how often the settings page was opened.
// By default a check has no answer and a request is granted. Like a device, it remembers what a
// request answered: a later check of that permission gives the same answer, unless the check itself
// was scripted.
class RuntimePermissions : public DeviceService<RuntimePermissions> {
public:
    PermissionResult Check(const std::string& permission) const;
    PermissionResult Request(const std::string& permission);
    void OpenSettings() { ++m_SettingsOpened; }

    void SetCheckResult(const std::string& permission, PermissionResult result) {
        m_Checks[permission] = result;
    }
    void SetRequestResult(const std::string& permission, PermissionResult result) {
        m_Requests[permission] = result;
    }
    const std::vector<std::string>& RequestsMade() const { return m_Made; }
    int SettingsOpenedCount() const { return m_SettingsOpened; }

    LocationStatus Location() const { return m_Location; }
    void SetLocation(LocationStatus status) { m_Location = status; }

private:
    std::map<std::string, PermissionResult> m_Checks;
    std::map<std::string, PermissionResult> m_Requests;
    std::map<std::string, PermissionResult> m_Answered;
    std::vector<std::string> m_Made;
    int m_SettingsOpened = 0;
    LocationStatus m_Location = LocationStatus::Unknown;
};

// How the app was started: the launch intent's text extras and its data string.
class LaunchIntent : public DeviceService<LaunchIntent> {
public:
    std::optional<std::string> StringExtra(const std::string& name) const;
    const std::optional<std::string>& DataString() const { return m_Data; }
    const std::map<std::string, std::string>& Extras() const { return m_Extras; }

    void SetStringExtra(const std::string& name, std::string value) { m_Extras[name] = std::move(value); }
    void SetDataString(std::optional<std::string> data) { m_Data = std::move(data); }
    void Clear();

private:
    std::map<std::string, std::string> m_Extras;
    std::optional<std::string> m_Data;
};

// Fixed facts of the simulated headset.
struct DeviceIdentity : DeviceService<DeviceIdentity> {
    std::string serialNumber = "TSL0SIM000001";
    int32_t sdkLevel = 29;
};

// Launches of other applications and logged intents, as the device-side helpers would do them. Each
// is logged and recorded so tests and the runner can see what the app asked for.
class AppLauncher : public DeviceService<AppLauncher> {
public:
    struct Launch {
        std::string appId;
        std::string packageName;
        std::string extraData;  // what the launched app finds in its intent extra "extraData"
    };

    // False when the device refuses the launch (a package it cannot start); a refused launch is
    // logged and not recorded.
    bool LaunchApp(const std::string& appId, const std::string& packageName, const std::string& payloadJson);
    // Tests and the runner: launches of this package are refused from now on, as for an app that is
    // not installed.
    void RefusePackage(const std::string& packageName) { m_Refused.insert(packageName); }
    // Writes every part of the intent to the log.
    void LogFullContent(const LaunchIntent& intent);

    const std::vector<Launch>& Launches() const { return m_Launches; }
    int IntentsLogged() const { return m_IntentsLogged; }

private:
    std::vector<Launch> m_Launches;
    std::set<std::string> m_Refused;
    int m_IntentsLogged = 0;
};

// How the device reaches the internet, as the system reports it.
enum class NetworkReachability : int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

// The simulated headset's network: on the local network unless a test or the runner says otherwise.
class InternetReachability : public DeviceService<InternetReachability> {
public:
    NetworkReachability Reachability() const { return m_Reachability; }
    void SetReachability(NetworkReachability reachability) { m_Reachability = reachability; }

private:
    NetworkReachability m_Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

// System pages and actions the app can ask for; recorded, and quitting ends the device's run.
class SystemActions : public DeviceService<SystemActions> {
public:
    void OpenWifiSettings() { ++m_WifiSettingsOpened; }
    void OpenUrl(const std::string& url) { m_OpenedUrls.push_back(url); }
    void Quit();

    int WifiSettingsOpenedCount() const { return m_WifiSettingsOpened; }
    const std::vector<std::string>& OpenedUrls() const { return m_OpenedUrls; }

private:
    int m_WifiSettingsOpened = 0;
    std::vector<std::string> m_OpenedUrls;
};

}  // namespace platform::services
