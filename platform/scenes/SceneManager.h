#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Event.h"
#include "platform/core/Scene.h"

namespace platform {

class Device;
class Entity;

// A scene load or unload in progress. A load's progress rises to 0.9 and, while activation is held,
// waits there; once activation is allowed the scene activates and the operation completes.
class SceneOperation : public AsyncOperation {
public:
    bool AllowSceneActivation() const { return m_AllowActivation; }
    void SetAllowSceneActivation(bool allow) { m_AllowActivation = allow; }
    const std::string& SceneName() const { return m_SceneName; }

private:
    friend class SceneManager;
    std::string m_SceneName;
    int m_BuildIndex = -1;
    LoadSceneMode m_Mode = LoadSceneMode::Single;
    bool m_IsUnload = false;
    bool m_AllowActivation = true;
    int m_FramesLeft = 0;
    std::shared_ptr<SceneData> m_UnloadTarget;
};

// The scenes of one device: loading, unloading and their notifications over the world's list of
// scenes. Reach it through SceneManager::Of(device), or SceneManager::Current() for the current one.
//
// A single-mode load runs these steps, in order:
//   1. every object of the open scenes, except those kept across loads, is destroyed at once
//      (disable and destroy hooks run; handles read as null);
//   2. each of those scenes is unloaded: OnSceneUnloaded for each, in the order they were opened;
//   3. the new scene becomes the scene that receives new objects and its builder runs with waking
//      suspended;
//   4. waking resumes: Awake and then OnEnable of each new component, in creation order;
//   5. the new scene becomes the active scene: OnActiveSceneChanged(previous, new);
//   6. OnSceneLoaded(new, Single).
// Start of the new components runs in the next frame's update pass, before their first Update.
// An additive load runs steps 3, 4 and 6 (the active scene stays).
//
// A load requested during a frame (LoadScene) happens at that frame's scene-operation step; outside a
// frame it happens inside the call.
class SceneManager {
public:
    explicit SceneManager(Device& device);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    // The device's manager, made on first use.
    static SceneManager& Of(Device& device);
    static SceneManager& Current();

    // Synchronous load by name or build index; an unknown scene logs and loads nothing.
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Asynchronous load; an unknown scene logs and gives no operation.
    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // The scene leaves a few frames later; then OnSceneUnloaded. Unknown or not loaded: no operation.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);

    Scene ActiveScene() const;
    bool SetActiveScene(const Scene& scene);
    int SceneCount() const;
    Scene GetSceneAt(int index) const;
    Scene GetSceneByName(const std::string& name) const;
    std::vector<Scene> LoadedScenes() const;

    LoadPriority BackgroundLoadingPriority() const { return m_Priority; }
    void SetBackgroundLoadingPriority(LoadPriority priority) { m_Priority = priority; }

    // Moves a root entity (or the root of the given entity) to the scene kept across loads.
    void KeepAcrossLoads(Entity* entity);

    Event<Scene, LoadSceneMode> OnSceneLoaded;
    Event<Scene> OnSceneUnloaded;
    Event<Scene, Scene> OnActiveSceneChanged;

    // Frame step: progresses asynchronous operations and runs queued loads.
    void StepOperations();
    // The scene new root entities go to; creates an untitled scene when nothing is loaded.
    SceneData* SceneForNewEntities();
    SceneData* KeptScene();
    // Every loaded scene, the kept scene last, for look-ups.
    std::vector<SceneData*> SearchOrder() const;
    // The handle of a scene the manager knows (loaded or kept).
    Scene SceneOf(const SceneData* data) const;

private:
    struct PendingLoad {
        std::string name;
        int buildIndex;
        LoadSceneMode mode;
    };

    std::optional<PendingLoad> Resolve(const std::string& name) const;
    std::optional<PendingLoad> Resolve(int buildIndex) const;
    void PerformLoad(const std::string& name, int buildIndex, LoadSceneMode mode);
    void PerformUnload(const std::shared_ptr<SceneData>& scene);
    std::shared_ptr<SceneOperation> StartAsyncLoad(const PendingLoad& load);
    float ProgressStep() const;

    Device& m_Device;
    SceneList& m_List;
    int m_Hook = 0;
    std::vector<PendingLoad> m_QueuedLoads;
    std::vector<std::shared_ptr<SceneOperation>> m_Operations;
    LoadPriority m_Priority = LoadPriority::Normal;
};

// Instantiates a registered template under `parent` (or as a root). The copy is named after the
// template's root with " (Clone)" appended. With keepWorldPlacement the template's own placement is
// kept in world space; otherwise it becomes the local placement under the parent.
Entity* Instantiate(const std::string& templateName, Entity* parent = nullptr,
                    bool keepWorldPlacement = false);
Entity* Instantiate(const std::string& templateName, const glm::vec3& position, const glm::quat& rotation,
                    Entity* parent = nullptr);

// What a template's root is before a copy is placed: its object name, tag and local placement. The
// first question on a device builds the template once, unwoken, and removes it at once; the answer is
// kept for the device (a template builds the same root every time). Nothing for an unknown name.
struct TemplateRoot {
    std::string name;
    std::string tag;
    glm::vec3 localScale{1.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
std::optional<TemplateRoot> DescribeTemplate(const std::string& templateName);

}  // namespace platform
