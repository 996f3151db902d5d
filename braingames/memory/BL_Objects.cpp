/*
 * Turns a click into a short flash with sound and hands the light's entity to the manager for
 * judging, provided the manager is taking answers. The flash swaps the renderer's shared material
 * and puts the former one back after 0.1 s.
 */
#include "braingames/memory/BL_Objects.h"

#include <utility>

#include "platform/core/World.h"
#include "platform/render/Renderer.h"

namespace tessel {

void BL_Objects::Start() {
    audioSource = GetComponent<platform::AudioSource>();
    numbers.clear();
    manager = platform::FindFirst<BL_GamePlayManager>();
}

void BL_Objects::OnPointerClick(platform::events::PointerEventData& /*eventData*/) {
    Check();
}

// Clicks count only while answers are taken; then the light flashes and is judged.
void BL_Objects::Check() {
    // Looked up again when Start found none, so a light that started before its manager existed
    // can still answer.
    if (!manager) {
        manager = platform::FindFirst<BL_GamePlayManager>();
    }
    if (!manager || !manager->readyToCheck) {
        return;
    }
    StartRoutine("Func", Func());
    manager->CheckAns(entity());
}

void BL_Objects::PlaySound() {
    // Without a source or a clip the flash is silent.
    if (audioSource && audioClip) {
        audioSource->PlayOneShot(audioClip, kVolume);
    }
}

std::shared_ptr<platform::Material> BL_Objects::Light() {
    auto* renderer = GetComponent<platform::Renderer>();
    if (!renderer) {
        return nullptr;
    }
    std::shared_ptr<platform::Material> before = renderer->SharedMaterial();
    renderer->SetSharedMaterial(mat);
    return before;
}

void BL_Objects::Unlight(std::shared_ptr<platform::Material> material) {
    if (auto* renderer = GetComponent<platform::Renderer>()) {
        renderer->SetSharedMaterial(std::move(material));
    }
}

platform::Routine BL_Objects::Func() {
    std::shared_ptr<platform::Material> before = Light();
    PlaySound();
    // The former material is held here across the wait.
    co_await platform::WaitForSeconds(kFlashSeconds);
    Unlight(before);
}

}  // namespace tessel
