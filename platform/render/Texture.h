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

// A picture in memory: 8-bit RGBA pixels whatever the format (the format says what the texture
// would hold on a headset). Row 0 is the bottom row, as texture coordinates run (v up).
// Textures are shared through std::shared_ptr; Destroy frees the pixels at once.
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
    static std::shared_ptr<Texture> FromImage(const media::Image& image);
    media::Image ToImage() const;  // rows top to bottom
    std::vector<uint8_t> EncodeToPng() const;

    // Copies a rectangle of the current view (rendered now from the main camera) into this texture
    // at (x, y).
    bool ReadScreenPixels(const Rect& source, int32_t x, int32_t y);

private:
    int32_t m_Width;
    int32_t m_Height;
    TextureFormat m_Format;
    bool m_Mipmaps;
    bool m_Destroyed = false;
    std::vector<Color32> m_Pixels;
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
