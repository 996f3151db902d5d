#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/text/EnumNames.h"
#include "training/platform/rig/ControllerAttachment.h"

namespace tessel {
class ControllerManager;
}

namespace Mindloft {
class Controller;
}

namespace Mindloft::MiniGames {

// Which of the player's controllers a hand-held model goes on.
enum class PlacementType : int32_t { Active = 0, Left = 1, Right = 2, Both = 3 };

// One hand-held model of a game. A model already in the scene is `_prefab` and used as it is (with the
// component's `_arePrefabsLoaded`); otherwise a copy of the registered template `_prefabTemplate` is made.
struct HandController {
    platform::Ref<tessel::ControllerAttachment> _prefab;
    std::string _prefabTemplate;
    PlacementType _placement = PlacementType::Active;

    tessel::ControllerAttachment* Prefab() const { return _prefab.Get(); }
    PlacementType Placement() const { return _placement; }
};

// Puts a game's hand-held models on the player's controllers and takes them off again.
class GameHandControllers : public platform::Behaviour {
public:
    std::vector<HandController> _prefabs;
    bool _arePrefabsLoaded = false;

    // Each model in order, put under this object and attached by its placement (Both: left, then
    // right); a controller hides its own model under one that asks for it. Nothing without a manager.
    void Attach(tessel::ControllerManager* controllerManager);
    // Detaches each model from the controller it reports as its current one, shows that controller's
    // model again and destroys the attached object.
    void Remove();
    void Enable(bool show);
    void EnableInteraction(bool enable);

    // The attached objects still alive, in order.
    std::vector<tessel::ControllerAttachment*> Attachments() const;
    bool IsEnabled() const { return m_IsEnabled; }

private:
    tessel::ControllerAttachment* TakeAttachment(const HandController& entry);
    void AttachTo(Mindloft::Controller* controller, tessel::ControllerAttachment* attachment);

    std::vector<platform::Ref<tessel::ControllerAttachment>> m_Attachments;
    bool m_IsEnabled = false;
    platform::Ref<tessel::ControllerManager> _controllerManager;
};

}  // namespace Mindloft::MiniGames

template <>
struct platform::EnumNames<Mindloft::MiniGames::PlacementType> {
    using E = Mindloft::MiniGames::PlacementType;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::Active, "Active"}, {E::Left, "Left"}, {E::Right, "Right"}, {E::Both, "Both"}};
};
