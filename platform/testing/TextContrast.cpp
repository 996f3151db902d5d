#include "platform/testing/TextContrast.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectClip.h"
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
    if (!canvas || !canvas->IsActiveAndEnabled() ||
        canvas->GetRenderMode() != ui::Canvas::RenderMode::WorldSpace) {
        return false;
    }
    // Words a clip above them cuts away (a page of a sliding strip beside its viewport) are not shown.
    const auto placement = text.WorldPlacement();
    if (!placement) {
        return true;
    }
    const glm::vec3 centre = placement->localToWorld * glm::vec4(placement->rect.Center(), 0, 1);
    return ui::RectClip::AllowsHit(*text.entity(), centre, canvas->RootCanvas()->entity());
}

// The text's rectangle on screen, cut to the view; none when the camera sees the canvas from behind,
// any corner is behind the camera or nothing of it is in view.
std::optional<PixelBox> BoxOnScreen(const ui::Text& text, const Camera& camera) {
    const auto placement = text.WorldPlacement();
    if (!placement) {
        return std::nullopt;
    }
    // Words seen from behind their canvas are not read from here.
    const glm::vec3 centre = placement->localToWorld * glm::vec4(placement->rect.Center(), 0, 1);
    if (glm::dot(placement->forward, centre - camera.entity()->Position()) <= 0) {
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
    // Words cut by the edge of the view are not being read there.
    const glm::ivec2 size(camera.PixelWidth(), camera.PixelHeight());
    const PixelBox box{glm::ivec2(glm::floor(low)), glm::ivec2(glm::ceil(high))};
    if (box.low.x < 0 || box.low.y < 0 || box.high.x > size.x || box.high.y > size.y) {
        return std::nullopt;
    }
    return box;
}

// Whether a graphic of another canvas or a solid object stands between the camera and the middle of
// the text's words (a panel in front hides the words behind it, which then draw nothing).
bool IsCovered(const ui::Text& text, const Camera& camera, const std::vector<ui::Graphic*>& graphics) {
    const auto placement = text.WorldPlacement();
    const glm::vec3 eye = camera.entity()->Position();
    const glm::vec3 centre = placement->localToWorld * glm::vec4(placement->rect.Center(), 0, 1);
    const Ray ray{eye, glm::normalize(centre - eye)};
    const auto own = placement->Intersect(ray);
    if (!own) {
        return false;
    }
    const ui::Canvas* ownCanvas = text.GetCanvas()->RootCanvas();
    for (const ui::Graphic* other : graphics) {
        const ui::Canvas* canvas = other->GetCanvas();
        if (!canvas || canvas->RootCanvas() == ownCanvas || !other->IsActiveAndEnabled() ||
            !canvas->IsActiveAndEnabled() || other->DrawnColor().a < 0.5f) {
            continue;
        }
        const auto hit = other->Intersect(ray);
        if (hit && hit->distance < own->distance - 0.01f) {
            return true;
        }
    }
    // Walls and furniture stop the view as they stop the gaze: by their colliders (a collider of the
    // text's own canvas, such as a button's, is part of what is read).
    for (const RaycastHit& hit : Physics::RaycastAll(ray, own->distance - 0.01f)) {
        const Entity* object = hit.collider ? hit.collider->entity() : nullptr;
        const ui::Canvas* canvas = object ? object->GetComponentInParent<ui::Canvas>() : nullptr;
        if (object && !hit.collider->IsTrigger() && (!canvas || canvas->RootCanvas() != ownCanvas)) {
            return true;
        }
    }
    return false;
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
    const std::vector<ui::Graphic*> graphics = FindAll<ui::Graphic>();
    for (ui::Text* text : FindAll<ui::Text>()) {
        if (!IsShown(*text)) {
            continue;
        }
        const auto box = BoxOnScreen(*text, *camera);
        if (box && !IsCovered(*text, *camera, graphics)) {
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
