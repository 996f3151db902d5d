/*
 * Fills one row of the invitation list with a user's name, presence and picture, and sends that
 * user an invitation when the button is clicked. Awake gives the row its own picture material and
 * connects the button; OnDestroy undoes the connection and stops the download. A click passes
 * through SetActivityStatus to ShowInviteButton, and then hands the user stored by SetupForUser to
 * the controller's m_InvitationsController.
 */
#include "rooms/people/InvitationListEntry.h"

#include <algorithm>
#include <cctype>

#include "app/seams/AppSeams.h"
#include "content/images/ImageLoading.h"
#include "platform/core/Entity.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/Button.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"
#include "rooms/people/TesselInvitationsController.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace tessel {

namespace {

void LogMultiplayer(const std::string& text,
                    TesselLoggingView::LogLevel level = TesselLoggingView::LogLevel::Info) {
    Seam<TesselLoggingView>::Get().LogMultiplayer(text, level);
}

}  // namespace

void InvitationListEntry::Awake() {
    _multiplayerPhotonOculusController =
        platform::Ref<MultiplayerPhotonOculusController>(MultiplayerPhotonOculusController::Instance());
    if (playerProfileImage) {
        // A material of the row's own, so that rows never share a picture.
        const auto& built = playerProfileImage->GetMaterial();
        // Only the shader name goes into the new material, taken from the current material or,
        // without one, from the shape. A texture set on the earlier material does not carry over.
        playerProfileImage->SetMaterial(std::make_shared<platform::Material>(
            built ? built->ShaderName() : playerProfileImage->MaterialShaderName()));
    }
    if (invitePlayerButton) {
        // The label is looked up beneath the button and may be missing, which is why
        // ShowInviteButton checks the two separately.
        _invitePlayerText = platform::Ref<platform::ui::Text>(
            invitePlayerButton->entity()->GetComponentInChildren<platform::ui::Text>());
        invitePlayerButton->onClick.Add(this, &InvitationListEntry::OnClickInviteUser);
    }
}

void InvitationListEntry::OnDestroy() {
    _picture.Abort();
    if (invitePlayerButton) {
        // Has to name the same object and method as the Add in Awake, or the button would keep a
        // handler for a destroyed row.
        invitePlayerButton->onClick.Remove(this, &InvitationListEntry::OnClickInviteUser);
    }
}

void InvitationListEntry::SetupForUser(const platform::headsetplatform::PlatformUser& user) {
    // The whole record is kept because a later click needs the invite token as well as the user.
    associatedUser = user;
    entity()->SetName(user.userName + "ListEntry");
    if (playerName) {
        playerName->SetText(user.userName);
    }
    if (playerActivityStatus) {
        playerActivityStatus->SetText(user.presence);
    }
    _picture.Show(user.imageUrl, playerProfileImage.Get(), defaultAvatarImage);
}

void InvitationListEntry::SetActivityStatus(ActivityStatus status) {
    switch (status) {
        case ActivityStatus::Online:
            ShowInviteButton(true, PlayerReadyForInvite);
            return;
        case ActivityStatus::InvitePending:
            ShowInviteButton(false, InvitedPlayerConfirm);
            return;
        case ActivityStatus::None:
        case ActivityStatus::Offline:
        case ActivityStatus::Connected:
            return;
    }
    // Reached only by values outside the enum, since each named one returns from the switch. A
    // cast of 7, for example, logs "activityStatus out of range: 7".
    platform::Log::Error("activityStatus out of range: " + std::to_string(static_cast<int32_t>(status)));
}

void InvitationListEntry::ShowInviteButton(bool clickable, const char* label) {
    if (invitePlayerButton) {
        invitePlayerButton->SetInteractable(clickable);
    }
    if (_invitePlayerText) {
        _invitePlayerText->SetText(label);
    }
}

void InvitationListEntry::OnClickInviteUser() {
    // The button is disabled before anything is sent, so a second click cannot send a second
    // invitation. The failure path below goes back to Online, which enables it again for another
    // try.
    SetActivityStatus(ActivityStatus::InvitePending);
    // The reference was taken once, in Awake, so the controller may have been absent then or be
    // gone by now.
    MultiplayerPhotonOculusController* controller = _multiplayerPhotonOculusController.Get();
    if (!controller || !controller->m_InvitationsController) {
        LogMultiplayer("No invitations controller to send the invitation; try again",
                       TesselLoggingView::LogLevel::Error);
        SetActivityStatus(ActivityStatus::Online);
        return;
    }
    controller->m_InvitationsController->InviteUser(associatedUser, associatedUser.inviteToken);
}

}  // namespace tessel
