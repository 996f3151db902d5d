#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"
#include "training/platform/rig/InputType.h"

namespace tessel {

class ControllerAttachment;
class PointerCrosshair;
class PointerHitable;
class PointerLine;
class PointerMouse;

// The physics pointer of a pointing tool on a controller: a ray along the tool hovers 3D objects
// that carry a PointerHitable and clicks them with the index trigger, while the tool's attachment
// has interaction on.
class Pointer : public platform::Behaviour {
public:
    platform::Ref<ControllerAttachment> _attachment;
    platform::Ref<PointerCrosshair> _crosshair;
    platform::Ref<PointerLine> _line;
    platform::Ref<PointerMouse> _pointerMouse;

    bool InteractionIsEnabled() const { return m_InteractionIsEnabled; }
    void SetInteractionIsEnabled(bool enabled) { m_InteractionIsEnabled = enabled; }
    PointerHitable* CurrentHitable() const { return _currentHitable.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnInteractionStatusChanged(ControllerAttachment* attachment, bool enabled);
    void OnTriggerPressed(platform::Object* sender, InputType input);
    void UpdateHitable(PointerHitable* hitable);
    void ShowVisuals(bool show);

    bool m_InteractionIsEnabled = false;
    platform::RaycastHit _hit;
    platform::Ref<PointerHitable> _currentHitable;
};

}  // namespace tessel
