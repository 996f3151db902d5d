#include "platform/core/Device.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "platform/storage/FileRoots.h"
#include "platform/storage/ProtectedStore.h"
#include "platform/storage/SettingsStore.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

constexpr double kTimeEpsilon = 1e-9;

thread_local Device* t_Current = nullptr;

std::filesystem::path DefaultResourcesDir() {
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
        LiveDevices().push_back(this);
    }
    DeviceScope scope(this);
    m_Scenes = std::make_unique<SceneManager>(*this);
    if (!m_Options.dataDir.empty() && m_Options.writeLogFile) {
        OpenLogFile();
    }
}

void Device::OpenLogFile() {
    std::error_code error;
    std::filesystem::create_directories(m_Options.dataDir, error);
    auto file = std::make_shared<std::ofstream>(m_Options.dataDir / "log.txt", std::ios::app);
    if (!*file) {
        Log::Warning("Cannot open the log file in " + m_Options.dataDir.string());
        return;
    }
    m_LogSink = Log::AddSink([this, file](LogLevel level, std::string_view text) {
        if (t_Current == this || (!t_Current && Device::Sole() == this)) {
            *file << "[" << Log::LevelName(level) << "] " << text << '\n';
            file->flush();
        }
    });
}

const std::filesystem::path& Device::DataDir() {
    if (m_Options.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessel-device-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) {
            m_Options.dataDir = made;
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
        m_Scenes->DestroyAll();
        while (!m_Entities.empty()) {
            DestroyEntityNow(m_Entities.back().get(), false);
        }
        for (auto& state : m_Routines) {
            if (!state->finished && state->handle) {
                state->finished = true;
                std::exchange(state->handle, {}).destroy();
            }
        }
        m_Routines.clear();
        m_Invocations.clear();
        m_PendingStart.clear();
        m_PendingWake.clear();
        m_Graveyard.clear();
        m_ComponentGraveyard.clear();
        m_Scenes.reset();
        m_Hooks.clear();
        m_Statics.Clear();
        m_Settings.reset();
        m_Protected.reset();
        m_Files.reset();
    }
    if (m_LogSink) {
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
    RunFrame(std::max(0.0, deltaSeconds));
    m_InFrame = false;
}

int FramesFor(double seconds, double frameRate) {
    return std::max(1, static_cast<int>(std::llround(seconds * frameRate)));
}

void Device::Advance(double seconds, double frameRate) {
    int frames = FramesFor(seconds, frameRate);
    StepFrames(frames, seconds / frames);
}

void Device::StepFrames(int frames, double deltaSeconds) {
    for (int i = 0; i < frames; ++i) {
        Step(deltaSeconds);
    }
}

void Device::RunFrame(double deltaSeconds) {
    AdvanceClock(deltaSeconds);
    m_MainQueue->Drain();
    RunHooks(FramePhase::Input);
    RunStarts();
    RunFixedSteps();
    RunStarts();
    if (!m_FirstFrameDone) {
        FirstFrameNotifications();
    }
    RunUpdates(&Behaviour::Update);
    RunRoutinePass();
    RunInvocations();
    RunDelayedDestroys();
    RunHooks(FramePhase::Tweens);
    RunUpdates(&Behaviour::LateUpdate);
    m_Scenes->StepOperations();
    RunEndOfFrameRoutines();
    RunHooks(FramePhase::EndOfFrame);
    RemoveDestroyed();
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
    c.smoothDeltaTime = c.frameCount == 1 ? c.deltaTime : c.smoothDeltaTime * 0.8 + c.deltaTime * 0.2;
    c.fixedAccumulator += c.deltaTime;
}

void Device::RunFixedSteps() {
    while (m_Clock.fixedAccumulator + kTimeEpsilon >= Clock::kFixedDeltaTime) {
        m_Clock.fixedAccumulator -= Clock::kFixedDeltaTime;
        m_Clock.fixedTime += Clock::kFixedDeltaTime;
        m_Clock.inFixedStep = true;
        RunUpdates(&Behaviour::FixedUpdate);
        RunHooks(FramePhase::AfterFixed);
        size_t count = m_Routines.size();
        for (size_t i = 0; i < count; ++i) {
            auto state = m_Routines[i];
            if (!state->finished && !state->running && state->wait.kind == RoutineWait::Kind::FixedStep) {
                ResumeRoutine(state);
            }
        }
        m_Clock.inFixedStep = false;
    }
}

int Device::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    int token = m_NextHookToken++;
    m_Hooks.push_back({token, phase, std::make_shared<std::function<void()>>(std::move(hook))});
    return token;
}

void Device::RemoveFrameHook(int token) {
    // Marked here and dropped after the phases ran, so a hook may remove hooks while they run.
    for (Hook& h : m_Hooks) {
        if (h.token == token) {
            h.hook.reset();
            m_HooksRemoved = true;
        }
    }
}

void Device::RunHooks(FramePhase phase) {
    size_t count = m_Hooks.size();  // hooks added while running start with the next phase
    for (size_t i = 0; i < count; ++i) {
        if (m_Hooks[i].phase == phase && m_Hooks[i].hook) {
            std::shared_ptr<std::function<void()>> hook = m_Hooks[i].hook;  // alive even if removed meanwhile
            (*hook)();
        }
    }
}

void Device::RunStarts() {
    for (size_t i = 0; i < m_PendingStart.size(); ++i) {
        Behaviour* b = m_PendingStart[i].Get();
        if (!b) {
            continue;
        }
        b->m_StartQueued = false;
        if (b->m_Started || !b->m_EnableDelivered) {
            continue;
        }
        b->m_Started = true;
        b->Start();
    }
    m_PendingStart.clear();
}

void Device::RunUpdates(void (Behaviour::*hook)()) {
    for (auto& [order, list] : m_UpdateOrder) {
        size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            Behaviour* b = list[i];
            if (b && b->m_Started && b->m_EnableDelivered) {
                (b->*hook)();
            }
        }
    }
}

void Device::FirstFrameNotifications() {
    // The first resume after start: behaviours hear "not paused" and "focused" once.
    m_FirstFrameDone = true;
    SendPause(false);
    SendFocus(true);
}

void Device::ForEachActiveBehaviour(const std::function<void(Behaviour&)>& visit) {
    size_t count = m_Components.size();
    for (size_t i = 0; i < count; ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(m_Components[i]); b && b->m_EnableDelivered) {
            visit(*b);
        }
    }
}

void Device::SendPause(bool paused) {
    DeviceScope scope(this);
    ForEachActiveBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
    OnPause.Invoke(paused);
    if (paused) {
        SaveSettings();  // a paused app is often ended by the system without another word
    }
}

void Device::SaveSettings() {
    if (m_Settings) {
        m_Settings->Save();
    }
}

void Device::SendFocus(bool focused) {
    DeviceScope scope(this);
    ForEachActiveBehaviour([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
    OnFocus.Invoke(focused);
}

void Device::Quit() {
    if (m_QuitRequested) {
        return;
    }
    DeviceScope scope(this);
    m_QuitRequested = true;
    ForEachActiveBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
    OnQuit.Invoke();
    SaveSettings();
}

// ---- routines ----

RoutineHandle Device::StartRoutine(Behaviour* owner, const std::string& name, Routine routine) {
    if (!routine.Valid() || !owner) {
        return {};
    }
    if (!owner->entity()->ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the entity '" + owner->Name() + "' is inactive");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->owner = owner;
    state->name = name;
    state->handle.promise().state = state;
    m_Routines.push_back(state);
    ResumeRoutine(state);
    return RoutineHandle(state);
}

void Device::ResumeRoutine(const std::shared_ptr<RoutineState>& stateRef) {
    std::shared_ptr<RoutineState> state = stateRef;  // the caller's reference may die inside resume
    if (state->finished || state->running) {
        return;
    }
    state->wait = {};
    state->running = true;
    {
        DeviceScope scope(this);
        state->handle.resume();
    }
    state->running = false;
    if (state->stopRequested || state->handle.done()) {
        FinishRoutine(state);
    }
}

void Device::FinishRoutine(const std::shared_ptr<RoutineState>& stateRef) {
    std::shared_ptr<RoutineState> state = stateRef;
    if (state->finished) {
        return;
    }
    if (state->running) {
        state->stopRequested = true;
        return;
    }
    state->finished = true;
    state->wait = {};
    if (state->handle) {
        std::exchange(state->handle, {}).destroy();
    }
    ResumeWaiters(*state);
}

void Device::ResumeWaiters(RoutineState& finished) {
    auto waiters = std::move(finished.waiters);
    finished.waiters.clear();
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        if (waiter && !waiter->finished && waiter->wait.kind == RoutineWait::Kind::Routine &&
            waiter->wait.other.get() == &finished) {
            ResumeRoutine(waiter);
        }
    }
}

void Device::StopRoutine(const std::shared_ptr<RoutineState>& state) {
    if (state) {
        FinishRoutine(state);
    }
}

void Device::StopRoutines(Behaviour* owner, const std::string* name) {
    size_t count = m_Routines.size();
    for (size_t i = 0; i < count; ++i) {
        auto state = m_Routines[i];
        if (!state->finished && state->owner.Raw() == owner && (!name || state->name == *name)) {
            FinishRoutine(state);
        }
    }
}

bool Device::WaitSatisfied(const RoutineState& state) const {
    const RoutineWait& w = state.wait;
    bool laterFrame = m_Clock.frameCount > w.frame;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame:
            return laterFrame;
        case RoutineWait::Kind::ScaledTime:
            return laterFrame && m_Clock.time + kTimeEpsilon >= w.deadline;
        case RoutineWait::Kind::RealTime:
            return laterFrame && m_Clock.unscaledTime + kTimeEpsilon >= w.deadline;
        case RoutineWait::Kind::Until:
            return laterFrame && w.predicate && w.predicate();
        case RoutineWait::Kind::While:
            return laterFrame && !(w.predicate && w.predicate());
        case RoutineWait::Kind::Routine:
            return !w.other || w.other->finished;
        case RoutineWait::Kind::Operation:
            return !w.operation || w.operation->IsDone();
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::EndOfFrame:
        case RoutineWait::Kind::FixedStep:
            return false;
    }
    return false;
}

void Device::RunRoutinePass() {
    size_t count = m_Routines.size();
    for (size_t i = 0; i < count; ++i) {
        auto state = m_Routines[i];
        if (!state->finished && !state->running && WaitSatisfied(*state)) {
            ResumeRoutine(state);
        }
    }
}

void Device::RunEndOfFrameRoutines() {
    size_t count = m_Routines.size();
    for (size_t i = 0; i < count; ++i) {
        auto state = m_Routines[i];
        if (!state->finished && !state->running && state->wait.kind == RoutineWait::Kind::EndOfFrame) {
            ResumeRoutine(state);
        }
    }
}

// ---- invocations ----

void Device::ScheduleInvocation(Behaviour* owner, const std::string& name, double delay, double period,
                                std::function<void()> call) {
    if (period >= 0 && period < 1e-5) {
        Log::Error("Invoke repeat period of '" + name + "' must be above 0.00001 seconds");
        return;
    }
    m_Invocations.push_back(
        {owner, name, m_Clock.time + std::max(0.0, delay), period, std::move(call), false});
}

void Device::CancelInvocations(const Behaviour* owner, const std::string* name) {
    for (auto& inv : m_Invocations) {
        if (inv.owner.Raw() == owner && (!name || inv.name == *name)) {
            inv.cancelled = true;
        }
    }
}

bool Device::HasInvocation(const Behaviour* owner, const std::string* name) const {
    return std::any_of(m_Invocations.begin(), m_Invocations.end(), [&](const Invocation& inv) {
        return !inv.cancelled && inv.owner.Raw() == owner && inv.owner && (!name || inv.name == *name);
    });
}

void Device::RunInvocations() {
    size_t count = m_Invocations.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_Invocations[i].cancelled) {
            continue;
        }
        if (!m_Invocations[i].owner) {
            m_Invocations[i].cancelled = true;
            continue;
        }
        if (m_Clock.time + kTimeEpsilon < m_Invocations[i].due) {
            continue;
        }
        auto call = m_Invocations[i].call;  // the list may grow while the call runs
        if (m_Invocations[i].period < 0) {
            m_Invocations[i].cancelled = true;
        } else {
            m_Invocations[i].due += m_Invocations[i].period;
        }
        call();
    }
    std::erase_if(m_Invocations, [](const Invocation& inv) { return inv.cancelled; });
}

// ---- world ----

Entity* Device::CreateEntity(std::string name, Entity* parent) {
    DeviceScope scope(this);  // a parent's children-changed listeners run under this device
    auto owned = std::unique_ptr<Entity>(new Entity(this, std::move(name)));
    Entity* entity = owned.get();
    entity->m_DeviceIndex = m_Entities.size();
    m_Entities.push_back(std::move(owned));
    if (parent && parent->IsAlive()) {
        entity->m_Scene = parent->m_Scene;
        parent->LinkChild(entity, parent->ChildCount());
        entity->m_ActiveInHierarchy = parent->m_ActiveInHierarchy;
    } else {
        SceneData* scene = m_Scenes->SceneForNewEntities();
        entity->m_Scene = scene;
        scene->roots.push_back(entity);
    }
    return entity;
}

SceneData* Device::SceneForNewEntities() const {
    return m_Scenes->SceneForNewEntities();
}

void Device::RegisterComponent(Component* component) {
    component->m_RegistryIndex = m_Components.size();
    m_Components.push_back(component);
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        b->m_UpdateOrder = b->ExecutionOrder();
        auto& list = m_UpdateOrder[b->m_UpdateOrder];
        b->m_UpdateIndex = list.size();
        list.push_back(b);
    }
}

std::vector<Component*> Device::ComponentsInCreationOrder() const {
    std::vector<Component*> result;
    result.reserve(m_Components.size());
    for (Component* c : m_Components) {
        if (c && !c->m_Removing) {
            result.push_back(c);
        }
    }
    return result;
}

void Device::RequestWake(Component* component) {
    if (component->m_Awake || component->m_Removing) {
        return;
    }
    if (m_WakeSuspended > 0) {
        if (!component->m_WakeQueued) {
            component->m_WakeQueued = true;
            m_PendingWake.push_back(component);
        }
        return;
    }
    Wake(component);
}

void Device::ResumeWake() {
    if (m_WakeSuspended == 0 || --m_WakeSuspended > 0) {
        return;
    }
    DeviceScope scope(this);
    for (size_t i = 0; i < m_PendingWake.size(); ++i) {
        Component* c = m_PendingWake[i].Get();
        if (!c) {
            continue;
        }
        c->m_WakeQueued = false;
        if (c->m_Entity->m_ActiveInHierarchy) {
            Wake(c);
        }
    }
    m_PendingWake.clear();
}

void Device::Wake(Component* component) {
    if (component->m_Awake || component->m_Removing) {
        return;
    }
    component->m_Awake = true;
    component->Awake();
    if (auto* b = dynamic_cast<Behaviour*>(component); b && b->IsAlive()) {
        RefreshEnabled(b);
    }
}

void Device::RefreshEnabled(Behaviour* b) {
    bool wanted = b->m_Awake && b->m_Enabled && !b->m_Removing && b->m_Entity->m_ActiveInHierarchy;
    if (wanted == b->m_EnableDelivered) {
        return;
    }
    b->m_EnableDelivered = wanted;
    if (wanted) {
        if (!b->m_Started && !b->m_StartQueued) {
            b->m_StartQueued = true;
            m_PendingStart.push_back(b);
        }
        b->OnEnable();
    } else {
        b->OnDisable();
    }
}

void Device::OnActiveChanged(Entity& entity, bool active) {
    Ref<Entity> guard(&entity);
    size_t count = entity.m_Components.size();
    for (size_t i = 0; i < count && guard; ++i) {
        if (i >= entity.m_Components.size()) {
            break;
        }
        Component* c = entity.m_Components[i].get();
        if (c->m_Removing) {
            continue;
        }
        if (active) {
            if (!c->m_Awake) {
                RequestWake(c);
            } else if (auto* b = dynamic_cast<Behaviour*>(c)) {
                RefreshEnabled(b);
            }
        } else if (auto* b = dynamic_cast<Behaviour*>(c)) {
            RefreshEnabled(b);
            StopRoutines(b, nullptr);
        }
    }
}

void Device::Destroy(Entity* entity, double delaySeconds) {
    if (entity && entity->IsAlive() && !entity->m_Removing) {
        ScheduleDestroy(entity, entity->m_DestroyPending, delaySeconds);
    }
}

void Device::Destroy(Component* component, double delaySeconds) {
    if (component && component->IsAlive() && !component->m_Removing) {
        ScheduleDestroy(component, component->m_DestroyPending, delaySeconds);
    }
}

void Device::ScheduleDestroy(Object* target, bool& pendingFlag, double delaySeconds) {
    if (delaySeconds > 0) {
        m_DelayedDestroys.push_back({Ref<Object>(target), m_Clock.time + delaySeconds});
    } else if (!pendingFlag) {
        pendingFlag = true;
        m_DestroyQueue.push_back(Ref<Object>(target));
    }
}

void Device::DestroyImmediate(Entity* entity) {
    if (entity && entity->IsAlive()) {
        DeviceScope scope(this);
        DestroyEntityNow(entity, true);
    }
}

void Device::DestroyImmediate(Component* component) {
    if (component && component->IsAlive()) {
        DeviceScope scope(this);
        DestroyComponentNow(component);
    }
}

void Device::RunDelayedDestroys() {
    if (m_DelayedDestroys.empty()) {
        return;
    }
    auto due =
        std::partition(m_DelayedDestroys.begin(), m_DelayedDestroys.end(),
                       [this](const DelayedDestroy& d) { return m_Clock.time + kTimeEpsilon < d.due; });
    std::vector<DelayedDestroy> ready(std::make_move_iterator(due),
                                      std::make_move_iterator(m_DelayedDestroys.end()));
    m_DelayedDestroys.erase(due, m_DelayedDestroys.end());
    for (auto& d : ready) {
        if (Object* target = d.target.Get()) {
            if (auto* e = dynamic_cast<Entity*>(target)) {
                Destroy(e);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                Destroy(c);
            }
        }
    }
}

void Device::DestroyEntityNow(Entity* entity, bool notifyParent) {
    if (entity->m_Removing) {
        return;
    }
    if (!entity->m_DestroyingRaised) {
        entity->m_DestroyingRaised = true;
        entity->OnDestroying.Invoke();
        if (entity->m_Removing) {
            return;
        }
    }
    entity->m_Removing = true;
    for (int i = static_cast<int>(entity->m_Children.size()) - 1; i >= 0; --i) {
        if (i < static_cast<int>(entity->m_Children.size())) {
            DestroyEntityNow(entity->m_Children[i], false);
        }
    }
    entity->m_Children.clear();

    size_t count = entity->m_Components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = entity->m_Components[i].get();
        c->m_Removing = true;
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            RefreshEnabled(b);
            StopRoutines(b, nullptr);
            CancelInvocations(b, nullptr);
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Component* c = entity->m_Components[i].get();
        if (c->m_Awake) {
            c->OnDestroy();
        }
    }
    for (auto& c : entity->m_Components) {
        c->m_Removing = true;
        m_Components[c->m_RegistryIndex] = nullptr;
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            m_UpdateOrder[b->m_UpdateOrder][b->m_UpdateIndex] = nullptr;
        }
        ++m_RemovedComponents;
        c->MarkRemoved();
    }

    if (Entity* parent = entity->m_Parent) {
        if (!parent->m_Removing) {
            if (notifyParent) {
                parent->UnlinkChild(entity);
            } else {
                std::erase(parent->m_Children, entity);
                entity->m_Parent = nullptr;
            }
        }
    } else if (entity->m_Scene) {
        std::erase(entity->m_Scene->roots, entity);
    }
    entity->MarkRemoved();
    Bury(TakeEntity(entity));
}

std::unique_ptr<Entity> Device::TakeEntity(Entity* entity) {
    size_t index = entity->m_DeviceIndex;
    std::unique_ptr<Entity> owned = std::move(m_Entities[index]);
    if (index + 1 != m_Entities.size()) {
        m_Entities[index] = std::move(m_Entities.back());
        m_Entities[index]->m_DeviceIndex = index;
    }
    m_Entities.pop_back();
    return owned;
}

void Device::Bury(std::unique_ptr<Entity> entity) {
    // Freed at the end of the frame, so code further up the stack never touches freed memory.
    m_Graveyard.push_back(std::move(entity));
}

void Device::DestroyComponentNow(Component* component) {
    if (component->m_Removing) {
        return;
    }
    component->m_Removing = true;
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        RefreshEnabled(b);
        StopRoutines(b, nullptr);
        CancelInvocations(b, nullptr);
    }
    if (component->m_Awake) {
        component->OnDestroy();
    }
    m_Components[component->m_RegistryIndex] = nullptr;
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        m_UpdateOrder[b->m_UpdateOrder][b->m_UpdateIndex] = nullptr;
    }
    ++m_RemovedComponents;
    component->MarkRemoved();

    Entity* entity = component->m_Entity;
    auto it = std::find_if(entity->m_Components.begin(), entity->m_Components.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it != entity->m_Components.end()) {
        m_ComponentGraveyard.push_back(std::move(*it));  // freed at the end of the frame
        entity->m_Components.erase(it);
    }
}

void Device::RemoveDestroyed() {
    while (!m_DestroyQueue.empty()) {
        auto queue = std::move(m_DestroyQueue);
        m_DestroyQueue.clear();
        for (auto& ref : queue) {
            Object* target = ref.Get();
            if (!target) {
                continue;
            }
            if (auto* e = dynamic_cast<Entity*>(target)) {
                DestroyEntityNow(e, true);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                DestroyComponentNow(c);
            }
        }
    }
    m_Graveyard.clear();
    m_ComponentGraveyard.clear();
    if (m_HooksRemoved) {
        std::erase_if(m_Hooks, [](const Hook& h) { return !h.hook; });
        m_HooksRemoved = false;
    }

    if (m_RemovedComponents > 0) {
        std::erase(m_Components, nullptr);
        for (size_t i = 0; i < m_Components.size(); ++i) {
            m_Components[i]->m_RegistryIndex = i;
        }
        for (auto& [order, list] : m_UpdateOrder) {
            std::erase(list, nullptr);
            for (size_t i = 0; i < list.size(); ++i) {
                list[i]->m_UpdateIndex = i;
            }
        }
        m_RemovedComponents = 0;
    }
    std::erase_if(m_Routines, [](const auto& state) { return state->finished; });
}

}  // namespace platform
