/*
 * Keeps a picture either as its own Color32 vector, bottom row first, or as a shared decoded
 * image, top row first, and hides the difference from callers. Reads go through GetPixel32, which
 * picks the source and flips the row for a shared image. SetPixel32 first calls OwnPixels to turn
 * the shared image into own pixels, while whole-picture writes just drop it. Width, height,
 * m_Pixels and m_Shared have to change together, because the index arithmetic trusts the size.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Camera.h"
#include "platform/render/Rasterizer.h"

namespace platform {

// Negative sizes become 0. The pixel vector is sized from m_Width and m_Height, which works
// because the class declares them before m_Pixels. Widening to size_t before multiplying keeps
// large products, such as 65536 by 65536, from overflowing int32_t.
Texture::Texture(int32_t width, int32_t height, TextureFormat format, bool mipmaps)
    : m_Width(std::max(width, 0)),
      m_Height(std::max(height, 0)),
      m_Format(format),
      m_Mipmaps(mipmaps),
      m_Pixels(static_cast<size_t>(m_Width) * m_Height) {}

// With the size at 0, later reads return early and SetPixel32 refuses its coordinates, so nothing
// indexes the emptied vector. Reinitialize or a successful LoadImage brings the texture back into
// use.
void Texture::Destroy() {
    m_Destroyed = true;
    m_Pixels.clear();
    m_Pixels.shrink_to_fit();
    m_Shared.reset();
    m_Width = 0;
    m_Height = 0;
}

void Texture::OwnPixels() {
    if (!m_Shared) {
        return;
    }
    // Moving the pointer out leaves m_Shared null, so from here on reads use m_Pixels, while the
    // local keeps the picture alive for the copy.
    std::shared_ptr<const media::Image> image = std::move(m_Shared);
    m_Pixels.resize(static_cast<size_t>(m_Width) * m_Height);
    for (int32_t row = 0; row < m_Height; ++row) {
        for (int32_t x = 0; x < m_Width; ++x) {
            // The picture's rows run top to bottom: with height 4, texture row 0 comes from
            // picture row 3.
            const uint8_t* p = image->Pixel(x, m_Height - 1 - row);
            m_Pixels[static_cast<size_t>(row) * m_Width + x] = Color32(p[0], p[1], p[2], p[3]);
        }
    }
}

Color32 Texture::GetPixel32(int32_t x, int32_t y) const {
    // Must come before the clamps, whose upper bound would be -1 for an empty texture.
    if (m_Width == 0 || m_Height == 0) {
        return {};
    }
    x = std::clamp(x, 0, m_Width - 1);
    y = std::clamp(y, 0, m_Height - 1);
    if (m_Shared) {
        const uint8_t* p = m_Shared->Pixel(x, m_Height - 1 - y);
        return Color32(p[0], p[1], p[2], p[3]);
    }
    return m_Pixels[static_cast<size_t>(y) * m_Width + x];
}

// Subtracting the floor wraps a coordinate into one repeat: u = -0.25 becomes 0.75, which is
// column 3 of 4. A tiny negative u can round to exactly 1 and give x equal to the width; the clamp
// in GetPixel32 turns that into the last column.
Color Texture::Sample(float u, float v) const {
    if (m_Width == 0 || m_Height == 0) {
        return Color::White();
    }
    u -= std::floor(u);
    v -= std::floor(v);
    auto x = static_cast<int32_t>(u * static_cast<float>(m_Width));
    auto y = static_cast<int32_t>(v * static_cast<float>(m_Height));
    return GetPixel(x, y);
}

void Texture::SetPixel32(int32_t x, int32_t y, Color32 color) {
    // Writes outside the texture are ignored, and being checked first they don't cost a copy of a
    // shared picture.
    if (x >= 0 && y >= 0 && x < m_Width && y < m_Height) {
        OwnPixels();
        m_Pixels[static_cast<size_t>(y) * m_Width + x] = color;
    }
}

void Texture::SetPixel(int32_t x, int32_t y, const Color& color) {
    SetPixel32(x, y, color.ToColor32());
}

std::vector<Color32> Texture::GetPixels32() const {
    if (m_Shared) {
        std::vector<Color32> pixels;
        pixels.reserve(static_cast<size_t>(m_Width) * m_Height);
        for (int32_t row = 0; row < m_Height; ++row) {
            for (int32_t x = 0; x < m_Width; ++x) {
                pixels.push_back(GetPixel32(x, row));
            }
        }
        return pixels;
    }
    return m_Pixels;
}

bool Texture::SetPixels32(std::span<const Color32> pixels) {
    size_t count = static_cast<size_t>(m_Width) * m_Height;
    if (pixels.size() != count) {
        Log::Error("Texture '" + name + "': " + std::to_string(pixels.size()) + " pixels given for " +
                   std::to_string(count));
        return false;
    }
    // Every pixel is about to be replaced, so the shared picture is dropped without going through
    // OwnPixels.
    m_Shared.reset();
    m_Pixels.assign(pixels.begin(), pixels.end());
    return true;
}

void Texture::Fill(const Color& color) {
    m_Shared.reset();
    m_Pixels.assign(static_cast<size_t>(m_Width) * m_Height, color.ToColor32());
}

void Texture::Reinitialize(int32_t width, int32_t height) {
    m_Width = std::max(width, 0);
    m_Height = std::max(height, 0);
    m_Shared.reset();
    m_Pixels.assign(static_cast<size_t>(m_Width) * m_Height, Color32());
    m_Destroyed = false;
}

bool Texture::LoadImage(std::span<const uint8_t> bytes) {
    std::string error;
    auto image = media::ImageCodec::Decode(bytes, &error);
    // No member has been touched yet, so a failed decode leaves the old picture in place.
    if (!image) {
        Log::Warning("Texture '" + name + "': image not decoded: " + error);
        return false;
    }
    return LoadImage(std::make_shared<const media::Image>(std::move(*image)));
}

bool Texture::LoadImage(std::shared_ptr<const media::Image> image) {
    if (!image || image->Empty()) {
        return false;
    }
    m_Width = image->width;
    m_Height = image->height;
    m_Pixels.clear();
    m_Pixels.shrink_to_fit();
    m_Shared = std::move(image);
    m_Destroyed = false;
    return true;
}

// Copies the caller's picture once, so the texture doesn't depend on its lifetime.
std::shared_ptr<Texture> Texture::FromImage(const media::Image& image) {
    return FromSharedImage(std::make_shared<const media::Image>(image));
}

std::shared_ptr<Texture> Texture::FromSharedImage(std::shared_ptr<const media::Image> image,
                                                  TextureFormat format, bool mipmaps) {
    // Starts at 0 by 0 and stays so when LoadImage refuses a null or empty picture; the caller
    // gets a texture object either way.
    auto texture = std::make_shared<Texture>(0, 0, format, mipmaps);
    texture->LoadImage(std::move(image));
    return texture;
}

media::Image Texture::ToImage() const {
    // A shared picture already has its rows top to bottom, so it is copied as it is; own pixels
    // need the flip below.
    if (m_Shared) {
        return *m_Shared;
    }
    media::Image image(m_Width, m_Height);
    for (int32_t row = 0; row < m_Height; ++row) {
        for (int32_t x = 0; x < m_Width; ++x) {
            Color32 c = m_Pixels[static_cast<size_t>(row) * m_Width + x];
            uint8_t* p = image.Pixel(x, m_Height - 1 - row);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return image;
}

std::vector<uint8_t> Texture::EncodeToPng() const {
    if (m_Width == 0 || m_Height == 0) {
        return {};
    }
    return media::ImageCodec::EncodePng(ToImage());
}

bool Texture::ReadScreenPixels(const Rect& source, int32_t x, int32_t y) {
    Camera* camera = Camera::Main();
    if (!camera) {
        Log::Warning("No camera to read screen pixels from");
        return false;
    }
    // The view is rendered into a scratch texture of the camera's size, so this texture changes
    // only inside the copied rectangle.
    Texture screen(camera->PixelWidth(), camera->PixelHeight());
    Rasterizer::Render(*camera, screen);
    auto left = static_cast<int32_t>(source.MinX());
    auto bottom = static_cast<int32_t>(source.MinY());
    auto width = static_cast<int32_t>(std::abs(source.width));
    auto height = static_cast<int32_t>(std::abs(source.height));
    for (int32_t row = 0; row < height; ++row) {
        for (int32_t column = 0; column < width; ++column) {
            // Source positions outside the view repeat its edge pixels, since GetPixel32 clamps;
            // target positions outside this texture are skipped by SetPixel32. Copying 2 columns
            // to x = 3 of a 4-wide texture writes just the first.
            SetPixel32(x + column, y + row, screen.GetPixel32(left + column, bottom + row));
        }
    }
    return true;
}

}  // namespace platform
