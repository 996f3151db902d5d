/*
 * Reads and sets the tile's colour on the sprite renderer of its own entity, looked up at each
 * use. Awake saves the resting colour that a highlight later returns to. A tile without a renderer
 * ignores colour changes and reports startColor.
 */
#include "games/chess/table/cgSquareScript.h"

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace tessel {

platform::SpriteRenderer* cgSquareScript::renderer() const {
    return GetComponent<platform::SpriteRenderer>();
}

void cgSquareScript::Awake() {
    if (auto* sprite = renderer()) {
        startColor = sprite->GetColor();
    }
}

void cgSquareScript::changeColor(const platform::Color& color) {
    if (auto* sprite = renderer()) {
        sprite->SetColor(color);
    }
}

platform::Color cgSquareScript::currentColor() const {
    auto* sprite = renderer();
    return sprite ? sprite->GetColor() : startColor;
}

void cgSquareScript::highlightTemporarily(const platform::Color& color) {
    StartRoutine(_highlightRoutine(color));
}

// Takes the colour by value, because a routine can outlive the argument its caller passed by
// reference.
platform::Routine cgSquareScript::_highlightRoutine(platform::Color color) {
    changeColor(color);
    co_await platform::WaitForSeconds(kHighlightSeconds);
    // Read after the wait, so a startColor changed meanwhile is the one applied.
    changeColor(startColor);
}

void cgSquareScript::addDebugText(int i) {
    platform::Camera* camera = platform::Camera::Main();
    if (!camera) {
        return;
    }
    platform::Entity* marker = platform::Entity::Create("Debug " + std::to_string(i), entity()->Root());
    marker->SetPosition(camera->WorldToViewportPoint(entity()->Position()) + glm::vec3(-0.02f, 0.05f, 0));
}

}  // namespace tessel
