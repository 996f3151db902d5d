#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Entity;

enum class LoadSceneMode : int { Single = 0, Additive = 1 };

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    bool keptAcrossLoads = false;  // the scene that holds objects kept across scene loads
    std::vector<Entity*> roots;
};

// A handle to a loaded (or formerly loaded) scene of a device.
class Scene {
public:
    Scene() = default;
    explicit Scene(std::shared_ptr<SceneData> data) : m_Data(std::move(data)) {}

    bool IsValid() const { return m_Data != nullptr; }
    bool IsLoaded() const { return m_Data && m_Data->loaded; }
    std::string Name() const { return m_Data ? m_Data->name : std::string(); }
    int BuildIndex() const { return m_Data ? m_Data->buildIndex : -1; }
    int Handle() const { return m_Data ? m_Data->handle : 0; }
    std::vector<Entity*> RootEntities() const;
    int RootCount() const { return m_Data ? static_cast<int>(m_Data->roots.size()) : 0; }

    bool operator==(const Scene& other) const { return m_Data == other.m_Data; }
    SceneData* Data() const { return m_Data.get(); }

private:
    std::shared_ptr<SceneData> m_Data;
};

// The scenes that hold a device's root entities: the loaded ones in the order they were opened, the
// active one, the one being built, and the scene of objects kept across loads. The world owns it; the
// scene manager opens and closes scenes through it.
struct SceneList {
    std::vector<std::shared_ptr<SceneData>> loaded;
    std::shared_ptr<SceneData> active;
    std::shared_ptr<SceneData> kept;
    SceneData* building = nullptr;
    int nextHandle = 1;

    // A new loaded scene, opened last.
    std::shared_ptr<SceneData> Open(const std::string& name, int buildIndex);
    // The scene new root entities go to: the one being built, else the active one (an untitled scene
    // is opened when nothing is loaded).
    SceneData* SceneForNewEntities();
    SceneData* KeptScene();
    // Every loaded scene, the kept scene last, for look-ups.
    std::vector<SceneData*> SearchOrder() const;
    // The handle of a scene the list knows (loaded or kept).
    Scene SceneOf(const SceneData* data) const;
    // Moves the root of the entity to the scene kept across loads.
    void KeepAcrossLoads(Entity* entity);
};

}  // namespace platform
