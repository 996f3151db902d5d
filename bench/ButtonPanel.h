#pragma once

#include <string>

#include "platform/core/Entity.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tessel::bench {

// A world-space panel of 6 m by 4 m (600 by 400 canvas units) with the pointer kit's raycaster and
// up to 24 buttons of 80 by 60 units in rows of six, the first row at the bottom.
inline platform::Entity* BuildButtonPanel(glm::vec3 at, int buttons) {
    platform::Entity* panel = platform::Entity::Create("Panel");
    panel->SetPosition(at);
    panel->SetLocalScale(glm::vec3(0.01f));
    panel->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({600, 400});
    panel->AddComponent<platform::ui::Canvas>();
    panel->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    for (int i = 0; i < buttons; ++i) {
        platform::Entity* button = platform::Entity::Create("Button " + std::to_string(i), panel);
        auto* rect = button->AddComponent<platform::ui::RectTransform>();
        rect->SetSizeDelta({80, 60});
        rect->SetAnchoredPosition({-250.0f + 100.0f * static_cast<float>(i % 6), -150.0f + 80.0f * (i / 6)});
        button->AddComponent<platform::ui::Image>();
        button->AddComponent<platform::ui::Button>();
    }
    return panel;
}

}  // namespace tessel::bench
