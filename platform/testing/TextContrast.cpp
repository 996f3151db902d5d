#include "platform/testing/TextContrast.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/math/Color.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace platform::testing {
namespace {

struct PixelBox {
    glm::ivec2 low;
    glm::ivec2 high;  // one past the last pixel
};

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool IsShown(const ui::Text& text) {
    if (!text.IsActiveAndEnabled() || text.DrawnColor().a < 0.05f || IsBlank(text.VisibleText())) {
        return false;
    }
    const ui::Canvas* canvas = text.GetCanvas();
    return canvas && canvas->IsActiveAndEnabled() &&
           canvas->GetRenderMode() == ui::Canvas::RenderMode::WorldSpace;
}

// The text's rectangle on screen, cut to the view; none when any corner is behind the camera or
// nothing of it is in view.
std::optional<PixelBox> BoxOnScreen(const ui::Text& text, const Camera& camera) {
    const auto placement = text.WorldPlacement();
    if (!placement) {
        return std::nullopt;
    }
    glm::vec2 low(1e9f), high(-1e9f);
    for (const glm::vec3& corner : placement->WorldCorners()) {
        const glm::vec3 screen = camera.WorldToScreenPoint(corner);
        if (screen.z <= camera.nearClipPlane) {
            return std::nullopt;
        }
        low = glm::min(low, glm::vec2(screen));
        high = glm::max(high, glm::vec2(screen));
    }
    const glm::ivec2 size(camera.PixelWidth(), camera.PixelHeight());
    PixelBox box{glm::clamp(glm::ivec2(glm::floor(low)), glm::ivec2(0), size),
                 glm::clamp(glm::ivec2(glm::ceil(high)), glm::ivec2(0), size)};
    if (box.high.x <= box.low.x || box.high.y <= box.low.y) {
        return std::nullopt;
    }
    return box;
}

bool Changed(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12;
}

TextContrast Measure(ui::Text& text, const PixelBox& box, const Texture& with) {
    text.SetEnabled(false);
    const std::shared_ptr<Texture> without = ScreenCapture::CaptureScreenshotAsTexture();
    text.SetEnabled(true);
    std::vector<float> ratios;
    for (int32_t y = box.low.y; y < box.high.y; ++y) {
        for (int32_t x = box.low.x; x < box.high.x; ++x) {
            const Color32 ink = with.GetPixel32(x, y);
            const Color32 behind = without->GetPixel32(x, y);
            if (Changed(ink, behind)) {
                ratios.push_back(ContrastRatio(ink.ToColor(), behind.ToColor()));
            }
        }
    }
    TextContrast measured{text.entity()->Path(), text.GetText(), 1.0f, static_cast<int>(ratios.size())};
    if (!ratios.empty()) {
        const auto at = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() * 9 / 10);
        std::nth_element(ratios.begin(), at, ratios.end());
        measured.contrast = *at;
    }
    return measured;
}

}  // namespace

std::vector<TextContrast> MeasureTextContrast() {
    std::vector<TextContrast> measured;
    const Camera* camera = Camera::Main();
    if (!camera) {
        return measured;
    }
    const std::shared_ptr<Texture> with = ScreenCapture::CaptureScreenshotAsTexture();
    for (ui::Text* text : FindAll<ui::Text>()) {
        if (!IsShown(*text)) {
            continue;
        }
        if (const auto box = BoxOnScreen(*text, *camera)) {
            measured.push_back(Measure(*text, *box, *with));
        }
    }
    return measured;
}

std::vector<TextContrast> TextsBelowContrast(float minimum) {
    std::vector<TextContrast> below;
    for (TextContrast& text : MeasureTextContrast()) {
        if (text.contrast < minimum) {
            below.push_back(std::move(text));
        }
    }
    return below;
}

}  // namespace platform::testing
