/*
 * Runs the label over a remote avatar: it shows the follow button while the pointer is on the
 * avatar and turns clicks into calls on FollowModeController. Each label adds itself to
 * AllAvatarUiControllers in Awake and leaves it in OnDestroy; FollowModeController walks that list
 * to change texts and switch raycasters and colliders. SetupForPlayer must give the label its
 * actor number before a click can name the right leader. Start separately waits for the avatar's
 * assets, then hangs the pointer's collider on the chest joint.
 */
#include "rooms/people/AvatarUiController.h"

#include <algorithm>
#include <functional>
#include <string>

#include "app/rig/CameraController.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/headsetplatform/PlatformAvatar.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"
#include "platform/relay/RelayClient.h"
#include "platform/routines/Routine.h"
#include "platform/text/RichText.h"
#include "platform/ui/Button.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Text.h"
#include "rooms/people/FollowModeButton.h"
#include "rooms/people/FollowModeController.h"

namespace tessel {

namespace {

platform::Routine SetUpOnceLoaded(platform::Ref<platform::headsetplatform::PlatformAvatar> avatar,
                                  std::function<void()> setUp) {
    // Waiting on the flag rather than the event: assets loaded before the label's first frame count.
    std::function<bool()> loaded = [avatar] { return !avatar || avatar->AssetsLoaded(); };
    co_await platform::WaitUntil(loaded);
    co_await platform::WaitForSecondsRealtime(AvatarUiController::kSetupDelay);
    // The avatar may have gone during the delay, and setUp reads it without a check of its own.
    if (avatar) {
        setUp();
    }
}

}  // namespace

void AvatarUiController::Awake() {
    if (m_FollowButton && m_FollowButton->m_Button) {
        m_FollowButton->m_Button->onClick.Add(this, &AvatarUiController::OnClickFollow);
    }
    // The list holds raw pointers, so the matching erase in OnDestroy is what keeps it free of
    // dead labels.
    AllAvatarUiControllers->push_back(this);
    ShowUi(false);
}

void AvatarUiController::Start() {
    if (m_Avatar) {
        StartRoutine(SetUpOnceLoaded(m_Avatar, [this] { AttachColliderToChest(); }));
    }
}

// The label is drawn on one side only: left with the avatar's own turn, it would stand edge-on to
// whoever sits beside the avatar, and the pointer would pass it by.
void AvatarUiController::LateUpdate() {
    platform::Entity* viewer = CameraController::MainCameraObj();
    if (!m_Raycaster || !viewer) {
        return;
    }
    platform::Entity* label = m_Raycaster->entity();
    glm::vec3 away = label->Position() - viewer->Position();
    away.y = 0.0f;
    // The height difference is already dropped, so a viewer straight above or below gives a zero
    // vector, which cannot be normalised. The limit is on the squared length: 1e-6 means a
    // horizontal distance of 0.001, and below that the label keeps its last rotation.
    if (glm::dot(away, away) < 1e-6f) {
        return;
    }
    label->SetRotation(platform::math::LookRotation(glm::normalize(away)));
}

void AvatarUiController::OnDestroy() {
    std::erase(*AllAvatarUiControllers, this);
    if (m_FollowButton && m_FollowButton->m_Button) {
        m_FollowButton->m_Button->onClick.Remove(this, &AvatarUiController::OnClickFollow);
    }
}

void AvatarUiController::AttachColliderToChest() {
    Seam<TesselLoggingView>::Get().LogMultiplayer("Setting up follow ui for player",
                                                  TesselLoggingView::LogLevel::Info);
    // The joint is looked up only now because this runs after the assets have loaded. With no
    // collider or no such joint, the collider stays where the scene put it.
    platform::Entity* chest = m_Avatar->entity()->FindChild(kChestJointPath);
    if (!m_Collider || !chest) {
        return;
    }
    platform::Entity* collider = m_Collider->entity();
    // The local position and rotation are cleared after the new parent is set, so they count from
    // the chest: the collider sits exactly on the joint and moves with it.
    collider->SetParent(chest, false);
    collider->SetLocalPosition(glm::vec3(0.0f));
    collider->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void AvatarUiController::SetupForPlayer(const platform::relay::Player& player) {
    m_PlayerId = player.actorNumber;
    if (m_FollowButton) {
        // The button needs its own copy of the number, since it reports that number as hovered and
        // FollowModeController compares it with the leader's.
        m_FollowButton->m_PlayerId = player.actorNumber;
    }
}

void AvatarUiController::OnClickFollow() {
    FollowModeController* follow = FollowModeController::Instance();
    // The click is a toggle on the current leader. With leader 2, a click on the label of player 3
    // switches to 3, and a click on the label of player 2 stops following.
    if (m_PlayerId != *FollowModeController::LeaderId) {
        if (follow) {
            follow->SetLeader(m_PlayerId);
        }
        FollowModeController::LastClickedFollowButton =
            platform::Ref<platform::Entity>(m_FollowButton ? m_FollowButton->entity() : nullptr);
        SetFollowText(kUnfollowText);
    } else {
        if (follow) {
            follow->Unfollow();
        }
        SetFollowText(kFollowText);
    }
}

void AvatarUiController::SetAsFollowerOfPlayer(const platform::relay::Player& leader) {
    bool leaderIsUser = leader.actorNumber == platform::relay::RelayClient::Current().LocalActorNumber();
    if (m_FollowButtonText) {
        // The nickname comes from another player, so its tags are neutralised before it joins the
        // label's text.
        m_FollowButtonText->SetText(leaderIsUser
                                        ? std::string("Following You")
                                        : "Following " + platform::text::NeutraliseRichText(leader.nickName));
        m_FollowButtonText->SetFontSize(m_FollowerFontSize);
    }
    // The button now only reports whom this player follows; SetAsNotFollower makes it clickable
    // again and restores the text and font size.
    if (m_FollowButton && m_FollowButton->m_Button) {
        m_FollowButton->m_Button->SetInteractable(false);
    }
}

void AvatarUiController::SetAsNotFollower() {
    if (m_FollowButtonText) {
        m_FollowButtonText->SetText(kFollowText);
        m_FollowButtonText->SetFontSize(m_NormalFontSize);
    }
    if (m_FollowButton && m_FollowButton->m_Button) {
        m_FollowButton->m_Button->SetInteractable(true);
    }
}

void AvatarUiController::SetFollowText(const char* text) {
    if (m_FollowButtonText) {
        m_FollowButtonText->SetText(text);
    }
}

void AvatarUiController::OnPointerEnter(platform::events::PointerEventData&) {
    ShowUi(true);
}

void AvatarUiController::OnPointerExit(platform::events::PointerEventData&) {
    ShowUi(false);
}

void AvatarUiController::ShowUi(bool shown) {
    if (m_UiContainer) {
        m_UiContainer->SetActive(shown);
    }
}

}  // namespace tessel
