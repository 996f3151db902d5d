#pragma once

#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "training/platform/rig/ControllerType.h"
#include "training/platform/rig/InputType.h"

namespace tessel {
class ControllerAttacher;
class ControllerButton;
class ControllerPointer;
}  // namespace tessel

namespace Mindloft {

// One hand controller of the player rig: its model, buttons, attach point, pointer and the camera
// that looks along its ray.
class Controller : public platform::Behaviour {
public:
    // Headset codes that choose the model.
    static constexpr int32_t kHeadsetGo = 7;
    static constexpr int32_t kHeadsetQuest2 = 9;

    platform::Ref<tessel::ControllerAttacher> _attacher;
    platform::Ref<tessel::ControllerPointer> _pointer;
    platform::Ref<platform::Camera> _interactionCamera;
    std::vector<platform::Ref<tessel::ControllerButton>> _buttons;
    platform::Ref<platform::Entity> _mesh_GO;
    platform::Ref<platform::Entity> _mesh_Quest;
    platform::Ref<platform::Entity> _mesh_Quest2;
    tessel::ControllerType _controllerType = tessel::ControllerType::Left;

    void ShowController();
    void HideController();
    // Shows or hides the controller's whole object.
    void Enable(bool enable);
    void Activate(bool activate);
    void Pause(bool pause);

    void HighlightButton(bool highlight, tessel::InputType input, tessel::ControllerMappingType mapping);
    tessel::ControllerButton* GetButton(tessel::InputType input, tessel::ControllerMappingType mapping) const;
    void ClearHighlightedButtons();

    bool IsActive() const { return m_IsActive; }
    bool IsPaused() const { return m_IsPaused; }
    tessel::ControllerType ControllerType() const { return _controllerType; }
    tessel::ControllerAttacher* Attacher() const { return _attacher.Get(); }
    tessel::ControllerPointer* Pointer() const { return _pointer.Get(); }
    platform::Camera* InteractionCamera() const { return _interactionCamera.Get(); }
    // The highlighted buttons (a button may be listed twice); none before the first highlight.
    const std::optional<std::vector<platform::Ref<tessel::ControllerButton>>>& HighlightedButtons() const {
        return m_HighlightedButtons;
    }
    bool PointerIsVisible() const { return m_PointerIsVisible; }
    void SetPointerIsVisible(bool visible) { m_PointerIsVisible = visible; }

protected:
    void Awake() override;

private:
    platform::Entity* CurrentModel() const;
    void EnableAttacher(bool enable);

    bool m_IsActive = false;
    bool m_IsPaused = false;
    bool m_PointerIsVisible = true;
    std::optional<std::vector<platform::Ref<tessel::ControllerButton>>> m_HighlightedButtons;
};

// The controllers of the other headset families add nothing of their own.
class ControllerVive : public Controller {};
class ControllerXRSpace : public Controller {};

}  // namespace Mindloft
