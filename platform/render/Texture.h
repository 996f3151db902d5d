#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/media/Image.h"

namespace platform {

enum class TextureFormat { RGBA32, RGB24, RGB565 };

// How a texture is sampled between its pixels (kept as state; drawing here always takes the nearest
// pixel).
enum class FilterMode { Point, Bilinear, Trilinear };

// A picture in memory: 8-bit RGBA pixels whatever the format (the format says what the texture
// would hold on a headset). Row 0 is the bottom row, as texture coordinates run (v up).
// Textures are shared through std::shared_ptr; Destroy frees the pixels at once. A texture made from a
// shared decoded picture (FromSharedImage, LoadImage of a picture) reads that picture in place and
// copies it only when it is first written to, so handing a picture decoded on a worker to the main
// thread costs nothing.
class Texture {
public:
    Texture(int32_t width, int32_t height, TextureFormat format = TextureFormat::RGBA32,
            bool mipmaps = false);
    virtual ~Texture() = default;

    std::string name;

    int32_t Width() const { return m_Width; }
    int32_t Height() const { return m_Height; }
    TextureFormat Format() const { return m_Format; }
    bool HasMipmaps() const { return m_Mipmaps; }
    FilterMode GetFilterMode() const { return m_FilterMode; }
    void SetFilterMode(FilterMode mode) { m_FilterMode = mode; }
    // Anisotropic filtering level (0 off, up to 16).
    int32_t AnisoLevel() const { return m_AnisoLevel; }
    void SetAnisoLevel(int32_t level) { m_AnisoLevel = level; }
    bool IsDestroyed() const { return m_Destroyed; }
    void Destroy();

    Color32 GetPixel32(int32_t x, int32_t y) const;
    Color GetPixel(int32_t x, int32_t y) const { return GetPixel32(x, y).ToColor(); }
    // Bilinear-free lookup by texture coordinate (wrapping), for drawing.
    Color Sample(float u, float v) const;
    void SetPixel(int32_t x, int32_t y, const Color& color);
    void SetPixel32(int32_t x, int32_t y, Color32 color);
    std::vector<Color32> GetPixels32() const;
    // Needs Width() * Height() pixels, bottom row first.
    bool SetPixels32(std::span<const Color32> pixels);
    void Fill(const Color& color);
    // Uploading is a no-op here; kept so callers read as they would on a headset.
    void Apply(bool /*updateMipmaps*/ = true) {}
    // Changes the size (pixels become transparent black).
    void Reinitialize(int32_t width, int32_t height);

    // Replaces the size and pixels with a decoded PNG or JPEG; false (texture unchanged) for bad bytes.
    bool LoadImage(std::span<const uint8_t> bytes);
    // Takes a picture decoded elsewhere as size and pixels, without copying it; false (texture
    // unchanged) for no picture.
    bool LoadImage(std::shared_ptr<const media::Image> image);
    static std::shared_ptr<Texture> FromImage(const media::Image& image);
    static std::shared_ptr<Texture> FromSharedImage(std::shared_ptr<const media::Image> image,
                                                    TextureFormat format = TextureFormat::RGBA32,
                                                    bool mipmaps = false);
    media::Image ToImage() const;  // rows top to bottom
    std::vector<uint8_t> EncodeToPng() const;

    // Copies a rectangle of the current view (rendered now from the main camera) into this texture
    // at (x, y).
    bool ReadScreenPixels(const Rect& source, int32_t x, int32_t y);

private:
    // Copies a shared picture into pixels of its own before the first write.
    void OwnPixels();

    int32_t m_Width;
    int32_t m_Height;
    TextureFormat m_Format;
    bool m_Mipmaps;
    FilterMode m_FilterMode = FilterMode::Bilinear;
    int32_t m_AnisoLevel = 1;
    bool m_Destroyed = false;
    std::vector<Color32> m_Pixels;
    // While set, the pixels are this picture's (rows top to bottom) and m_Pixels is empty.
    std::shared_ptr<const media::Image> m_Shared;
};

// A texture that cameras render into.
class RenderTexture : public Texture {
public:
    RenderTexture(int32_t width, int32_t height, int32_t depthBits = 24)
        : Texture(width, height, TextureFormat::RGBA32, false), m_DepthBits(depthBits) {}
    int32_t DepthBits() const { return m_DepthBits; }

private:
    int32_t m_DepthBits;
};

}  // namespace platform
