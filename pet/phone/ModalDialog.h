#pragma once

#include <string>

#include "pet/phone/DialogBase.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Entity;
namespace ui {
class Image;
}
}  // namespace platform

namespace Brightwarp::UI {

// The studio's dialog: the alert's texts and buttons with an optional picture above them.
class ModalDialog : public tessel::DialogBase {
public:
    platform::Ref<platform::Entity> ImageArea;
    platform::Ref<platform::ui::Image> Picture;

    void Show(const std::string& headerText, const std::string& alertMessage,
              const std::string& buttonOneText, Action buttonOnePressed, bool allowOffDialogCancel,
              const std::string& buttonTwoText, Action buttonTwoPressed,
              platform::ui::SpritePtr image = nullptr);
    // The backdrop's press: the dialog hides first, then the action runs.
    void ScrimCancelPressed();
};

}  // namespace Brightwarp::UI
