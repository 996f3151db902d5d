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
#include "platform/core/MainThreadQueue.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {

class Entity;
class Component;
class Behaviour;
class SceneManager;
struct SceneData;
class SettingsStore;
class ProtectedStore;
class FileRoots;

// Points in a frame where other layers of the platform hook in (input, physics, tweens, ...).
enum class FramePhase {
    Input,       // after callbacks from other threads, before the fixed steps
    AfterFixed,  // after each fixed step's FixedUpdate: the physics step and its messages
    Tweens,      // after delayed invocations, before LateUpdate
    EndOfFrame,  // after end-of-frame routine waits, before destroyed objects are removed
};

// Application information and notifications of one device.
struct ApplicationInfo {
    std::string version = "1.4.2";
    std::string productName = "Tessel";
    std::string packageId = "com.tessel.home";
    bool isEditor = false;
    bool isDebugBuild = false;
};

// One headset running the app: its own world of entities and scenes, clock, statics and services.
// A process normally runs one device; tests and the simulation run several side by side.
//
// One frame (Step) runs, in order:
//   1. callbacks posted from other threads (HTTP, platform services, relay), then Input hooks;
//   2. fixed steps of 0.02 s as the elapsed scaled time needs, each: FixedUpdate, AfterFixed hooks,
//      routines waiting for the fixed step;
//   3. Start of components that have not started, then Update in execution order;
//   4. routines waiting for a frame, for time, for a condition, a routine or an operation;
//   5. delayed and repeating invocations that are due;
//   6. Tweens hooks; 7. LateUpdate;
//   8. scene operations (loads, activations, unloads);
//   9. routines waiting for the end of the frame, then EndOfFrame hooks;
//  10. removal of objects destroyed during the frame.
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

    Clock& GetClock() { return m_Clock; }
    const Clock& GetClock() const { return m_Clock; }
    DeviceStatics& Statics() { return m_Statics; }
    MainThreadQueue& MainQueue() { return *m_MainQueue; }
    const MainThreadQueuePtr& MainQueuePtr() const { return m_MainQueue; }
    SceneManager& Scenes() { return *m_Scenes; }
    // The device's key-value settings, token store and file roots (created on first use).
    SettingsStore& Settings();
    ProtectedStore& Protected();
    FileRoots& Files();
    const std::filesystem::path& DataDir();

    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int token);

    // Application notifications; each goes to every active and enabled behaviour in creation order.
    // Pausing and quitting then save the settings store, so nothing set before is lost to a kill.
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void Quit();
    bool QuitRequested() const { return m_QuitRequested; }
    Event<bool> OnPause;
    Event<bool> OnFocus;
    Event<> OnQuit;

    // World.
    Entity* CreateEntity(std::string name, Entity* parent);
    void Destroy(Entity* entity, double delaySeconds = 0);
    void Destroy(Component* component, double delaySeconds = 0);
    void DestroyImmediate(Entity* entity);
    void DestroyImmediate(Component* component);
    std::vector<Component*> ComponentsInCreationOrder() const;
    size_t EntityCount() const { return m_Entities.size(); }

    // Wake suspension: while suspended, new components are woken only when it ends (scene builds and
    // template instantiation build a whole tree first).
    void SuspendWake() { ++m_WakeSuspended; }
    void ResumeWake();

    // The scene that receives new root entities.
    SceneData* SceneForNewEntities() const;

    // Used by the routine layer.
    RoutineHandle StartRoutine(Behaviour* owner, const std::string& name, Routine routine);
    void StopRoutine(const std::shared_ptr<RoutineState>& state);
    void StopRoutines(Behaviour* owner, const std::string* name);
    void ResumeRoutine(const std::shared_ptr<RoutineState>& state);

    // Used by Behaviour for invocations.
    void ScheduleInvocation(Behaviour* owner, const std::string& name, double delay, double period,
                            std::function<void()> call);
    void CancelInvocations(const Behaviour* owner, const std::string* name);
    bool HasInvocation(const Behaviour* owner, const std::string* name) const;

private:
    void SaveSettings();
    friend class Entity;
    friend class Behaviour;
    friend class SceneManager;

    struct Invocation {
        Ref<Behaviour> owner;
        std::string name;
        double due = 0;
        double period = -1;  // negative: once
        std::function<void()> call;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };

    void RunFrame(double deltaSeconds);
    void AdvanceClock(double deltaSeconds);
    void RunHooks(FramePhase phase);
    void RunFixedSteps();
    void RunStarts();
    void RunUpdates(void (Behaviour::*hook)());
    void RunRoutinePass();
    void RunEndOfFrameRoutines();
    void RunInvocations();
    void RunDelayedDestroys();
    void RemoveDestroyed();
    void FirstFrameNotifications();
    bool WaitSatisfied(const RoutineState& state) const;
    void ResumeWaiters(RoutineState& finished);
    void FinishRoutine(const std::shared_ptr<RoutineState>& state);

    void RegisterComponent(Component* component);
    void RequestWake(Component* component);
    void Wake(Component* component);
    void RefreshEnabled(Behaviour* behaviour);
    void OnActiveChanged(Entity& entity, bool active);
    void ScheduleDestroy(Object* target, bool& pendingFlag, double delaySeconds);
    void DestroyEntityNow(Entity* entity, bool notifyParent);
    void DestroyComponentNow(Component* component);
    void Bury(std::unique_ptr<Entity> entity);
    std::unique_ptr<Entity> TakeEntity(Entity* entity);
    void ForEachActiveBehaviour(const std::function<void(Behaviour&)>& visit);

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
    std::unique_ptr<SceneManager> m_Scenes;
    bool m_InFrame = false;
    bool m_FirstFrameDone = false;
    bool m_QuitRequested = false;

    std::vector<std::unique_ptr<Entity>> m_Entities;
    std::vector<std::unique_ptr<Entity>> m_Graveyard;  // removed, freed at the end of the frame
    std::vector<std::unique_ptr<Component>> m_ComponentGraveyard;
    std::vector<Component*> m_Components;  // creation order; null once removed
    std::map<int, std::vector<Behaviour*>> m_UpdateOrder;
    size_t m_RemovedComponents = 0;
    std::vector<Ref<Behaviour>> m_PendingStart;
    std::vector<Ref<Component>> m_PendingWake;
    int m_WakeSuspended = 0;
    std::vector<Ref<Object>> m_DestroyQueue;
    std::vector<DelayedDestroy> m_DelayedDestroys;

    std::vector<std::shared_ptr<RoutineState>> m_Routines;
    std::vector<Invocation> m_Invocations;

    struct Hook {
        int token;
        FramePhase phase;
        std::shared_ptr<std::function<void()>> hook;
    };
    std::vector<Hook> m_Hooks;
    int m_NextHookToken = 1;
    bool m_HooksRemoved = false;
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
