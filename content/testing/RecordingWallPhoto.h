#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/portal/WallPhotoFrame.h"
#include "platform/render/Texture.h"

namespace tessel::testing {

// A photo-wall frame that keeps what the wall asked of it. A drawn photo shows as a texture of
// `photoSize`; the scene picture is a small square.
class RecordingWallPhoto : public WallPhotoFrame {
public:
    std::vector<std::string> calls;
    glm::ivec2 photoSize{40, 30};
    std::shared_ptr<platform::Texture> sceneTexture = std::make_shared<platform::Texture>(4, 4);
    std::shared_ptr<platform::Texture> shown;

    void SetupForPhoto(const FamilyPhotoData* photo, ClickHandler onClick, float rotation) override {
        if (!photo || (m_AssociatedPhoto && *m_AssociatedPhoto == *photo)) {
            return;
        }
        m_Rotation = rotation;
        m_AssociatedPhoto = *photo;
        m_OnClick = std::move(onClick);
        shown = std::make_shared<platform::Texture>(photoSize.x, photoSize.y);
        calls.push_back("SetupForPhoto(" + photo->PhotoUrl + "," +
                        std::to_string(static_cast<int>(rotation)) + ")");
    }
    void SetOriginalTexture() override {
        m_Rotation = 0.0f;
        m_AssociatedPhoto.reset();
        shown = sceneTexture;
        calls.push_back("SetOriginalTexture");
    }
    void ChangeRotation(float rotation) override {
        m_Rotation = rotation;
        calls.push_back("ChangeRotation(" + std::to_string(static_cast<int>(rotation)) + ")");
    }
    std::shared_ptr<platform::Texture> CurrentTexture() const override {
        return shown ? shown : sceneTexture;
    }

    // What a pointer click on the frame does.
    void Click() {
        if (m_OnClick) {
            m_OnClick(*this);
        }
    }
};

}  // namespace tessel::testing
