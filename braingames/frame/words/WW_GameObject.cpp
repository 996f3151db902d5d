/*
 * Fades a round's wrong cubes out one by one and passes a click on a cube to the manager. Update
 * lets a wrong cube claim the shared hide flag, WiatForSec waits and prepares a material, and from
 * then on Update drives Fade until the cube is destroyed and the flag is free for the next one.
 * The manager has to fill in isGameAns and hideIncorrectChoiceInterval before the first Update,
 * since an unset cube counts as wrong with no wait.
 */
#include "braingames/frame/words/WW_GameObject.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace tessel {

namespace {

platform::PerDevice<bool> gWrongCubeFading(false);

platform::TextMesh* WordOf(const platform::Entity& cube) {
    return cube.ChildCount() > 0 ? cube.GetChild(0)->GetComponent<platform::TextMesh>() : nullptr;
}

platform::SpriteRenderer* FlagOf(const platform::Entity& cube) {
    return cube.ChildCount() > 1 ? cube.GetChild(1)->GetComponent<platform::SpriteRenderer>() : nullptr;
}

// A cube may name its language in words beside (or instead of) a flag picture.
platform::TextMesh* LanguageNameOf(const platform::Entity& cube) {
    return cube.ChildCount() > 1 ? cube.GetChild(1)->GetComponent<platform::TextMesh>() : nullptr;
}

}  // namespace

bool& WW_GameObject::hide() {
    return gWrongCubeFading.Get();
}

void WW_GameObject::OnEnable() {
    // A cube destroyed while waiting or fading never reaches the reset in Fade, so a new cube
    // clears the flag; otherwise no later wrong cube could start.
    hide() = false;
    man = entity()->GetComponentInParent<WW_GamePlayManager>();
    if (!man) {
        man = platform::FindFirst<WW_GamePlayManager>();
    }
    if (auto* word = WordOf(*entity())) {
        tColor = word->TextColor();
    }
    if (auto* flag = FlagOf(*entity())) {
        iColor = flag->GetColor();
    } else if (auto* name = LanguageNameOf(*entity())) {
        iColor = name->TextColor();
    }
}

void WW_GameObject::Update() {
    if (!isGameAns && !hide()) {
        hide() = true;
        StartRoutine("WiatForSec", WiatForSec());
    }
    if (fade) {
        // From 1 at 0.3 per second, the alpha reaches zero after about 3.3 seconds.
        time -= kFadePerSecond * static_cast<float>(platform::Time::DeltaTime());
        Fade();
    }
}

platform::Routine WW_GameObject::WiatForSec() {
    co_await platform::WaitForSeconds(hideIncorrectChoiceInterval);
    auto* renderer = GetComponent<platform::MeshRenderer>();
    mat = renderer ? renderer->SharedMaterial() : nullptr;
    if (mat) {
        // Its own copy: the language's material stays whole for the other cubes.
        mat = std::make_shared<platform::Material>(*mat);
        renderer->SetSharedMaterial(mat);
        mColor = mat->GetColor();
    }
    fade = true;
}

void WW_GameObject::Fade() {
    // Set even when there is no material, because this alpha also decides below when the cube is
    // finished.
    mColor.a = time;
    tColor.a = time;
    iColor.a = time;
    if (mat) {
        mat->SetColor(mColor);
    }
    if (auto* word = WordOf(*entity())) {
        word->SetColor(tColor);
    }
    if (auto* flag = FlagOf(*entity())) {
        flag->SetColor(iColor);
    } else if (auto* name = LanguageNameOf(*entity())) {
        name->SetColor(iColor);
    }
    if (mColor.a <= 0.0f) {
        hide() = false;
        fade = false;
        platform::Destroy(entity());
    }
}

void WW_GameObject::Check() {
    if (man) {
        man->Check(entity());
    }
}

}  // namespace tessel
