#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Ref.h"
#include "platform/http/HttpOperation.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Renderer;
namespace media {
struct Image;
}
namespace ui {
class Image;
class RawImage;
}  // namespace ui
}  // namespace platform

namespace tessel {

// Texture scale and offset that show a picture centred on a surface, cropping what does not fit.
struct TextureCrop {
    glm::vec2 scale{1.0f};
    glm::vec2 offset{0.0f};
};

// Pictures loaded by URL into interface images, raw images and 3D renderers, and fitted to the
// surface's shape by cropping. A surface owns the textures loaded into it: a new picture destroys the
// one it replaces, unless that is the surface's own original.
class ImageLoading {
public:
    static constexpr int32_t kTextureAnisoLevel = 4;
    static constexpr int32_t kSpriteAnisoLevel = 0;

    // Each loader answers with the request (none when the address is refused). A request that ends
    // without an answer, or with bytes that are not a picture, leaves the surface as it was.
    // RGBA32 sprite, no mipmaps, trilinear; the image takes the picture's size when asked.
    static platform::HttpOperationPtr LoadImageIntoUiImage(const std::string& imageUrl,
                                                           platform::Ref<platform::ui::Image> image,
                                                           platform::ui::SpritePtr originalSprite,
                                                           bool setNativeSize);
    // RGB565, mipmaps, trilinear, then cropped to meshAspect.
    static platform::HttpOperationPtr LoadImageIntoRawImage(const std::string& imageUrl,
                                                            platform::Ref<platform::ui::RawImage> rawImage,
                                                            float meshAspect,
                                                            std::shared_ptr<platform::Texture> originalTex);
    // As the main texture of the renderer's material; cropped when setTextureRatios; then callback.
    static platform::HttpOperationPtr LoadImageIntoRenderer(const std::string& imageUrl,
                                                            platform::Ref<platform::Renderer> renderer,
                                                            float meshAspect,
                                                            std::shared_ptr<platform::Texture> originalTex,
                                                            std::function<void()> callback,
                                                            bool setTextureRatios);

    // A GET for a picture as a texture (RGB565, mipmaps, trilinear, anisotropic level 4). The callback
    // gets none when no answer, no body or no picture came; nothing is sent (and nothing called) for a
    // refused address.
    static platform::HttpOperationPtr RequestTexture(
        const std::string& imageUrl, std::function<void(std::shared_ptr<platform::Texture>)> onTexture);
    // Frees a surface's texture, unless it is the surface's own original.
    static void DestroyUnlessOriginal(const std::shared_ptr<platform::Texture>& current,
                                      const std::shared_ptr<platform::Texture>& original);

    // Image file bytes as a texture (anisotropic level 4) or a centred sprite of a whole texture
    // (level 0); nothing for no bytes or bytes that are not a picture.
    static std::shared_ptr<platform::Texture> DataAsTex(std::span<const uint8_t> data,
                                                        platform::TextureFormat format, bool useMips,
                                                        platform::FilterMode filterMode);
    static platform::ui::SpritePtr DataAsSprite(std::span<const uint8_t> data, platform::TextureFormat format,
                                                bool useMips, platform::FilterMode filterMode);
    // The same for a picture already decoded (by the HTTP worker).
    static std::shared_ptr<platform::Texture> PictureAsTex(
        std::shared_ptr<const platform::media::Image> picture, platform::TextureFormat format, bool useMips,
        platform::FilterMode filterMode, int32_t anisoLevel);
    // A sprite of the whole texture with its pivot at the centre.
    static platform::ui::SpritePtr WholeTextureSprite(std::shared_ptr<platform::Texture> texture);

    // The crop for a surface of world scale `surfaceScale` (x, y) showing a texture of `textureSize`
    // on a mesh whose own width / height is meshAspectRatio. `sideways`: the picture is shown turned a
    // quarter, so its width and height swap and so do the axes of the crop.
    static TextureCrop CropToFill(glm::vec2 surfaceScale, glm::vec2 textureSize, float meshAspectRatio,
                                  bool sideways = false);
    // Crops the renderer's main texture on its material.
    static void SetTextureScaleForRenderer(platform::Renderer& renderer, float meshAspectRatio);
    // Crops the raw image's texture through a new "UI/Default" material of its own.
    static void SetTextureScaleForRawImage(platform::ui::RawImage& rawImage, float meshAspectRatio);
};

}  // namespace tessel
