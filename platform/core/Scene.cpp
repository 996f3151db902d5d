/*
 * Creates scenes, decides which scene new entities go to, and moves entities between scenes.
 * Scenes are shared SceneData records in SceneList, and Scene is a handle that shares ownership of
 * one, so a handle stays readable after the list drops its scene. Raw SceneData pointers given out
 * elsewhere own nothing.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Entity.h"

namespace platform {

// Returns a copy, so the caller can go on iterating while entities join or leave the scene.
std::vector<Entity*> Scene::RootEntities() const {
    return m_Data ? m_Data->roots : std::vector<Entity*>{};
}

std::shared_ptr<SceneData> SceneList::Open(const std::string& name, int buildIndex) {
    auto data = std::make_shared<SceneData>();
    data->handle = nextHandle++;
    data->name = name;
    data->buildIndex = buildIndex;
    data->loaded = true;
    loaded.push_back(data);
    return data;
}

SceneData* SceneList::SceneForNewEntities() {
    if (building) {
        return building;
    }
    if (!active) {
        active = Open("Untitled", -1);
    }
    return active.get();
}

SceneData* SceneList::KeptScene() {
    if (!kept) {
        kept = std::make_shared<SceneData>();
        // Takes a number from the same counter as Open but is not added to loaded, so SearchOrder
        // and SceneOf handle this scene separately.
        kept->handle = nextHandle++;
        kept->name = "KeptAcrossLoads";
        kept->loaded = true;
        kept->keptAcrossLoads = true;
    }
    return kept.get();
}

std::vector<SceneData*> SceneList::SearchOrder() const {
    std::vector<SceneData*> order;
    for (const auto& s : loaded) {
        order.push_back(s.get());
    }
    if (kept) {
        order.push_back(kept.get());
    }
    return order;
}

// The pointer is only compared, not read; one the list doesn't know gives an invalid Scene.
Scene SceneList::SceneOf(const SceneData* data) const {
    if (kept && kept.get() == data) {
        return Scene(kept);
    }
    for (const auto& s : loaded) {
        if (s.get() == data) {
            return Scene(s);
        }
    }
    return {};
}

void SceneList::KeepAcrossLoads(Entity* entity) {
    if (!entity || !entity->IsAlive()) {
        return;
    }
    Entity* root = entity->Root();
    SceneData* target = KeptScene();
    if (root->m_Scene == target) {
        return;
    }
    if (root->m_Scene) {
        // Must come before SetSceneRecursive, while m_Scene still names the old scene, or the root
        // would stay listed in both.
        std::erase(root->m_Scene->roots, root);
    }
    target->roots.push_back(root);
    root->SetSceneRecursive(target);
}

}  // namespace platform
