#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/http/HttpOperation.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace tessel {

// A row of a friends'-rooms list: a friend and the room that friend is in.
class RoomListEntry : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    // Scene-set.
    platform::Ref<platform::ui::Text> m_RoomDesc;
    platform::Ref<platform::ui::Text> m_RoomOwnerNameText;
    platform::Ref<platform::ui::Text> m_NumUsersText;
    platform::Ref<platform::ui::Image> m_OwnerProfileImage;

    std::string _RoomOwnerName;
    std::string _FriendName;
    std::string _RoomId;
    platform::HttpOperationPtr _ImageRequest;
    bool _ImageRequestCancelled = false;

    // Names the row after the room and shows the friend's name.
    void Setup(const std::string& friendName, const std::string& ownerName, const std::string& roomId);
    // Loads the owner's picture into m_OwnerProfileImage; a row that goes away first aborts it.
    void LoadOwnerProfileImage(const std::string& url);
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    void OnOwnerProfileImage(const platform::HttpResponse& response);
};

}  // namespace tessel
