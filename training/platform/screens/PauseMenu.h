#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "training/platform/scenes/SceneTypes.h"
#include "training/platform/screens/Dialog.h"
#include "training/platform/shell/GameType.h"

namespace platform {
class Entity;
}

namespace tessel {

class PlayerCamera;

// The menu that floats in front of the player while a game is paused: resume, restart, how-to-play
// (or skip the tutorial while it runs) and exit. Everything but Resume asks first, since it loses the
// game's progress. The menu only reports the choice; the flow decides what follows.
class PauseMenu : public platform::Behaviour {
public:
    using OnActionPressed = std::function<void(PauseMenu* menu, ResumeActionType action)>;

    // Where the menu stands and how it turns.
    struct Placement {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        // The horizontal direction from the camera to the menu.
        glm::vec3 direction{0.0f, 0.0f, 1.0f};
    };

    // Set in the scene; the buttons are indexed by ResumeActionType.
    std::vector<platform::Ref<platform::ui::Button>> _buttons;
    platform::Ref<platform::ui::Text> _labelGame;
    platform::Ref<platform::Entity> _container;
    platform::Ref<Dialog> _dialog;
    float _distanceToPlayer = 3.0f;    // metres
    float _headTrackingSpeed = 10.0f;  // not used
    // The camera the menu faces; the player rig's when not set.
    platform::Ref<platform::Entity> playerCameraTransform;

    // Single handler: setting one replaces the previous one.
    OnActionPressed ActionPressed;

    void Enable(bool enable);
    void Enable(bool enable, Mindloft::Enums::GameType type, SceneStatusType status);
    // Bound to the five buttons with their action's number.
    void ActionSelected(ResumeActionType action);

    // The menu `distance` ahead of a camera at `cameraPosition` looking along `cameraForward`, at
    // height `height`, upright and facing the camera. A view nearly straight up or down keeps
    // `previousDirection`.
    static Placement PlaceInFront(const glm::vec3& cameraPosition, const glm::vec3& cameraForward,
                                  float height, float distance, const glm::vec3& previousDirection);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowButtons(bool show);
    void ShowButton(ResumeActionType action, bool show);
    void Place(float height);
    platform::Entity* Camera();
    void Listen(bool listen);
    void OnRecentered(PlayerCamera* camera, float playerHeight);
    void Raise(ResumeActionType action);
    static const char* ConfirmationOf(ResumeActionType action);

    platform::Ref<PlayerCamera> m_ListenedCamera;
    glm::vec3 m_Direction{0.0f, 0.0f, 1.0f};
};

}  // namespace tessel
