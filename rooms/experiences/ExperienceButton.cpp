#include "rooms/experiences/ExperienceButton.h"

#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {

void ExperienceButton::SetupForExperience(const ThirdPartyExperienceData& data) {
    if (m_NameText) {
        m_NameText->SetText(data.ExperienceName);
    }
    if (!m_ThumbnailImage) {
        return;
    }
    // The button only shows the experience's own picture; nothing here changes or destroys it.
    m_ThumbnailImage->SetTexture(std::const_pointer_cast<platform::Texture>(data.ExperienceThumbnail));
}

}  // namespace tessel
