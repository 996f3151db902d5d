/*
 * Enable shows the menu and places it ahead of the camera; the longer overload first fits the
 * buttons and the title to the running game. A press goes to ActionSelected, which either raises
 * the action at once or lets the dialog decide between Raise and a return to the buttons. While
 * shown, the menu listens to the player camera's recentre event and places itself again. It does
 * not follow the head between recentres.
 */
#include "training/platform/screens/PauseMenu.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/text/Format.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/PlayerCamera.h"
#include "training/platform/seams/TrainingSeams.h"

namespace tessel {

using Mindloft::Localization::LocaleManager;
namespace Keys = Mindloft::LocalizationKeys;

namespace {

// Below this horizontal length the view is too steep to say where ahead is.
constexpr float kSteepView = 1e-3f;

}  // namespace

void PauseMenu::Enable(bool enable) {
    if (_dialog) {
        _dialog->Enable(false);
    }
    // ActionSelected hides the buttons and Raise leaves them hidden, so each opening has to bring
    // them back.
    ShowButtons(true);
    entity()->SetActive(enable);
    Listen(enable);
    if (enable) {
        Player* player = Player::Instance();
        // Without a player the menu keeps the height it has.
        Place(player ? player->Height() : entity()->Position().y);
    }
}

void PauseMenu::Enable(bool enable, Mindloft::Enums::GameType type, SceneStatusType status) {
    // The two buttons exclude each other: the tutorial can be skipped while it runs and opened at
    // other times.
    ShowButton(ResumeActionType::HowToPlay, status != SceneStatusType::Tutorial);
    ShowButton(ResumeActionType::SkipHowToPlay, status == SceneStatusType::Tutorial);
    if (_labelGame) {
        const bool named = type != Mindloft::Enums::GameType::NotDefined;
        if (named) {
            const std::string format = LocaleManager::LocalizeUpper(Keys::LABEL_GAME_PAUSE_FORMAT);
            const std::string game = Mindloft::Enums::GameTypeHelper::ToLabel(type).value_or(std::string());
            // If the format cannot be filled in, it is shown as it stands instead of an empty
            // title.
            _labelGame->SetText(
                LocaleManager::ToUpperByCulture(platform::text::TryFormat(format, game).value_or(format)));
        }
        _labelGame->entity()->SetActive(named);
    }
    Enable(enable);
}

const char* PauseMenu::ConfirmationOf(ResumeActionType action) {
    switch (action) {
        case ResumeActionType::Restart:
            return Keys::DIALOG_MESSAGE_RESTART_CONFIRM;
        case ResumeActionType::SkipHowToPlay:
            return Keys::DIALOG_MESSAGE_SKIP_TUTORIAL_CONFIRM;
        case ResumeActionType::HowToPlay:
        case ResumeActionType::Exit:
            return Keys::DIALOG_MESSAGE_QUIT_CONFIRM;
        case ResumeActionType::Resume:
            break;
    }
    // Null means that no question is asked; ActionSelected then raises the action directly.
    return nullptr;
}

void PauseMenu::ActionSelected(ResumeActionType action) {
    const char* confirmation = ConfirmationOf(action);
    ShowButtons(false);
    if (!confirmation || !_dialog) {
        Raise(action);
        return;
    }
    // The dialog's buttons may be pressed after the menu is gone, so they hold a Ref and test it.
    platform::Ref<PauseMenu> self(this);
    _dialog->Clear()
        .WithMessage(LocaleManager::Localize(confirmation))
        .WithConfirmButton([self, action](Dialog*) {
            if (self) {
                self->Raise(action);
            }
        })
        .WithCancelButton([self](Dialog*) {
            if (self) {
                self->ShowButtons(true);
            }
        })
        .WithBackdrop(false)
        .Enable(true);
}

void PauseMenu::Raise(ResumeActionType action) {
    if (ActionPressed) {
        ActionPressed(this, action);
    }
    // The choice is passed on: the menu makes way for what follows.
    entity()->SetActive(false);
}

void PauseMenu::ShowButtons(bool show) {
    if (_container) {
        _container->SetActive(show);
    }
}

void PauseMenu::ShowButton(ResumeActionType action, bool show) {
    const auto index = static_cast<size_t>(action);
    if (index < _buttons.size() && _buttons[index]) {
        _buttons[index]->entity()->SetActive(show);
    }
}

PauseMenu::Placement PauseMenu::PlaceInFront(const glm::vec3& cameraPosition, const glm::vec3& cameraForward,
                                             float height, float distance,
                                             const glm::vec3& previousDirection) {
    Placement placement;
    const glm::vec3 flat(cameraForward.x, 0.0f, cameraForward.z);
    // Pitch is dropped first: a view along (0, -0.6, 0.8) gives the direction (0, 0, 1). With a
    // distance of 3, a camera at (1, 1.7, 2) then puts the menu at x 1 and z 5. Normalizing a flat
    // part near zero would give a meaningless direction, hence the threshold.
    placement.direction = glm::length(flat) < kSteepView ? previousDirection : glm::normalize(flat);
    placement.position = cameraPosition + placement.direction * distance;
    placement.position.y = height;
    // Looking at the camera and turning half round leaves the menu's front toward the user, upright.
    const float yaw = std::atan2(placement.direction.x, placement.direction.z);
    placement.rotation = glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f));
    return placement;
}

platform::Entity* PauseMenu::Camera() {
    if (!playerCameraTransform) {
        if (IPlayerRig* rig = TrainingSeams::Player.Get()) {
            // Looked up only while the reference is empty, so a camera set in the scene takes
            // precedence over the rig's.
            playerCameraTransform = platform::Ref<platform::Entity>(rig->MainCamera());
        }
    }
    return playerCameraTransform.Get();
}

void PauseMenu::Place(float height) {
    platform::Entity* camera = Camera();
    if (!camera) {
        return;
    }
    const Placement placement =
        PlaceInFront(camera->Position(), camera->Forward(), height, _distanceToPlayer, m_Direction);
    // Remembered as the fallback for the next placement, in case the user then looks steeply up or
    // down.
    m_Direction = placement.direction;
    entity()->SetPositionAndRotation(placement.position, placement.rotation);
}

void PauseMenu::Listen(bool listen) {
    // The old subscription goes first, so enabling the menu twice does not leave two handlers.
    // Once the reference is empty a further call with false does nothing, which lets OnDisable and
    // OnDestroy both call this.
    if (m_ListenedCamera) {
        m_ListenedCamera->DeviceRecentered.Remove(this, &PauseMenu::OnRecentered);
        m_ListenedCamera = {};
    }
    Player* player = listen ? Player::Instance() : nullptr;
    if (PlayerCamera* camera = player ? player->Camera() : nullptr) {
        camera->DeviceRecentered.Add(this, &PauseMenu::OnRecentered);
        m_ListenedCamera = platform::Ref<PlayerCamera>(camera);
    }
}

void PauseMenu::OnRecentered(PlayerCamera*, float playerHeight) {
    if (entity()->ActiveInHierarchy()) {
        Place(playerHeight);
    }
}

void PauseMenu::OnDisable() {
    Listen(false);
}

void PauseMenu::OnDestroy() {
    Listen(false);
}

}  // namespace tessel
