#include "platform/core/World.h"

#include <sstream>

#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"

namespace platform {
namespace {

template <typename F>
bool VisitActive(Entity* entity, F& visit) {
    if (!entity->ActiveInHierarchy()) {
        return true;
    }
    if (!visit(entity)) {
        return false;
    }
    for (Entity* child : entity->Children()) {
        if (!VisitActive(child, visit)) {
            return false;
        }
    }
    return true;
}

// Visits active entities of every loaded scene, depth first; stops when visit returns false.
template <typename F>
void ForEachActiveEntity(F visit) {
    Device* device = Device::Current();
    if (!device) {
        return;
    }
    for (SceneData* scene : device->Scenes().SearchOrder()) {
        for (Entity* root : scene->roots) {
            if (!VisitActive(root, visit)) {
                return;
            }
        }
    }
}

}  // namespace

void Destroy(Object* object, double delaySeconds) {
    if (auto* entity = dynamic_cast<Entity*>(object)) {
        entity->GetDevice()->Destroy(entity, delaySeconds);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        component->GetDevice()->Destroy(component, delaySeconds);
    }
}

void DestroyImmediate(Object* object) {
    if (auto* entity = dynamic_cast<Entity*>(object)) {
        entity->GetDevice()->DestroyImmediate(entity);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        component->GetDevice()->DestroyImmediate(component);
    }
}

void KeepAcrossLoads(Entity* entity) {
    if (entity) {
        entity->GetDevice()->Scenes().KeepAcrossLoads(entity);
    }
}

Entity* FindEntity(const std::string& name) {
    if (name.find('/') != std::string::npos) {
        return FindEntityByPath(name);
    }
    Entity* found = nullptr;
    ForEachActiveEntity([&](Entity* e) {
        if (e->Name() == name) {
            found = e;
            return false;
        }
        return true;
    });
    return found;
}

Entity* FindEntityByPath(const std::string& path) {
    std::string trimmed = path;
    bool fromRoot = !trimmed.empty() && trimmed.front() == '/';
    if (fromRoot) {
        trimmed.erase(0, 1);
    }
    auto slash = trimmed.find('/');
    std::string first = trimmed.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : trimmed.substr(slash + 1);
    Entity* found = nullptr;
    ForEachActiveEntity([&](Entity* e) {
        if (e->Name() != first || (fromRoot && e->Parent())) {
            return true;
        }
        Entity* candidate = rest.empty() ? e : e->FindChild(rest);
        if (candidate && candidate->ActiveInHierarchy()) {
            found = candidate;
            return false;
        }
        return true;
    });
    return found;
}

Entity* FindWithTag(const std::string& tag) {
    Entity* found = nullptr;
    ForEachActiveEntity([&](Entity* e) {
        if (e->Tag() == tag) {
            found = e;
            return false;
        }
        return true;
    });
    return found;
}

std::vector<Entity*> FindAllWithTag(const std::string& tag) {
    std::vector<Entity*> found;
    ForEachActiveEntity([&](Entity* e) {
        if (e->Tag() == tag) {
            found.push_back(e);
        }
        return true;
    });
    return found;
}

std::vector<Component*> AllComponents(bool includeInactive) {
    std::vector<Component*> result;
    Device* device = Device::Current();
    if (!device) {
        return result;
    }
    for (Component* c : device->ComponentsInCreationOrder()) {
        Entity* e = c->entity();
        if (includeInactive || e->ActiveInHierarchy()) {
            result.push_back(c);
        }
    }
    return result;
}

}  // namespace platform
