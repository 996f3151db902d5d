#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/Frame.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/PerDevice.h"

namespace platform {

class Entity;
class Component;
class Object;
class Scheduler;
class World;
struct SceneData;
class SettingsStore;
class ProtectedStore;
class FileRoots;

// The operating system the application runs on (the editor's, when it runs in the editor).
enum class OperatingSystem : int32_t { Android = 0, Windows = 1, MacOS = 2, Linux = 3, IPhone = 4 };

// The platform the application was built for; in the editor, the one it is being built for.
enum class RuntimePlatform : int32_t { Android = 0, IPhone = 1 };

// Application information and notifications of one device.
struct ApplicationInfo {
    std::string version = "1.4.2";
    std::string productName = "Tessel";
    std::string packageId = "com.tessel.home";
    bool isEditor = false;
    OperatingSystem operatingSystem = OperatingSystem::Android;
    RuntimePlatform platform = RuntimePlatform::Android;
    bool isDebugBuild = false;
    // The frame-rate policy the application asks for: frames per second (-1: the platform's own
    // rate) and how many display refreshes a frame waits for (0: none). The simulated frame clock
    // is driven by its caller and does not follow them.
    int32_t targetFrameRate = -1;
    int32_t vSyncCount = 1;
};

// One headset running the app: its own world of entities and scenes, clock, statics and services.
// A process normally runs one device; tests and the simulation run several side by side.
//
// A device is made of readable parts: the World (entities, components, their lifecycle and
// look-ups, the scenes that hold them), the Scheduler (routines, invocations, destroy queues), and
// the frame:
// Step runs every phase of FramePhases() in order (see Frame.h and RunPhase in Device.cpp), with the
// subsystems of higher layers taking part through hooks at their named phase.
class Device {
public:
    struct Options {
        std::string name = "device";
        // Persistent data folder (created when missing). Left empty, a temporary folder is made on first
        // use and removed with the device.
        std::filesystem::path dataDir;
        std::filesystem::path sharedStorageDir;    // host folder behind "/storage/emulated/0/"
        std::filesystem::path streamingAssetsDir;  // defaults to <data>/StreamingAssets
        std::filesystem::path resourcesDir;        // defaults to the repository's assets/ folder
        bool writeLogFile = true;                  // "log.txt" in the data folder, when dataDir is given
        ApplicationInfo application;
    };

    explicit Device(Options options);
    Device() : Device(Options{}) {}
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // The device this thread is working for: the one stepping, running a callback, a worker's task or
    // `Run`; outside any scope, the only live device (null when none exists). Asking outside any scope
    // while two or more devices live is a programming error: it aborts in a Debug build and logs (and
    // gives null) in a Release build; it never guesses.
    static Device* Current();
    // The device whose scope this thread is in, or null; never fails.
    static Device* InScope();
    // The only live device, or null when there are none or several; never fails.
    static Device* Sole(size_t* liveCount = nullptr);

    const std::string& Name() const { return m_Options.name; }
    const Options& GetOptions() const { return m_Options; }
    ApplicationInfo& Application() { return m_Options.application; }

    // Frames.
    void Step(double deltaSeconds);
    // Steps frames of 1/frameRate seconds until `seconds` have passed.
    void Advance(double seconds, double frameRate = 72.0);
    void StepFrames(int frames, double deltaSeconds = 1.0 / 72.0);
    bool InFrame() const { return m_InFrame; }
    // Runs `work` with this device as the current device.
    void Run(const std::function<void()>& work);
    // Takes part in the frame at `phase` (one that takes hooks); returns a token for RemoveFrameHook.
    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int token);

    // The parts.
    World& GetWorld() { return *m_World; }
    Scheduler& GetScheduler() { return *m_Scheduler; }
    Clock& GetClock() { return m_Clock; }
    const Clock& GetClock() const { return m_Clock; }
    DeviceStatics& Statics() { return m_Statics; }
    MainThreadQueue& MainQueue() { return *m_MainQueue; }
    const MainThreadQueuePtr& MainQueuePtr() const { return m_MainQueue; }
    const std::filesystem::path& DataDir();

    // Application notifications; each goes to every active and enabled behaviour in creation order.
    // Pausing and quitting then save the settings store, so nothing set before is lost to a kill.
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void Quit();
    bool QuitRequested() const { return m_QuitRequested; }
    Event<bool> OnPause;
    Event<bool> OnFocus;
    Event<> OnQuit;

    // Shortcuts into the world.
    void Destroy(Entity* entity, double delaySeconds = 0);
    void Destroy(Component* component, double delaySeconds = 0);
    void DestroyImmediate(Entity* entity);
    void DestroyImmediate(Component* component);
    size_t EntityCount() const;
    // Wake suspension: while suspended, new components are woken only when it ends (scene builds and
    // template instantiation build a whole tree first).
    void SuspendWake();
    void ResumeWake();

private:
    // The stores are reached as SettingsStore::Of(device), ProtectedStore::Of(device) and
    // FileRoots::Of(device); the device owns them and makes each on first use.
    friend class SettingsStore;
    friend class ProtectedStore;
    friend class FileRoots;
    SettingsStore& Settings();
    ProtectedStore& Protected();
    FileRoots& Files();

    void RunFrame();
    void RunPhase(FramePhase phase);
    void SaveSettings();
    void RunFixedSteps();
    void AdvanceClock(double deltaSeconds);
    void FirstFrameNotifications();
    void OpenLogFile();
    static void ReportAmbiguousCurrent(size_t liveDevices);

    Options m_Options;
    bool m_OwnsDataDir = false;
    int m_LogSink = 0;
    std::unique_ptr<SettingsStore> m_Settings;
    std::unique_ptr<ProtectedStore> m_Protected;
    std::unique_ptr<FileRoots> m_Files;
    Clock m_Clock;
    DeviceStatics m_Statics;
    MainThreadQueuePtr m_MainQueue;
    std::unique_ptr<World> m_World;
    std::unique_ptr<Scheduler> m_Scheduler;
    FrameHooks m_Hooks;
    double m_FrameDelta = 0;
    bool m_InFrame = false;
    bool m_FirstFrameDone = false;
    bool m_QuitRequested = false;
};

// How many frames of 1/frameRate seconds make up `seconds` (at least one).
int FramesFor(double seconds, double frameRate);

// Scoped switch of the current device for this thread.
class DeviceScope {
public:
    explicit DeviceScope(Device* device);
    ~DeviceScope();
    DeviceScope(const DeviceScope&) = delete;
    DeviceScope& operator=(const DeviceScope&) = delete;

private:
    Device* m_Previous;
};

}  // namespace platform
