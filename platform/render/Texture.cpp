#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Camera.h"
#include "platform/render/Rasterizer.h"

namespace platform {

Texture::Texture(int32_t width, int32_t height, TextureFormat format, bool mipmaps)
    : m_Width(std::max(width, 0)),
      m_Height(std::max(height, 0)),
      m_Format(format),
      m_Mipmaps(mipmaps),
      m_Pixels(static_cast<size_t>(m_Width) * m_Height) {}

void Texture::Destroy() {
    m_Destroyed = true;
    m_Pixels.clear();
    m_Pixels.shrink_to_fit();
    m_Width = 0;
    m_Height = 0;
}

Color32 Texture::GetPixel32(int32_t x, int32_t y) const {
    if (m_Width == 0 || m_Height == 0) {
        return {};
    }
    x = std::clamp(x, 0, m_Width - 1);
    y = std::clamp(y, 0, m_Height - 1);
    return m_Pixels[static_cast<size_t>(y) * m_Width + x];
}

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
    if (x >= 0 && y >= 0 && x < m_Width && y < m_Height) {
        m_Pixels[static_cast<size_t>(y) * m_Width + x] = color;
    }
}

void Texture::SetPixel(int32_t x, int32_t y, const Color& color) {
    SetPixel32(x, y, color.ToColor32());
}

std::vector<Color32> Texture::GetPixels32() const {
    return m_Pixels;
}

bool Texture::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != m_Pixels.size()) {
        Log::Error("Texture '" + name + "': " + std::to_string(pixels.size()) + " pixels given for " +
                   std::to_string(m_Pixels.size()));
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), m_Pixels.begin());
    return true;
}

void Texture::Fill(const Color& color) {
    std::fill(m_Pixels.begin(), m_Pixels.end(), color.ToColor32());
}

void Texture::Reinitialize(int32_t width, int32_t height) {
    m_Width = std::max(width, 0);
    m_Height = std::max(height, 0);
    m_Pixels.assign(static_cast<size_t>(m_Width) * m_Height, Color32());
    m_Destroyed = false;
}

bool Texture::LoadImage(std::span<const uint8_t> bytes) {
    std::string error;
    auto image = media::ImageCodec::Decode(bytes, &error);
    if (!image) {
        Log::Warning("Texture '" + name + "': image not decoded: " + error);
        return false;
    }
    Reinitialize(image->width, image->height);
    for (int32_t row = 0; row < m_Height; ++row) {
        for (int32_t x = 0; x < m_Width; ++x) {
            const uint8_t* p = image->Pixel(x, m_Height - 1 - row);
            m_Pixels[static_cast<size_t>(row) * m_Width + x] = Color32(p[0], p[1], p[2], p[3]);
        }
    }
    return true;
}

std::shared_ptr<Texture> Texture::FromImage(const media::Image& image) {
    auto texture = std::make_shared<Texture>(image.width, image.height);
    for (int32_t row = 0; row < image.height; ++row) {
        for (int32_t x = 0; x < image.width; ++x) {
            const uint8_t* p = image.Pixel(x, image.height - 1 - row);
            texture->SetPixel32(x, row, Color32(p[0], p[1], p[2], p[3]));
        }
    }
    return texture;
}

media::Image Texture::ToImage() const {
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
    Texture screen(camera->PixelWidth(), camera->PixelHeight());
    Rasterizer::Render(*camera, screen);
    auto left = static_cast<int32_t>(source.MinX());
    auto bottom = static_cast<int32_t>(source.MinY());
    auto width = static_cast<int32_t>(std::abs(source.width));
    auto height = static_cast<int32_t>(std::abs(source.height));
    for (int32_t row = 0; row < height; ++row) {
        for (int32_t column = 0; column < width; ++column) {
            SetPixel32(x + column, y + row, screen.GetPixel32(left + column, bottom + row));
        }
    }
    return true;
}

}  // namespace platform
