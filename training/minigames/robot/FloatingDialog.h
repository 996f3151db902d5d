#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
class LineRenderer;
class Sprite;
class SpriteRenderer;
class TextMesh;
}  // namespace platform

namespace Mindloft {

// A label in the room that keeps its readable side to the player and draws a line from its base to
// what it points at.
class FloatingDialog : public platform::Behaviour {
public:
    enum class ContentType : int32_t { Text = 0, Image = 1 };

    // Scene settings; the image variant carries its picture and does nothing with it.
    ContentType contentType = ContentType::Text;
    std::string dialogText;
    std::shared_ptr<const platform::Sprite> dialogImage;
    platform::Ref<platform::SpriteRenderer> dialogImageRenderer;
    platform::Ref<platform::TextMesh> dialogTextMesh;
    platform::Ref<platform::Entity> dialogLineBase;
    platform::Ref<platform::Entity> pointingTarget;

protected:
    void Start() override;
    void Update() override;

private:
    platform::Ref<platform::LineRenderer> m_Line;
};

}  // namespace Mindloft
