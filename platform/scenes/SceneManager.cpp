/*
 * Loads and unloads the scenes of one device and builds copies of registered templates. Scene
 * names and indices are resolved through the process-wide registry, while the open scenes live in
 * a list owned by the device's world, which the manager only refers to. Requests run at once
 * outside a frame; otherwise they wait for the frame hook, which runs queued loads first and then
 * advances asynchronous operations. Scene loads and template copies both build with waking
 * suspended, so hooks run on finished objects.
 */
#include "platform/scenes/SceneManager.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/PerDevice.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneRegistry.h"

namespace platform {

namespace {
// The slot number is allocated once per process, on first use, and then names the same place in
// every device's statics.
size_t ManagerSlot() {
    static const size_t slot = DeviceStatics::AllocateSlot();
    return slot;
}
}  // namespace

// The frame hook captures this, so the manager must stay at one address and remove the hook before
// it goes away.
SceneManager::SceneManager(Device& device) : m_Device(device), m_List(device.GetWorld().Scenes()) {
    m_Hook = device.AddFrameHook(FramePhase::SceneOperations, [this] { StepOperations(); });
}

SceneManager::~SceneManager() {
    m_Device.RemoveFrameHook(m_Hook);
}

SceneManager& SceneManager::Of(Device& device) {
    auto& slot = device.Statics().Get<std::shared_ptr<SceneManager>>(ManagerSlot(), nullptr);
    if (!slot) {
        slot = std::make_shared<SceneManager>(device);
    }
    return *slot;
}

// A device must be current when this is called.
SceneManager& SceneManager::Current() {
    return Of(*Device::Current());
}

// ---- look-ups ----

std::optional<SceneManager::PendingLoad> SceneManager::Resolve(const std::string& name) const {
    // The mode here is only a placeholder; callers that use the mode overwrite it with the
    // requested one.
    if (auto entry = SceneRegistry::FindByName(name)) {
        return PendingLoad{entry->name, entry->buildIndex, LoadSceneMode::Single};
    }
    Log::Error("Scene '" + name + "' is not registered and cannot be loaded");
    return std::nullopt;
}

std::optional<SceneManager::PendingLoad> SceneManager::Resolve(int buildIndex) const {
    if (auto entry = SceneRegistry::FindByIndex(buildIndex)) {
        return PendingLoad{entry->name, entry->buildIndex, LoadSceneMode::Single};
    }
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " is not registered and cannot be loaded");
    return std::nullopt;
}

Scene SceneManager::ActiveScene() const {
    return Scene(m_List.active);
}

// Accepts only a loaded scene from this device's own list, so an empty handle, the kept scene or
// another device's scene gives false. Choosing the scene that is already active returns true
// without a notification.
bool SceneManager::SetActiveScene(const Scene& scene) {
    if (!scene.IsLoaded() || scene.Data()->keptAcrossLoads) {
        return false;
    }
    for (auto& s : m_List.loaded) {
        if (s.get() == scene.Data()) {
            // Handlers run with this device current, even when the caller is working under another
            // one.
            DeviceScope deviceScope(&m_Device);
            Scene previous(m_List.active);
            m_List.active = s;
            if (!(previous == scene)) {
                OnActiveSceneChanged.Invoke(previous, scene);
            }
            return true;
        }
    }
    return false;
}

int SceneManager::SceneCount() const {
    return static_cast<int>(m_List.loaded.size());
}

Scene SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= SceneCount()) {
        return {};
    }
    return Scene(m_List.loaded[index]);
}

// A scene opened additively more than once appears more than once in the list; the first match is
// returned.
Scene SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : m_List.loaded) {
        if (s->name == name) {
            return Scene(s);
        }
    }
    return {};
}

std::vector<Scene> SceneManager::LoadedScenes() const {
    std::vector<Scene> scenes;
    for (const auto& s : m_List.loaded) {
        scenes.emplace_back(s);
    }
    return scenes;
}

Scene SceneManager::SceneOf(const SceneData* data) const {
    return m_List.SceneOf(data);
}

std::vector<SceneData*> SceneManager::SearchOrder() const {
    return m_List.SearchOrder();
}

SceneData* SceneManager::SceneForNewEntities() {
    return m_List.SceneForNewEntities();
}

SceneData* SceneManager::KeptScene() {
    return m_List.KeptScene();
}

void SceneManager::KeepAcrossLoads(Entity* entity) {
    m_List.KeepAcrossLoads(entity);
}

// ---- loading ----

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto load = Resolve(name);
    if (!load) {
        return false;
    }
    load->mode = mode;
    // In a frame, objects of the open scenes may still be running their updates, so the load waits
    // for StepOperations. True then means the request was accepted, not that the scene is open.
    if (m_Device.InFrame()) {
        m_QueuedLoads.push_back(*load);
    } else {
        DeviceScope scope(&m_Device);
        PerformLoad(load->name, load->buildIndex, mode);
    }
    return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto load = Resolve(buildIndex);
    return load && LoadScene(load->name, mode);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto load = Resolve(name);
    if (!load) {
        return nullptr;
    }
    load->mode = mode;
    return StartAsyncLoad(*load);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto load = Resolve(buildIndex);
    if (!load) {
        return nullptr;
    }
    load->mode = mode;
    return StartAsyncLoad(*load);
}

std::shared_ptr<SceneOperation> SceneManager::StartAsyncLoad(const PendingLoad& load) {
    auto op = std::make_shared<SceneOperation>();
    op->m_SceneName = load.name;
    op->m_BuildIndex = load.buildIndex;
    op->m_Mode = load.mode;
    op->SetPriority(m_Priority);
    m_Operations.push_back(op);
    return op;
}

// Only checks and queues; the scene stays open until the second StepOperations after this call.
// The operation holds the scene itself rather than its name, so a later scene with the same name
// is not affected.
std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto it = std::find_if(m_List.loaded.begin(), m_List.loaded.end(),
                           [&](const auto& s) { return s->name == name; });
    if (it == m_List.loaded.end()) {
        Log::Error("Cannot unload scene '" + name + "': it is not loaded");
        return nullptr;
    }
    if (m_List.loaded.size() == 1) {
        Log::Error("Cannot unload scene '" + name + "': it is the only loaded scene");
        return nullptr;
    }
    auto op = std::make_shared<SceneOperation>();
    op->m_SceneName = name;
    op->m_IsUnload = true;
    op->m_FramesLeft = 2;
    op->m_UnloadTarget = *it;
    m_Operations.push_back(op);
    return op;
}

// Progress added per frame. Normal gives 0.3, 0.6, 0.9, so a load can activate on its third step;
// High needs two steps and BelowNormal five, the last one capped at 0.9. The manager's present
// priority is read each time, so changing it also affects loads already under way.
float SceneManager::ProgressStep() const {
    switch (m_Priority) {
        case LoadPriority::Low:
            return 0.1f;
        case LoadPriority::BelowNormal:
            return 0.2f;
        case LoadPriority::Normal:
            return 0.3f;
        case LoadPriority::High:
            return 0.45f;
    }
    return 0.3f;
}

void SceneManager::StepOperations() {
    // The queue is emptied before any load runs, so a load queued by a hook or handler waits for
    // the next step instead of changing the vector being walked.
    auto queued = std::move(m_QueuedLoads);
    m_QueuedLoads.clear();
    for (const auto& load : queued) {
        PerformLoad(load.name, load.buildIndex, load.mode);
    }

    bool earlierLoadPending = false;  // loads activate in the order they were started
    // Walks a copy because hooks and handlers may start operations, which would grow m_Operations
    // during the loop. Those new operations get their first step next frame.
    auto operations = m_Operations;
    for (auto& op : operations) {
        // Unloads count down on their own and are not held back by a waiting load.
        if (op->m_IsUnload) {
            if (--op->m_FramesLeft <= 0) {
                PerformUnload(op->m_UnloadTarget);
                op->Complete();
            }
            continue;
        }
        if (op->Progress() < 0.9f) {
            op->SetProgress(std::min(0.9f, op->Progress() + ProgressStep()));
        }
        // A load that reaches 0.9 in this step may activate in the same step. A held load also
        // blocks the loads started after it, though they still progress to 0.9.
        bool ready = op->Progress() >= 0.9f && op->m_AllowActivation && !earlierLoadPending;
        if (ready) {
            PerformLoad(op->m_SceneName, op->m_BuildIndex, op->m_Mode);
            op->Complete();
        } else {
            earlierLoadPending = true;
        }
    }
    std::erase_if(m_Operations, [](const auto& op) { return op->IsDone(); });
}

void SceneManager::PerformLoad(const std::string& name, int buildIndex, LoadSceneMode mode) {
    // Looked up again because the registry may have changed since the request was queued.
    auto entry = SceneRegistry::FindByName(name);
    if (!entry) {
        Log::Error("Scene '" + name + "' is not registered and cannot be loaded");
        return;
    }
    Scene previousActive(m_List.active);
    if (mode == LoadSceneMode::Single) {
        // The copy keeps the scene data alive after it leaves the list, so handlers still receive
        // a usable handle. All objects of all closing scenes are destroyed before the first scene
        // is reported unloaded.
        auto closing = m_List.loaded;
        for (auto& scene : closing) {
            // The last root is read afresh each time, since destroy hooks may themselves add or
            // remove roots.
            while (!scene->roots.empty()) {
                m_Device.GetWorld().DestroyEntityNow(scene->roots.back(), true);
            }
        }
        for (auto& scene : closing) {
            scene->loaded = false;
            std::erase(m_List.loaded, scene);
            OnSceneUnloaded.Invoke(Scene(scene));
        }
        m_List.active.reset();
    }

    auto data = m_List.Open(name, buildIndex);
    // The new scene is active before its builder runs, so Awake and OnEnable already see it; only
    // the notification waits until waking is over.
    if (mode == LoadSceneMode::Single) {
        m_List.active = data;
    }

    // The outer value is saved so that a load nested inside another builder hands back the right
    // scene. The new scene stays the building one through ResumeWake, while the new components
    // wake.
    SceneData* outerBuilding = m_List.building;
    m_List.building = data.get();
    m_Device.SuspendWake();
    entry->builder();
    m_Device.ResumeWake();
    m_List.building = outerBuilding;

    if (mode == LoadSceneMode::Single) {
        OnActiveSceneChanged.Invoke(previousActive, Scene(data));
    }
    OnSceneLoaded.Invoke(Scene(data), mode);
}

void SceneManager::PerformUnload(const std::shared_ptr<SceneData>& scene) {
    // A single-mode load may have closed the scene while the unload was counting down; the
    // operation then completes with nothing left to do.
    if (!scene->loaded) {
        return;
    }
    while (!scene->roots.empty()) {
        m_Device.GetWorld().DestroyEntityNow(scene->roots.back(), true);
    }
    scene->loaded = false;
    std::erase(m_List.loaded, scene);
    if (m_List.active == scene) {
        // The first remaining scene takes over, or none if the list is empty. Here the
        // active-scene change is announced before the unload, whereas a single-mode load announces
        // unloads first.
        m_List.active = m_List.loaded.empty() ? nullptr : m_List.loaded.front();
        OnActiveSceneChanged.Invoke(Scene(scene), Scene(m_List.active));
    }
    OnSceneUnloaded.Invoke(Scene(scene));
}

// ---- templates ----

namespace {

// Builds a copy of a template with waking suspended; the caller places it, then ResumeWake wakes it.
Entity* BuildClone(const std::string& templateName) {
    auto builder = TemplateRegistry::Find(templateName);
    if (!builder) {
        Log::Error("Template '" + templateName + "' is not registered");
        return nullptr;
    }
    Entity* root = (*builder)();
    if (root) {
        root->SetName(root->Name() + " (Clone)");
    }
    return root;
}

}  // namespace

Entity* Instantiate(const std::string& templateName, Entity* parent, bool keepWorldPlacement) {
    // The copy belongs to the parent's device, whichever device is current. The scope must be set
    // before building, because the builder creates its entities on the current device.
    Device* device = parent ? parent->GetDevice() : Device::Current();
    DeviceScope scope(device);
    device->SuspendWake();
    Entity* root = BuildClone(templateName);
    if (root && parent) {
        // For a template at (0, 1, 0) and an unrotated, unscaled parent at (10, 0, 0), false puts
        // the copy at world (10, 1, 0) and true leaves it at (0, 1, 0).
        root->SetParent(parent, keepWorldPlacement);
    }
    // Reached for an unknown template too, so each suspend is matched by a resume.
    device->ResumeWake();
    return root;
}

Entity* Instantiate(const std::string& templateName, const glm::vec3& position, const glm::quat& rotation,
                    Entity* parent) {
    Device* device = parent ? parent->GetDevice() : Device::Current();
    DeviceScope scope(device);
    device->SuspendWake();
    Entity* root = BuildClone(templateName);
    if (root) {
        if (parent) {
            root->SetParent(parent, false);
        }
        // Applied after parenting, so the requested placement is the last one set before the copy
        // wakes.
        root->SetPositionAndRotation(position, rotation);
    }
    device->ResumeWake();
    return root;
}

namespace {

PerDevice<std::unordered_map<std::string, TemplateRoot>> gTemplateRoots;

}  // namespace

std::optional<TemplateRoot> DescribeTemplate(const std::string& templateName) {
    auto& known = gTemplateRoots.Get();
    if (auto it = known.find(templateName); it != known.end()) {
        return it->second;
    }
    auto builder = TemplateRegistry::Find(templateName);
    Device* device = Device::Current();
    if (!builder || !device) {
        // A failed look-up is not remembered, so a template registered later can still be
        // described.
        return std::nullopt;
    }
    device->SuspendWake();
    Entity* root = (*builder)();
    std::optional<TemplateRoot> described;
    if (root) {
        described = TemplateRoot{root->Name(), root->Tag(), root->LocalScale(), root->LocalRotation()};
        // The values are copied out first, and the root is destroyed before ResumeWake so that its
        // components never wake.
        DestroyImmediate(root);
        known.emplace(templateName, *described);
    }
    device->ResumeWake();
    return described;
}

}  // namespace platform
