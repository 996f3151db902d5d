#include "rooms/people/InvitationListEntry.h"

#include <algorithm>
#include <cctype>

#include "app/seams/AppSeams.h"
#include "app/seams/FoundationViews.h"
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

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Pictures come from the platform and from other players: only the web is asked for them, never a
// local file.
bool IsWebAddress(const std::string& url) {
    std::string lower = platform::text::ToLowerInvariant(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace

void InvitationListEntry::Awake() {
    _multiplayerPhotonOculusController =
        platform::Ref<MultiplayerPhotonOculusController>(MultiplayerPhotonOculusController::Instance());
    if (playerProfileImage) {
        // A material of the row's own, so that rows never share a picture.
        const auto& built = playerProfileImage->GetMaterial();
        playerProfileImage->SetMaterial(std::make_shared<platform::Material>(
            built ? built->ShaderName() : playerProfileImage->MaterialShaderName()));
    }
    if (invitePlayerButton) {
        _invitePlayerText = platform::Ref<platform::ui::Text>(
            invitePlayerButton->entity()->GetComponentInChildren<platform::ui::Text>());
        invitePlayerButton->onClick.Add(this, &InvitationListEntry::OnClickInviteUser);
    }
}

void InvitationListEntry::OnDestroy() {
    if (_imageRequest && !_imageRequest->IsDone()) {
        _imageRequestCancelled = true;
        _imageRequest->Abort();
    }
    if (invitePlayerButton) {
        invitePlayerButton->onClick.Remove(this, &InvitationListEntry::OnClickInviteUser);
    }
}

void InvitationListEntry::SetupForUser(const platform::headsetplatform::PlatformUser& user) {
    associatedUser = user;
    entity()->SetName(user.userName + "ListEntry");
    if (playerName) {
        playerName->SetText(user.userName);
    }
    if (playerActivityStatus) {
        playerActivityStatus->SetText(user.presence);
    }
    if (IsBlank(user.imageUrl)) {
        ReleaseDownloadedPicture();
        ShowDefaultPicture();
        return;
    }
    if (!IsWebAddress(user.imageUrl)) {
        ReleaseDownloadedPicture();
        ShowDefaultPicture();
        LogMultiplayer("Error obtaining profile thumbnail", TesselLoggingView::LogLevel::Error);
        return;
    }
    if (_imageRequest && !_imageRequest->IsDone()) {
        _imageRequest->Abort();
    }
    _imageRequestCancelled = false;
    platform::HttpCallbacks callbacks;
    callbacks.onComplete =
        [self = platform::Ref<InvitationListEntry>(this)](const platform::HttpResponse& response) {
            if (self) {
                self->OnProfileImage(response);
            }
        };
    _imageRequest =
        platform::HttpClient::Current().Send(platform::HttpRequest::Get(user.imageUrl), std::move(callbacks));
    if (!_imageRequest) {
        ReleaseDownloadedPicture();
        ShowDefaultPicture();
        LogMultiplayer("Error obtaining profile thumbnail", TesselLoggingView::LogLevel::Error);
    }
}

void InvitationListEntry::OnProfileImage(const platform::HttpResponse& response) {
    if (_imageRequestCancelled) {
        return;
    }
    ReleaseDownloadedPicture();
    std::shared_ptr<platform::Texture> texture = ImageLoading::DataAsTex(
        response.body, platform::TextureFormat::RGB565, true, platform::FilterMode::Trilinear);
    if (!texture) {
        ShowDefaultPicture();
        LogMultiplayer("Failed to decode profile image", TesselLoggingView::LogLevel::Error);
        return;
    }
    ShowPicture(std::move(texture));
}

void InvitationListEntry::ShowPicture(std::shared_ptr<platform::Texture> texture) {
    if (!playerProfileImage) {
        return;
    }
    if (playerProfileImage->GetMaterial()) {
        playerProfileImage->GetMaterial()->SetTexture(kTextureProperty, std::move(texture));
    }
    playerProfileImage->SetColor(platform::Color::White());
}

void InvitationListEntry::ShowDefaultPicture() {
    ShowPicture(defaultAvatarImage);
}

void InvitationListEntry::ReleaseDownloadedPicture() {
    if (!playerProfileImage || !playerProfileImage->GetMaterial()) {
        return;
    }
    std::shared_ptr<platform::Texture> shown =
        playerProfileImage->GetMaterial()->GetTexture(kTextureProperty);
    if (shown && shown != defaultAvatarImage) {
        shown->Destroy();
        playerProfileImage->GetMaterial()->SetTexture(kTextureProperty, nullptr);
    }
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
    SetActivityStatus(ActivityStatus::InvitePending);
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
