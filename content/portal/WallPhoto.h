#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/portal/WallPhotoFrame.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/http/HttpOperation.h"

namespace platform {
class Material;
class Mesh;
class MeshRenderer;
class Renderer;
class Texture;
}  // namespace platform

namespace tessel {

class PhotoHover;

// A picture frame of the family photo wall. It downloads the photo the wall gives it, fits it into
// its quad without stretching (cropping the longer side, centred), turns it in quarter turns and
// reports clicks. Its scene picture is a cell of the scene's picture sheet, shown through the atlas
// quad; a downloaded photo is shown through the plain quad.
class WallPhoto : public WallPhotoFrame, public platform::events::PointerClickHandler {
public:
    // Degrees to radians, as the frame's shader reads "_RotationDegrees".
    static constexpr double kDegreesToRadians = 0.017453292519943295;
    static inline const std::string kRotationProperty = "_RotationDegrees";
    static constexpr int32_t kTutorialControls = 0;
    // The stage of the controls tutorial that asks the user to click a photo.
    static constexpr int32_t kPhotoClickStage = 5;

    std::string m_PhotoUrl;
    // Width / height of the picture quad in its own mesh units.
    float m_MeshAspectRatio = 1.0f;
    platform::Ref<platform::MeshRenderer> m_PhotoRenderer;
    platform::Ref<PhotoHover> m_PhotoHover;
    std::shared_ptr<platform::Mesh> m_OriginalMesh;
    std::shared_ptr<platform::Texture> m_OriginalTexture;
    std::shared_ptr<platform::Material> m_PhotoBorderMaterial;
    std::shared_ptr<platform::Mesh> m_MeshForAtlas;
    bool m_PhotoSet = false;

    void SetupForPhoto(const FamilyPhotoData* photo, ClickHandler onClick, float rotation) override;
    void SetOriginalTexture() override;
    void ChangeRotation(float rotation) override;
    std::shared_ptr<platform::Texture> CurrentTexture() const override;
    void SetOriginalMesh();
    void SetPhotoTextureScale();
    void AssignAtlasMesh();
    void CreatePhotoDynamic();

    void OnPointerClick(platform::events::PointerEventData& eventData) override;

    // Downloads a picture into the renderer's material, frees the renderer's earlier download (never
    // the scene texture), fits it and gives the 3D copy the same picture; then `onSuccess`. A request
    // that fails, brings no body or no picture changes nothing and calls `onFailure`.
    static platform::HttpOperationPtr LoadPhotoIntoRenderer(
        const std::string& url, platform::Ref<platform::Renderer> renderer, float meshAspectRatio,
        std::function<void()> onSuccess, platform::Ref<platform::Renderer> dynamicRenderer,
        std::shared_ptr<platform::Texture> sceneTexture, float rotation,
        std::function<void()> onFailure = {});
    // A centred cover fit of the renderer's texture for the quad's shape and the rotation.
    static void SetTextureScale(platform::Renderer& renderer, float meshAspectRatio, float rotation);
    static double ConvertDegreesToRadians(double degrees) { return degrees * kDegreesToRadians; }
    // Whether a click or hover may act now: outside a tutorial, or at the photo stage of the controls
    // tutorial.
    static bool AllowedByTutorial();

protected:
    void Awake() override;

private:
    platform::Renderer* DynamicRenderer() const;
};

}  // namespace tessel
