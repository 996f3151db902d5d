/*
 * Fetches pictures by URL and puts them on a UI image, a raw image or a renderer's material, and
 * turns pictures or encoded bytes into textures and sprites. The loads all go through
 * RequestPicture, whose handler runs later and carries what it needs in its captures. An answer
 * without a picture leaves the surface as it was. Otherwise the texture on show is destroyed
 * unless it is the caller's original, and the new one takes its place. Raw images, and renderers
 * on request, are then cropped, which must come last because the crop is computed from the new
 * texture's size.
 */
#include "content/images/ImageLoading.h"

#include <utility>

#include "app/utilities/GuidGenerator.h"
#include "content/images/ImageSource.h"
#include "platform/core/Entity.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace tessel {
namespace {

using platform::FilterMode;
using platform::HttpResponse;
using platform::Texture;
using platform::TextureFormat;

// Sends a GET for a picture, decoded on the HTTP worker. Nothing for a refused address.
platform::HttpOperationPtr RequestPicture(const std::string& imageUrl,
                                          std::function<void(const HttpResponse&)> onAnswer) {
    // The scheme is added first, so RequestUrl judges the address in the form that would be sent.
    // For a refused one the handler never runs, and the null operation is the caller's only sign.
    auto url = ImageSource::RequestUrl(ImageSource::WithScheme(imageUrl));
    if (!url) {
        return nullptr;
    }
    platform::HttpRequest request = platform::HttpRequest::Get(*url);
    // Fills response.image, the field PictureOf reads; without it an answer with bytes would count
    // as no picture.
    request.decodeImage = true;
    platform::HttpCallbacks callbacks;
    callbacks.onComplete = std::move(onAnswer);
    return platform::HttpClient::Current().Send(std::move(request), std::move(callbacks));
}

// The decoded picture of an answer; none (logged when there were bytes) for anything else.
std::shared_ptr<const platform::media::Image> PictureOf(const HttpResponse& response,
                                                        const std::string& url) {
    // A failed request or an empty body ends quietly; the warning below is for bytes that did
    // arrive but did not decode. The status plays no part in the choice.
    if (!response.hasResponse || response.body.empty()) {
        return nullptr;
    }
    if (!response.image) {
        platform::Log::Warning("The answer for " + url + " is not a picture; the surface keeps its own");
    }
    return response.image;
}

}  // namespace

platform::HttpOperationPtr ImageLoading::LoadImageIntoUiImage(const std::string& imageUrl,
                                                              platform::Ref<platform::ui::Image> image,
                                                              platform::ui::SpritePtr originalSprite,
                                                              bool setNativeSize) {
    return RequestPicture(imageUrl, [imageUrl, image, originalSprite = std::move(originalSprite),
                                     setNativeSize](const HttpResponse& response) {
        auto picture = PictureOf(response, imageUrl);
        // The target is tested when the answer comes and not when the request is sent, because the
        // reference may have become empty in between.
        if (!picture || !image) {
            return;
        }
        auto sprite = WholeTextureSprite(
            PictureAsTex(picture, TextureFormat::RGBA32, false, FilterMode::Trilinear, kSpriteAnisoLevel));
        const auto& current = image->GetSprite();
        // The old texture is spared in two cases: the original sprite itself is on show, or
        // another sprite is that uses the original's texture. With no original, the old texture is
        // destroyed.
        if (current && current != originalSprite) {
            DestroyUnlessOriginal(current->texture, originalSprite ? originalSprite->texture : nullptr);
        }
        image->SetSprite(sprite);
        if (setNativeSize) {
            image->SetNativeSize();
        }
    });
}

platform::HttpOperationPtr ImageLoading::LoadImageIntoRawImage(
    const std::string& imageUrl, platform::Ref<platform::ui::RawImage> rawImage, float meshAspect,
    std::shared_ptr<platform::Texture> originalTex) {
    return RequestPicture(imageUrl, [imageUrl, rawImage, meshAspect,
                                     originalTex = std::move(originalTex)](const HttpResponse& response) {
        auto picture = PictureOf(response, imageUrl);
        if (!picture || !rawImage) {
            return;
        }
        DestroyUnlessOriginal(rawImage->Texture(), originalTex);
        // The texture must be in place before the scaling below, which reads its width and height
        // back from the raw image.
        rawImage->SetTexture(
            PictureAsTex(picture, TextureFormat::RGB565, true, FilterMode::Trilinear, kTextureAnisoLevel));
        SetTextureScaleForRawImage(*rawImage, meshAspect);
    });
}

// Compares pointers, not contents, so a null original protects nothing. Destroy acts on the
// texture itself: anyone else who still holds the shared pointer is left with a destroyed texture.
void ImageLoading::DestroyUnlessOriginal(const std::shared_ptr<Texture>& current,
                                         const std::shared_ptr<Texture>& original) {
    if (current && current != original) {
        current->Destroy();
    }
}

// Once a request is sent, onTexture gets null for an answer without a picture, so the caller can
// tell failure from waiting. For a refused address it is not called at all. It must not be empty,
// as it is called without a test.
platform::HttpOperationPtr ImageLoading::RequestTexture(
    const std::string& imageUrl, std::function<void(std::shared_ptr<Texture>)> onTexture) {
    return RequestPicture(imageUrl,
                          [imageUrl, onTexture = std::move(onTexture)](const HttpResponse& response) {
                              auto picture = PictureOf(response, imageUrl);
                              onTexture(picture ? PictureAsTex(picture, TextureFormat::RGB565, true,
                                                               FilterMode::Trilinear, kTextureAnisoLevel)
                                                : nullptr);
                          });
}

platform::HttpOperationPtr ImageLoading::LoadImageIntoRenderer(
    const std::string& imageUrl, platform::Ref<platform::Renderer> renderer, float meshAspect,
    std::shared_ptr<platform::Texture> originalTex, std::function<void()> callback, bool setTextureRatios) {
    return RequestTexture(
        imageUrl, [renderer, meshAspect, originalTex = std::move(originalTex), callback = std::move(callback),
                   setTextureRatios](std::shared_ptr<Texture> texture) {
            if (!texture || !renderer) {
                return;
            }
            // The material is looked up when the answer arrives, so the picture goes to the one
            // the renderer has by then.
            auto material = renderer->GetMaterial();
            if (!material) {
                return;
            }
            DestroyUnlessOriginal(material->MainTexture(), originalTex);
            material->SetMainTexture(std::move(texture));
            if (setTextureRatios) {
                SetTextureScaleForRenderer(*renderer, meshAspect);
            }
            // Reached only after the new texture is on the material; a failed load or a missing
            // renderer or material returns earlier without calling back.
            if (callback) {
                callback();
            }
        });
}

std::shared_ptr<platform::Texture> ImageLoading::PictureAsTex(
    std::shared_ptr<const platform::media::Image> picture, platform::TextureFormat format, bool useMips,
    platform::FilterMode filterMode, int32_t anisoLevel) {
    if (!picture || picture->Empty()) {
        return nullptr;
    }
    // The settings are made on the new texture before anyone else can see it, so a surface never
    // shows it with other filtering.
    auto texture = Texture::FromSharedImage(std::move(picture), format, useMips);
    texture->SetFilterMode(filterMode);
    texture->SetAnisoLevel(anisoLevel);
    return texture;
}

std::shared_ptr<platform::Texture> ImageLoading::DataAsTex(std::span<const uint8_t> data,
                                                           platform::TextureFormat format, bool useMips,
                                                           platform::FilterMode filterMode) {
    if (data.empty()) {
        return nullptr;
    }
    std::string error;
    auto picture = platform::media::ImageCodec::Decode(data, &error);
    if (!picture) {
        platform::Log::Warning("Image bytes are not a picture: " + error);
        return nullptr;
    }
    return PictureAsTex(std::make_shared<const platform::media::Image>(std::move(*picture)), format, useMips,
                        filterMode, kTextureAnisoLevel);
}

platform::ui::SpritePtr ImageLoading::DataAsSprite(std::span<const uint8_t> data,
                                                   platform::TextureFormat format, bool useMips,
                                                   platform::FilterMode filterMode) {
    auto texture = DataAsTex(data, format, useMips, filterMode);
    if (!texture) {
        return nullptr;
    }
    // Replaces the level that DataAsTex has just set for plain textures, so sprites made from
    // bytes match those loaded by URL.
    texture->SetAnisoLevel(kSpriteAnisoLevel);
    return WholeTextureSprite(std::move(texture));
}

platform::ui::SpritePtr ImageLoading::WholeTextureSprite(std::shared_ptr<platform::Texture> texture) {
    if (!texture) {
        return nullptr;
    }
    // The size is read before the texture is moved into the sprite, since the pointer is empty
    // afterwards. The pivot of 0.5 centres the sprite.
    glm::vec4 whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return platform::ui::Sprite::Create(std::move(texture), whole, glm::vec2(0.5f));
}

// Finds the part of a texture that fills a surface without distortion, cutting equal strips from
// two opposite sides. The surface's shape is its scale ratio times the mesh's own aspect ratio.
// For a sideways texture the sides are swapped before the sum, and the result is swapped back to
// the texture's own axes.
TextureCrop ImageLoading::CropToFill(glm::vec2 surfaceScale, glm::vec2 textureSize, float meshAspectRatio,
                                     bool sideways) {
    if (sideways) {
        std::swap(textureSize.x, textureSize.y);
    }
    TextureCrop crop;
    // These values are divisors below, so a flat surface or an empty texture must leave here.
    if (surfaceScale.x == 0 || surfaceScale.y == 0 || textureSize.y == 0 || meshAspectRatio == 0) {
        return crop;  // nothing to fit: show the whole texture
    }
    // r is the texture's aspect divided by the surface's. A 200 x 100 texture on a 1 x 1 surface
    // with mesh aspect 1 gives r = 2: scale {0.5, 1}, offset {0.25, 0}, the middle half of its
    // width. A 100 x 100 texture on a 2 x 1 surface gives r = 0.5: scale {1, 0.5}, offset {0,
    // 0.25}.
    float r = (1 / (surfaceScale.x / surfaceScale.y)) * (textureSize.x / textureSize.y) / meshAspectRatio;
    if (r > 1) {
        crop.scale = {1 / r, 1};
        crop.offset = {(1 - 1 / r) * 0.5f, 0};
    } else {
        crop.scale = {1, r};
        crop.offset = {0, (1 - r) * 0.5f};
    }
    if (sideways) {
        std::swap(crop.scale.x, crop.scale.y);
        std::swap(crop.offset.x, crop.offset.y);
    }
    return crop;
}

// Writes the crop into the renderer's current material. The world scale is read at this moment, so
// a later resize needs another call.
void ImageLoading::SetTextureScaleForRenderer(platform::Renderer& renderer, float meshAspectRatio) {
    auto material = renderer.GetMaterial();
    auto texture = material ? material->MainTexture() : nullptr;
    if (!texture) {
        return;
    }
    glm::vec3 scale = renderer.entity()->LossyScale();
    TextureCrop crop = CropToFill(
        {scale.x, scale.y}, {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
        meshAspectRatio);
    material->SetTextureScale("_MainTex", crop.scale);
    material->SetTextureOffset("_MainTex", crop.offset);
}

void ImageLoading::SetTextureScaleForRawImage(platform::ui::RawImage& rawImage, float meshAspectRatio) {
    const auto& texture = rawImage.Texture();
    if (!texture) {
        return;
    }
    glm::vec3 scale = rawImage.entity()->LossyScale();
    TextureCrop crop = CropToFill(
        {scale.x, scale.y}, {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
        meshAspectRatio);
    // The crop is stored on the material, so the raw image gets a new one of its own; changing a
    // shared material would crop other graphics that use it as well. Each call makes another
    // material under a fresh name.
    auto material = std::make_shared<platform::Material>(platform::ui::Graphic::kDefaultShader);
    material->name = GuidGenerator::GenerateGuid().ToString();
    material->SetTextureScale("_MainTex", crop.scale);
    material->SetTextureOffset("_MainTex", crop.offset);
    rawImage.SetMaterial(std::move(material));
}

}  // namespace tessel
