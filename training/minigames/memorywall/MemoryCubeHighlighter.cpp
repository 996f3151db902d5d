/*
 * Swaps the cube's shared material between two looks as the pointer comes and goes. Awake has to
 * run first, since it finds the dispenser that Highlight needs.
 */
#include "training/minigames/memorywall/MemoryCubeHighlighter.h"

#include "platform/core/Entity.h"
#include "platform/render/MeshRenderer.h"
#include "training/minigames/memorywall/MaterialsDispenser.h"

namespace tessel {

using Mindloft::MiniGames::MemoryWall::MaterialsDispenser;

void MemoryCubeHighlighter::Awake() {
    m_Dispenser = entity()->GetComponent<MaterialsDispenser>();
    // A renderer set in the scene is kept; only without one is the object's own taken.
    if (!_renderer) {
        _renderer = entity()->GetComponent<platform::MeshRenderer>();
    }
}

void MemoryCubeHighlighter::Highlight(bool lit) {
    // Without a renderer or a dispenser the cube keeps its present look.
    if (_renderer && m_Dispenser) {
        _renderer->SetSharedMaterial(
            m_Dispenser->GetMaterial(lit ? MaterialsDispenser::MaterialType::SoftHighlight
                                         : MaterialsDispenser::MaterialType::Default));
    }
}

void MemoryCubeHighlighter::OnPointerEnter(platform::events::PointerEventData&) {
    Highlight(true);
}

void MemoryCubeHighlighter::OnPointerExit(platform::events::PointerEventData&) {
    Highlight(false);
}

}  // namespace tessel
