#pragma once

#include <cstdint>

#include "braingames/frame/numbers/MB_GamePlayManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"

namespace tessel {

// A MathBubbles bubble: its number, whether it lies in a slot, and its floating. An ordinary bubble
// floats its holder; the hint bubble ("9") floats itself. A click drops it into the first empty slot
// or takes it back out.
class NumberBubble : public platform::Behaviour {
public:
    static constexpr const char* kHintName = "9";
    static constexpr float kTop = 260.0f;
    static constexpr float kBottom = -400.0f;
    static constexpr float kHintBottom = -566.0f;

    int32_t BubbleValue = 0;
    bool btnPressed = false;
    float speed = 0.05f;
    platform::Ref<platform::TextMesh> AnswerText;
    platform::Ref<platform::Entity> parent;
    platform::Ref<MB_GamePlayManager> manager;

    bool IsHint() const;
    bool InSlot() const;
    void BubbleValueInput();
    void ShowValue();
    // Back into its holder at its middle (the hint bubble back to the bottom of its home).
    void ReturnHome();
    // The hint bubble's place at the bottom of its home, at a drawn x.
    void PlaceHintAtBottom(float bottom);

protected:
    void Start() override;
    void Update() override;

private:
    void Float();
    void Wrap(platform::Entity& moved);
};

}  // namespace tessel
