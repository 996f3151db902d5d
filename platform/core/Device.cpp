/*
 * Runs one simulated device: its frame, clock, notifications, stores and teardown. Step opens a
 * DeviceScope and walks the phase table, and RunPhase sends each phase to the World, the
 * Scheduler, the main-thread queue or the registered hooks. The current device is a per-thread
 * pointer that DeviceScope sets and restores; outside any scope, a mutex-guarded list of live
 * devices gives the answer if it holds exactly one. The stores and a temporary data folder are
 * made on first use, and the destructor takes everything down in a fixed order.
 */
#include "platform/core/Device.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Scheduler.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/storage/FileRoots.h"
#include "platform/storage/ProtectedStore.h"
#include "platform/storage/SettingsStore.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

// Slack in seconds for rounding error when the accumulator is compared with a fixed step.
constexpr double kTimeEpsilon = 1e-9;

// One pointer per thread, so threads can work for different devices at the same time without a
// lock.
thread_local Device* t_Current = nullptr;

std::filesystem::path DefaultResourcesDir() {
    // The environment variable wins over the folder compiled in; neither is consulted when
    // Options::resourcesDir is set.
    if (const char* overridden = std::getenv("TESSEL_ASSETS_DIR")) {
        return overridden;
    }
    return TESSEL_DEFAULT_ASSETS_DIR;
}

std::mutex& DevicesMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<Device*>& LiveDevices() {
    static std::vector<Device*> devices;
    return devices;
}

}  // namespace

// ---- current device ----

Device* Device::InScope() {
    return t_Current;
}

Device* Device::Sole(size_t* liveCount) {
    // The count and the device are read under one lock, so they agree with each other.
    std::lock_guard lock(DevicesMutex());
    const auto& devices = LiveDevices();
    if (liveCount) {
        *liveCount = devices.size();
    }
    return devices.size() == 1 ? devices.front() : nullptr;
}

Device* Device::Current() {
    if (t_Current) {
        return t_Current;
    }
    size_t live = 0;
    Device* sole = Sole(&live);
    // Sole has released the mutex by now, which matters because logging the error can reach a sink
    // that calls Sole again.
    if (live >= 2) {
        ReportAmbiguousCurrent(live);
    }
    return sole;
}

void Device::ReportAmbiguousCurrent(size_t liveDevices) {
    std::string message = "Device::Current() was called outside any device scope while " +
                          std::to_string(liveDevices) +
                          " devices are live; open one with Device::Run or DeviceScope";
#ifndef NDEBUG
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
#else
    Log::Error(message);
#endif
}

// Scopes nest: each remembers the device before it and puts it back, so they must end in reverse
// order on the thread that opened them.
DeviceScope::DeviceScope(Device* device) : m_Previous(t_Current) {
    t_Current = device;
}
DeviceScope::~DeviceScope() {
    t_Current = m_Previous;
}

// ---- construction ----

Device::Device(Options options)
    : m_Options(std::move(options)), m_MainQueue(std::make_shared<MainThreadQueue>()) {
    {
        std::lock_guard lock(DevicesMutex());
        // Listed before the world is built, so the device already counts as live during the rest
        // of its construction.
        LiveDevices().push_back(this);
    }
    DeviceScope scope(this);
    m_World = std::make_unique<World>(*this);
    m_Scheduler = std::make_unique<Scheduler>(*this);
    if (!m_Options.dataDir.empty() && m_Options.writeLogFile) {
        OpenLogFile();
    }
}

void Device::OpenLogFile() {
    std::error_code error;
    // The error code is not checked here, because a folder that could not be made shows up as a
    // failed open below.
    std::filesystem::create_directories(m_Options.dataDir, error);
    auto file = std::make_shared<std::ofstream>(m_Options.dataDir / "log.txt", std::ios::app);
    if (!*file) {
        Log::Warning("Cannot open the log file in " + m_Options.dataDir.string());
        return;
    }
    // The lambda holds a shared pointer to the stream, which keeps the file open for as long as
    // the sink exists.
    m_LogSink = Log::AddSink([this, file](LogLevel level, std::string_view text) {
        // Takes lines logged in this device's scope, or outside any scope when it is the only
        // device. It asks Sole and not Current, since Current can itself log an error and would
        // come back here.
        if (t_Current == this || (!t_Current && Device::Sole() == this)) {
            *file << "[" << Log::LevelName(level) << "] " << text << '\n';
            // Flushed line by line, so the last messages are in the file even if the process dies.
            file->flush();
        }
    });
}

const std::filesystem::path& Device::DataDir() {
    if (m_Options.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessel-device-XXXXXX").string();
        // mkdtemp replaces the X characters in the string's own buffer, so it needs a writable
        // string. If it fails, the path stays empty and the next call tries again.
        if (char* made = mkdtemp(pattern.data())) {
            m_Options.dataDir = made;
            // Lets the destructor delete a folder made here but never one the caller supplied.
            m_OwnsDataDir = true;
        } else {
            Log::Error("Cannot create a temporary data folder");
        }
    }
    return m_Options.dataDir;
}

FileRoots& Device::Files() {
    if (!m_Files) {
        FileRootsConfig config;
        // DataDir() may create the temporary folder at this point; the paths are then fixed for
        // the life of the FileRoots.
        config.dataFolder = DataDir();
        config.sharedStorageRoot =
            m_Options.sharedStorageDir.empty() ? DataDir() / "shared-storage" : m_Options.sharedStorageDir;
        config.streamingAssetsFolder = m_Options.streamingAssetsDir.empty() ? DataDir() / "StreamingAssets"
                                                                            : m_Options.streamingAssetsDir;
        config.resourcesRoot =
            m_Options.resourcesDir.empty() ? DefaultResourcesDir() : m_Options.resourcesDir;
        m_Files = std::make_unique<FileRoots>(config);
    }
    return *m_Files;
}

SettingsStore& Device::Settings() {
    if (!m_Settings) {
        m_Settings = std::make_unique<SettingsStore>(DataDir());
    }
    return *m_Settings;
}

ProtectedStore& Device::Protected() {
    if (!m_Protected) {
        m_Protected = std::make_unique<ProtectedStore>(DataDir());
    }
    return *m_Protected;
}

// The device owns its stores; the storage layer below it names these accessors.
SettingsStore& SettingsStore::Of(Device& device) {
    return device.Settings();
}
SettingsStore& SettingsStore::Current() {
    // Needs a current device, because the pointer is dereferenced without a check.
    return Device::Current()->Settings();
}
ProtectedStore& ProtectedStore::Of(Device& device) {
    return device.Protected();
}
ProtectedStore& ProtectedStore::Current() {
    return Device::Current()->Protected();
}
FileRoots& FileRoots::Of(Device& device) {
    return device.Files();
}
FileRoots& FileRoots::Current() {
    return Device::Current()->Files();
}

Device::~Device() {
    {
        DeviceScope scope(this);
        // Goes first, while the scheduler, hooks, statics and stores still exist for any OnDestroy
        // that uses them.
        m_World->DestroyAll();
        m_Scheduler->Clear();
        m_Hooks.Clear();
        m_Statics.Clear();
        m_Settings.reset();
        m_Protected.reset();
        m_Files.reset();
    }
    if (m_LogSink) {
        // Removed after the teardown above so that its messages still reach the log, and before
        // the device goes, because the sink holds a pointer to it.
        Log::RemoveSink(m_LogSink);
    }
    if (m_OwnsDataDir) {
        std::error_code error;
        std::filesystem::remove_all(m_Options.dataDir, error);
    }
    std::lock_guard lock(DevicesMutex());
    std::erase(LiveDevices(), this);
}

void Device::Run(const std::function<void()>& work) {
    DeviceScope scope(this);
    work();
}

// ---- frames ----

void Device::Step(double deltaSeconds) {
    if (m_InFrame) {
        Log::Error("Device::Step called while a frame is running; ignored");
        return;
    }
    DeviceScope scope(this);
    m_InFrame = true;
    // A negative delta becomes 0, so the clock never runs backwards.
    m_FrameDelta = std::max(0.0, deltaSeconds);
    RunFrame();
    m_InFrame = false;
}

int FramesFor(double seconds, double frameRate) {
    // Rounds to the nearest whole frame and never gives less than one, which also keeps Advance
    // from dividing by zero.
    return std::max(1, static_cast<int>(std::llround(seconds * frameRate)));
}

void Device::Advance(double seconds, double frameRate) {
    int frames = FramesFor(seconds, frameRate);
    // The span is shared out evenly instead of using 1/frameRate: 0.1 s at 72 frames per second is
    // 7.2, so 7 frames of about 0.0143 s.
    StepFrames(frames, seconds / frames);
}

void Device::StepFrames(int frames, double deltaSeconds) {
    for (int i = 0; i < frames; ++i) {
        Step(deltaSeconds);
    }
}

void Device::RunFrame() {
    for (const FramePhaseInfo& info : FramePhases()) {
        // Phases that belong to a fixed step are skipped here; RunFixedSteps runs them, from zero
        // to many times a frame, when the FixedSteps phase comes up.
        if (!info.inFixedStep) {
            RunPhase(info.phase);
        }
    }
}

// What each phase of the frame runs; FramePhases() gives their order.
void Device::RunPhase(FramePhase phase) {
    switch (phase) {
        case FramePhase::Clock:
            AdvanceClock(m_FrameDelta);
            break;
        case FramePhase::Callbacks:
            m_MainQueue->Drain();
            break;
        case FramePhase::Start:
        case FramePhase::StartAfterFixed:
            m_World->RunStarts();
            break;
        case FramePhase::FixedSteps:
            RunFixedSteps();
            break;
        case FramePhase::FixedUpdate:
            m_World->RunPass(World::Pass::FixedUpdate);
            break;
        case FramePhase::FixedStepRoutines:
            m_Scheduler->ResumeFixedStepRoutines();
            break;
        case FramePhase::FirstFrameNotices:
            FirstFrameNotifications();
            break;
        case FramePhase::Update:
            m_World->RunPass(World::Pass::Update);
            break;
        case FramePhase::Routines:
            m_Scheduler->ResumeDueRoutines();
            break;
        case FramePhase::Invocations:
            m_Scheduler->RunDueInvocations();
            break;
        case FramePhase::DelayedDestroys:
            m_Scheduler->RunDueDelayedDestroys();
            break;
        case FramePhase::LateUpdate:
            m_World->RunPass(World::Pass::LateUpdate);
            break;
        case FramePhase::EndOfFrameRoutines:
            m_Scheduler->ResumeEndOfFrameRoutines();
            break;
        case FramePhase::RemoveDestroyed:
            m_Scheduler->RemoveDestroyed();
            m_World->FreeRemoved();
            m_Hooks.DropRemoved();
            break;
        // These phases have no built-in work and only run what was registered for them with
        // AddFrameHook.
        case FramePhase::HeadsetInput:
        case FramePhase::Navigation:
        case FramePhase::Physics:
        case FramePhase::Tweens:
        case FramePhase::SceneOperations:
        case FramePhase::Layout:
        case FramePhase::RelaySerialisation:
        case FramePhase::CameraTracking:
        case FramePhase::Captures:
        case FramePhase::Observers:
            m_Hooks.Run(phase);
            break;
    }
}

void Device::AdvanceClock(double deltaSeconds) {
    Clock& c = m_Clock;
    c.frameCount++;
    c.unscaledDeltaTime = deltaSeconds;
    // A frame never covers more scaled time than its capped fixed steps can, so fixed time and scaled
    // time stay together after a long frame (the rest of a long pause is dropped, not caught up).
    c.deltaTime = std::min(deltaSeconds * c.timeScale, Clock::kMaxDeltaTime);
    c.time += c.deltaTime;
    c.unscaledTime += deltaSeconds;
    // The first frame seeds the average; later ones move it a fifth of the way. From 0.010, a
    // frame of 0.020 gives 0.008 + 0.004 = 0.012.
    c.smoothDeltaTime = c.frameCount == 1 ? c.deltaTime : c.smoothDeltaTime * 0.8 + c.deltaTime * 0.2;
    // Time short of a whole step carries over: 0.05 s runs two steps of 0.02 and leaves 0.01 for
    // the next frame.
    c.fixedAccumulator += c.deltaTime;
}

void Device::RunFixedSteps() {
    // Repeated subtraction can leave the accumulator a hair under 0.02; without the slack that
    // step would slip to the next frame. The accumulator may end very slightly below zero as a
    // result.
    while (m_Clock.fixedAccumulator + kTimeEpsilon >= Clock::kFixedDeltaTime) {
        m_Clock.fixedAccumulator -= Clock::kFixedDeltaTime;
        m_Clock.fixedTime += Clock::kFixedDeltaTime;
        // Makes Time::DeltaTime return the fixed step, so it must be cleared before the frame's
        // other phases run.
        m_Clock.inFixedStep = true;
        for (const FramePhaseInfo& info : FramePhases()) {
            if (info.inFixedStep) {
                RunPhase(info.phase);
            }
        }
        m_Clock.inFixedStep = false;
    }
}

int Device::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    return m_Hooks.Add(phase, std::move(hook));
}

void Device::RemoveFrameHook(int token) {
    m_Hooks.Remove(token);
}

void Device::FirstFrameNotifications() {
    // The first resume after start: behaviours hear "not paused" and "focused" once.
    if (m_FirstFrameDone) {
        return;
    }
    m_FirstFrameDone = true;
    SendPause(false);
    SendFocus(true);
}

// ---- application notifications ----

void Device::SendPause(bool paused) {
    DeviceScope scope(this);
    m_World->ForEachActiveBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
    OnPause.Invoke(paused);
    // Saved last, so settings changed by the behaviours and listeners above are included.
    if (paused) {
        SaveSettings();  // a paused app is often ended by the system without another word
    }
}

void Device::SaveSettings() {
    // A store that was never opened has nothing to write, and is not created just for this.
    if (m_Settings) {
        m_Settings->Save();
    }
}

void Device::SendFocus(bool focused) {
    DeviceScope scope(this);
    m_World->ForEachActiveBehaviour([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
    OnFocus.Invoke(focused);
}

void Device::Quit() {
    if (m_QuitRequested) {
        return;
    }
    DeviceScope scope(this);
    // Set before the notifications, so a handler that calls Quit again returns at once and nobody
    // is told twice.
    m_QuitRequested = true;
    m_World->ForEachActiveBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
    OnQuit.Invoke();
    SaveSettings();
}

// ---- shortcuts into the world ----

void Device::Destroy(Entity* entity, double delaySeconds) {
    // Hands the object to the scheduler; unlike DestroyImmediate, the hooks run later, in this
    // device's own frame.
    m_Scheduler->Destroy(entity, delaySeconds);
}

void Device::Destroy(Component* component, double delaySeconds) {
    m_Scheduler->Destroy(component, delaySeconds);
}

void Device::DestroyImmediate(Entity* entity) {
    // Null and already destroyed entities are ignored. The scope is needed because the hooks run
    // inside this call.
    if (entity && entity->IsAlive()) {
        DeviceScope scope(this);
        m_World->DestroyEntityNow(entity, true);
    }
}

void Device::DestroyImmediate(Component* component) {
    if (component && component->IsAlive()) {
        DeviceScope scope(this);
        m_World->DestroyComponentNow(component);
    }
}

size_t Device::EntityCount() const {
    return m_World->EntityCount();
}

void Device::SuspendWake() {
    m_World->SuspendWake();
}

void Device::ResumeWake() {
    m_World->ResumeWake();
}

}  // namespace platform
