/*
 * Recolours a mesh while it is pointed at and turns a click into a swipe for the player facade.
 * Enter and exit work as a pair through originalColor: the first saves what the second puts back.
 */
#include "pet/objects/LaunchObject.h"

#include "pet/entry/PlayerFacade.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace tessel {

PlayerFacade* LaunchObject::MyPlayerFacade() {
    if (!myPlayerFacade) {
        myPlayerFacade = platform::FindFirst<PlayerFacade>();
    }
    return myPlayerFacade.Get();
}

void LaunchObject::OnPointerEnter(platform::events::PointerEventData&) {
    if (platform::MeshRenderer* renderer = objectMaterial.Get()) {
        std::shared_ptr<platform::Material> material = renderer->GetMaterial();
        originalColor = material->MainColor();
        material->SetColor(highlightColor);
    }
}

void LaunchObject::OnPointerExit(platform::events::PointerEventData&) {
    if (platform::MeshRenderer* renderer = objectMaterial.Get()) {
        renderer->GetMaterial()->SetColor(originalColor);
    }
}

void LaunchObject::OnPointerClick(platform::events::PointerEventData&) {
    PlayerFacade* facade = MyPlayerFacade();
    platform::Camera* camera = platform::Camera::Main();
    if (!facade || !camera) {
        return;
    }
    // Only x and y of the camera's up vector are kept. A level camera gives (0, 0.3); one pitched
    // by 60 degrees gives a y of 0.15.
    const glm::vec3 up = camera->entity()->Up() * kSwipeUpLength;
    facade->HandleSwipe(glm::vec2(up.x, up.y), kClickSpeed);
}

}  // namespace tessel
