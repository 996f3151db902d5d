#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/core/ScratchList.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"

namespace platform::ui {
namespace {

// A layout part with what the rebuild remembers of it: its settings as last seen, and the root
// canvas above it as found at its entity's placement version.
struct Part {
    Ref<Component> component;
    const LayoutSettingsSource* settings = nullptr;
    bool layOutCanvas = false;
    LayoutSettings seen;
    bool rootKnown = false;
    uint64_t rootFoundAt = 0;
    RectTransform* root = nullptr;
};

// A root canvas and the versions at which a pass over it last changed nothing.
struct LaidOutRoot {
    Ref<RectTransform> root;
    bool settled = false;
    uint64_t hierarchyVersion = 0;
    uint64_t contentVersion = 0;
};

struct LayoutState {
    int frameHook = 0;
    std::vector<Part> parts;
    std::vector<LaidOutRoot> roots;  // in the order the parts first name them
};

PerDevice<LayoutState> gState;

// The entities a pass visits: all of them, or (for the frame's pass) only those holding a group or
// fitter or lying above one, kept sorted. A subtree without either has nothing to lay out, so
// leaving it out changes no result.
class Visits {
public:
    explicit Visits(const std::vector<const Entity*>* only) : m_Only(only) {}
    bool Includes(const Entity* entity) const {
        return !m_Only || std::binary_search(m_Only->begin(), m_Only->end(), entity);
    }

private:
    const std::vector<const Entity*>* m_Only;
};

// The entity's components of kind T, listed before any is called (a call may add or remove one).
template <typename T>
void CollectOn(const Entity* entity, std::vector<T*>& found) {
    entity->ForEachComponent<T>([&found](T* component) { found.push_back(component); });
}

void Calculate(Entity* entity, int axis, const Visits& visits) {
    if (!entity->ActiveInHierarchy()) {
        return;
    }
    for (Entity* child : entity->Children()) {
        if (visits.Includes(child)) {
            Calculate(child, axis, visits);
        }
    }
    ScratchList<LayoutGroup*> groups;
    CollectOn(entity, groups.List());
    for (LayoutGroup* group : groups.List()) {
        if (group->IsActiveAndEnabled()) {
            group->CalculateLayout(axis);
        }
    }
}

void Apply(Entity* entity, int axis, const Visits& visits) {
    if (!entity->ActiveInHierarchy()) {
        return;
    }
    {
        ScratchList<ContentSizeFitter*> fitters;
        CollectOn(entity, fitters.List());
        for (ContentSizeFitter* fitter : fitters.List()) {
            if (fitter->IsActiveAndEnabled()) {
                fitter->Fit(axis);
            }
        }
    }
    {
        ScratchList<LayoutGroup*> groups;
        CollectOn(entity, groups.List());
        for (LayoutGroup* group : groups.List()) {
            if (group->IsActiveAndEnabled()) {
                group->SetLayout(axis);
            }
        }
    }
    for (Entity* child : entity->Children()) {
        if (visits.Includes(child)) {
            Apply(child, axis, visits);
        }
    }
}

void LayOutSubtree(RectTransform* root, const Visits& visits) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root->entity(), axis, visits);
        Apply(root->entity(), axis, visits);
    }
}

// The root canvas's rectangle above a part, looked up again only when the part's entity or one
// above it changed (a canvas added or removed, a new parent).
RectTransform* RootAbove(Part& part) {
    Entity* entity = part.component->entity();
    const uint64_t version = entity->PlacementVersion();
    if (!part.rootKnown || part.rootFoundAt != version) {
        Canvas* canvas = entity->GetComponentInParent<Canvas>();
        part.root = canvas ? canvas->RootCanvas()->entity()->GetComponent<RectTransform>() : nullptr;
        part.rootFoundAt = version;
        part.rootKnown = true;
    }
    return part.root;
}

// Settings live in public fields that nothing reports; a part whose settings differ from the last
// frame's marks its entity's content as changed, so that its canvas is laid out again.
void NoteChangedSettings(std::vector<Part>& parts) {
    for (Part& part : parts) {
        if (!part.component) {
            continue;
        }
        LayoutSettings now = part.settings->Settings();
        if (now != part.seen) {
            part.seen = now;
            part.component->entity()->MarkContentChanged();
        }
    }
}

// Lists the roots above the parts that lay out canvases, in the order the parts name them, keeping
// what is known of roots seen before and forgetting roots no part names any more.
void GatherRoots(LayoutState& state) {
    std::vector<LaidOutRoot>& roots = state.roots;
    size_t listed = 0;
    for (Part& part : state.parts) {
        RectTransform* root = part.component && part.layOutCanvas ? RootAbove(part) : nullptr;
        if (!root) {
            continue;
        }
        auto isRoot = [root](const LaidOutRoot& r) { return r.root.Get() == root; };
        auto listedEnd = roots.begin() + static_cast<std::ptrdiff_t>(listed);
        if (std::any_of(roots.begin(), listedEnd, isRoot)) {
            continue;
        }
        auto known = std::find_if(listedEnd, roots.end(), isRoot);
        if (known == roots.end()) {
            roots.insert(listedEnd, LaidOutRoot{Ref<RectTransform>(root)});
        } else {
            std::iter_swap(listedEnd, known);
        }
        ++listed;
    }
    roots.resize(listed);
}

// The entities from each group or fitter under the root up to the root, sorted.
void ListPathsToParts(std::vector<Part>& parts, const RectTransform* root, std::vector<const Entity*>& path) {
    for (Part& part : parts) {
        if (!part.component || !part.layOutCanvas || RootAbove(part) != root) {
            continue;
        }
        for (const Entity* e = part.component->entity(); e; e = e->Parent()) {
            path.push_back(e);
            if (e == root->entity()) {
                break;
            }
        }
    }
    std::sort(path.begin(), path.end());
    path.erase(std::unique(path.begin(), path.end()), path.end());
}

void LayOut(LaidOutRoot& record, std::vector<Part>& parts) {
    RectTransform* root = record.root.Get();
    if (!root) {
        return;
    }
    const Entity* entity = root->entity();
    const uint64_t hierarchy = entity->HierarchyVersion();
    const uint64_t content = entity->ContentVersion();
    if (record.settled && record.hierarchyVersion == hierarchy && record.contentVersion == content) {
        return;
    }
    ScratchList<const Entity*> path;
    ListPathsToParts(parts, root, path.List());
    LayOutSubtree(root, Visits(&path.List()));
    // A pass that changed nothing found the layout at rest: until something it reads changes, the
    // next pass would change nothing either.
    record.hierarchyVersion = entity->HierarchyVersion();
    record.contentVersion = entity->ContentVersion();
    record.settled = record.hierarchyVersion == hierarchy && record.contentVersion == content;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) {
        return;
    }
    LayOutSubtree(root, Visits(nullptr));
}

void LayoutRebuilder::RebuildAllCanvases() {
    LayoutState& state = *gState;
    NoteChangedSettings(state.parts);
    GatherRoots(state);
    for (LaidOutRoot& record : state.roots) {
        LayOut(record, state.parts);
    }
}

void LayoutRebuilder::AddLayoutPart(Component* part, const LayoutSettingsSource* settings,
                                    bool layOutCanvas) {
    Part entry{Ref<Component>(part), settings, layOutCanvas};
    entry.seen = settings->Settings();
    gState->parts.push_back(entry);
}

void LayoutRebuilder::RemoveLayoutPart(Component* part) {
    std::erase_if(gState->parts, [part](const Part& p) { return !p.component || p.component.Raw() == part; });
}

void LayoutRebuilder::EnsureFrameUpdates() {
    Device* device = Device::Current();
    if (device && gState->frameHook == 0) {
        gState->frameHook = device->AddFrameHook(FramePhase::Layout, [] { RebuildAllCanvases(); });
    }
}

}  // namespace platform::ui
