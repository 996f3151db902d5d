#pragma once

#include <memory>

#include "braingames/memory/SC_GamePlayManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Entity;
}

namespace tessel {

// The ShapeCatch bucket: an interface element with a trigger collider along the bottom of the play
// panel. Held by the pointer it follows the pointer sideways; let go (or dragged past either end) it
// returns to the middle. A shape entering it counts as caught.
class SC_Bucket : public platform::Behaviour,
                  public platform::events::PointerDownHandler,
                  public platform::events::PointerUpHandler,
                  public platform::events::DragHandler {
public:
    static inline platform::PerDevice<platform::Ref<SC_Bucket>> sc_Instance;
    platform::Ref<SC_GamePlayManager> man;
    platform::Ref<platform::AudioSource> audioSource;
    std::shared_ptr<platform::AudioClip> correct;
    std::shared_ptr<platform::AudioClip> incorrect;
    std::shared_ptr<platform::AudioClip> grabbed;
    // The object whose child sprite renderer shows the target's picture.
    platform::Ref<platform::Entity> bucket;
    platform::SpritePtr sprite;
    bool isCatching = false;
    platform::Ref<platform::ui::RectTransform> rectTransform;

    // The bucket may follow the pointer while its local x is within this distance of the middle.
    static constexpr float kReach = 1000.0f;
    static constexpr float kCaughtScale = 0.001f;
    static constexpr float kShrinkSeconds = 0.1f;

    void ShowTarget(platform::SpritePtr picture);

    void OnPointerDown(platform::events::PointerEventData& eventData) override;
    void OnPointerUp(platform::events::PointerEventData& eventData) override;
    void OnDrag(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider* other) override;

private:
    void PlayOnce(const std::shared_ptr<platform::AudioClip>& clip);
};

}  // namespace tessel
