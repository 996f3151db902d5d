/*
 * Switches one material slot of a renderer and then announces the new material's name to
 * listeners.
 */
#include "pet/rabbit/animal/MaterialChanger.h"

#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace FerroweAnimations {

bool MaterialItem::ChangeMaterial(int32_t id) {
    if (!target || id < 0 || static_cast<size_t>(id) >= materials.size() || slot < 0) {
        platform::Log::Warning("MaterialChanger '" + Name + "': no material " + std::to_string(id) + " of " +
                               std::to_string(materials.size()));
        return false;
    }
    // The whole list is copied, changed and set again, so the other slots keep their materials.
    // Slot 2 on a renderer with one material grows the list to three, with an empty entry between.
    std::vector<std::shared_ptr<platform::Material>> shown = target->SharedMaterials();
    if (shown.size() <= static_cast<size_t>(slot)) {
        shown.resize(static_cast<size_t>(slot) + 1);
    }
    shown[static_cast<size_t>(slot)] = materials[static_cast<size_t>(id)];
    target->SetSharedMaterials(std::move(shown));
    current = id;
    // An empty list entry can be chosen too, but has no name to announce.
    if (const std::shared_ptr<platform::Material>& applied = materials[static_cast<size_t>(id)]) {
        MaterialChanger::OnMaterialNameChanged->Invoke(applied->name);
    }
    return true;
}

}  // namespace FerroweAnimations
