#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "braingames/memory/BL_GamePlayManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/render/Material.h"
#include "platform/routines/Routine.h"

namespace tessel {

// A BlinkingLights light: it remembers the steps of the sequence at which it lit, lights with its own
// material and sound, and hands clicks to the manager while answers are taken.
class BL_Objects : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    platform::Ref<platform::AudioSource> audioSource;
    std::shared_ptr<platform::AudioClip> audioClip;
    std::shared_ptr<platform::Material> mat;
    std::vector<int32_t> numbers;
    platform::Ref<BL_GamePlayManager> manager;

    static constexpr float kVolume = 0.7f;
    static constexpr float kFlashSeconds = 0.1f;

    void Check();
    void PlaySound();
    platform::Routine Func();
    // Lights with `mat` and gives back the material it showed before; the lit one while lit.
    std::shared_ptr<platform::Material> Light();
    void Unlight(std::shared_ptr<platform::Material> material);

    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Start() override;
};

}  // namespace tessel
