/*
 * Fills one row of a room list and loads its picture. The answer to a picture request comes back
 * later through OnOwnerProfileImage, which puts it on the row. The row keeps its latest request in
 * _ImageRequest, so that a newer load or the row's destruction can abort it.
 */
#include "rooms/room/RoomListEntry.h"

#include "app/seams/AppSeams.h"
#include "content/images/ImageLoading.h"
#include "platform/core/Entity.h"
#include "platform/http/HttpClient.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {

void RoomListEntry::Setup(const std::string& friendName, const std::string& ownerName,
                          const std::string& roomId) {
    entity()->SetName(roomId);
    if (m_RoomOwnerNameText) {
        m_RoomOwnerNameText->SetText(friendName);
    }
    _FriendName = friendName;
    _RoomOwnerName = ownerName;
    _RoomId = roomId;
}

void RoomListEntry::LoadOwnerProfileImage(const std::string& url) {
    // Stops an older, slower picture from arriving after the newer one and replacing it.
    if (_ImageRequest && !_ImageRequest->IsDone()) {
        _ImageRequest->Abort();
    }
    _ImageRequestCancelled = false;
    platform::HttpRequest request = platform::HttpRequest::Get(url);
    request.decodeImage = true;
    platform::HttpCallbacks callbacks;
    // The answer can come after the row is gone, so the callback holds a Ref and tests it instead
    // of keeping a plain pointer.
    callbacks.onComplete = [self =
                                platform::Ref<RoomListEntry>(this)](const platform::HttpResponse& response) {
        if (self) {
            self->OnOwnerProfileImage(response);
        }
    };
    _ImageRequest = platform::HttpClient::Current().Send(std::move(request), std::move(callbacks));
}

void RoomListEntry::OnOwnerProfileImage(const platform::HttpResponse& response) {
    // In each of these cases the row keeps the picture it already shows.
    if (_ImageRequestCancelled || !m_OwnerProfileImage || response.status != 200 || !response.image ||
        response.image->Empty()) {
        return;
    }
    m_OwnerProfileImage->SetSprite(
        ImageLoading::WholeTextureSprite(platform::Texture::FromSharedImage(response.image)));
}

void RoomListEntry::OnPointerClick(platform::events::PointerEventData&) {
    Seam<TesselLoggingView>::Get().LogMultiplayer("Clicked entry with owner " + _RoomOwnerName,
                                                  TesselLoggingView::LogLevel::Info);
}

void RoomListEntry::OnDestroy() {
    if (_ImageRequest && !_ImageRequest->IsDone()) {
        // Set before the abort, so that a completion caused by it already finds the request
        // cancelled.
        _ImageRequestCancelled = true;
        _ImageRequest->Abort();
    }
}

}  // namespace tessel
