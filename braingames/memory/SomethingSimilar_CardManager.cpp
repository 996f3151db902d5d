/*
 * Moves a clicked card between the manager's two parents, selectedCards and unselectedCards, so
 * the parent itself is the record of what is picked. When a click leaves two cards selected, the
 * card has the manager run CheckAnswer. That raises restartLevel, which blocks further clicks and
 * makes the cards destroy themselves in Update.
 */
#include "braingames/memory/SomethingSimilar_CardManager.h"

#include "braingames/frame/GameLookup.h"
#include "braingames/memory/SomethingSimilar_GamePlayManager.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace tessel {

void SomethingSimilar_CardManager::Start() {
    playManager = FindForGame<SomethingSimilar_GamePlayManager>(entity());
    // The deal moves a card under its slot with its world place kept, so zeroing the local
    // position is what lands it on the slot.
    entity()->SetLocalPosition({0, 0, 0});
}

void SomethingSimilar_CardManager::Update() {
    if (playManager && playManager->restartLevel && !entity()->IsDestroyPending()) {
        platform::Destroy(entity());
    }
}

void SomethingSimilar_CardManager::Clicked() {
    if (!playManager || playManager->restartLevel || !playManager->selectedCards ||
        !playManager->unselectedCards) {
        return;
    }
    auto* renderer = entity()->GetComponent<platform::MeshRenderer>();
    // Read before the move, since the lines below need the state the card had when it was clicked.
    const bool selected = entity()->Parent() == playManager->selectedCards.Get();
    entity()->SetParent(selected ? playManager->unselectedCards.Get() : playManager->selectedCards.Get(),
                        true);
    if (renderer && renderer->SharedMaterial()) {
        renderer->GetMaterial()->SetFloat("_Metallic", selected ? 0.0f : 1.0f);
    }
    // The ring round a card shows that it is picked.
    if (platform::Entity* ring = entity()->FindChild("Picked")) {
        ring->SetActive(!selected);
    }
    if (!selected) {
        CheckIfTwoChild();
    }
}

void SomethingSimilar_CardManager::CheckIfTwoChild() {
    if (playManager && playManager->selectedCards && playManager->selectedCards->ChildCount() == 2) {
        playManager->CheckAnswer();
    }
}

void SomethingSimilar_CardManager::OnPointerClick(platform::events::PointerEventData& /*eventData*/) {
    Clicked();
}

}  // namespace tessel
