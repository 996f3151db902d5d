#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace platform {
class MeshRenderer;
}

namespace Mindloft::MiniGames::MemoryWall {
class MaterialsDispenser;
}

namespace tessel {

// A cube that lights softly in the Memory Wall's tile look while the interface pointer is on it, with
// the materials of the dispenser on its own object.
class MemoryCubeHighlighter : public platform::Behaviour,
                              public platform::events::PointerEnterHandler,
                              public platform::events::PointerExitHandler {
public:
    platform::Ref<platform::MeshRenderer> _renderer;

    void Highlight(bool lit);
    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    platform::Ref<Mindloft::MiniGames::MemoryWall::MaterialsDispenser> m_Dispenser;
};

}  // namespace tessel
