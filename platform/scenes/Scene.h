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

}  // namespace platform
