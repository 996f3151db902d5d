#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace platform {
class Entity;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

class ApiVideo;
class ButtonImage;
struct FamilyPhotoData;

// A button of the TV's lists: a title, a thumbnail and a badge for videos that must be downloaded
// before they play.
class VideoButtonBase : public platform::Behaviour, public platform::events::PointerEnterHandler {
public:
    // Taken from the same object when it wakes if not set.
    platform::Ref<platform::ui::Button> m_Button;
    // Set by the scene.
    platform::Ref<platform::ui::Text> m_TitleText;
    platform::Ref<ButtonImage> m_Thumbnail;
    platform::Ref<platform::Entity> m_DownloadPanel;

    std::shared_ptr<ApiVideo> m_AssociatedVideo;
    std::string m_VideoToken;

    void SetupButton(std::shared_ptr<ApiVideo> video);
    void SetupButton(const FamilyPhotoData& photo);

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void ShowTitleAndThumbnail(const std::string& title, const std::string& thumbnailUrl);
    void ShowDownloadPanel(bool shown);
};

}  // namespace tessel
