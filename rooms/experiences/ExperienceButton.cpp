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
    if (!data.ExperienceThumbnail) {
        m_ThumbnailImage->SetTexture(nullptr);
        return;
    }
    auto thumbnail = std::make_shared<platform::ui::UiTexture>();
    thumbnail->name = data.ExperienceName;
    thumbnail->width = data.ExperienceThumbnail->Width();
    thumbnail->height = data.ExperienceThumbnail->Height();
    thumbnail->texture = data.ExperienceThumbnail;
    m_ThumbnailImage->SetTexture(std::move(thumbnail));
}

}  // namespace tessel
