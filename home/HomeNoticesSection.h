#pragma once

namespace platform {
class Entity;
}
namespace platform::ui {
class GraphicRaycaster;
}

namespace tessel {

// The pointer raycasters of the two notices, which stay usable while the user follows a leader.
struct HomeNotices {
    platform::ui::GraphicRaycaster* notificationRaycaster = nullptr;
    platform::ui::GraphicRaycaster* internetNoticeRaycaster = nullptr;
};

// The home room's two-button dialog (hidden until something asks) and the notice shown while the
// internet connection is lost, each a world-space panel the pointer can click. The dialog hangs on
// `dialogParent` when one is given (the interface that travels with the user, so that a question
// asked inside a VR video is asked there), else on `parent`.
HomeNotices AddHomeNoticesSection(platform::Entity* parent = nullptr,
                                  platform::Entity* dialogParent = nullptr);

}  // namespace tessel
