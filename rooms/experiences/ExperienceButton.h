#pragma once

#include "content/catalogue/ThirdPartyExperienceData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Button;
class RawImage;
class Text;
}  // namespace platform::ui

namespace tessel {

// A button that shows one experience's name and thumbnail.
class ExperienceButton : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Button> m_Btn;
    platform::Ref<platform::ui::Text> m_NameText;
    platform::Ref<platform::ui::RawImage> m_ThumbnailImage;
    ThirdPartyExperienceData m_ExperienceData;

    void SetupForExperience(const ThirdPartyExperienceData& data);
};

}  // namespace tessel
