/*
 * Switches the figure's picture, moves it and passes on its presses. SetType picks the 3D or 2D
 * holder and leaves the child named after the type active in it. StartAtSquare puts the figure on
 * a tile at once, while moveToSquare and MoveToPosition glide it there. Glide and shake share
 * m_CurrentMoveTween and m_IsTweening: a glide replaces a running tween, a shake gives way to it.
 * Presses reach the handlers from SetCallbacks while dead is false.
 */
#include "games/chess/table/cgChessPieceScript.h"

#include "games/chess/table/cgSquareScript.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void cgChessPieceScript::Awake() {
    m_Collider = platform::Ref<platform::Collider>(GetComponent<platform::Collider>());
}

void cgChessPieceScript::SetCallbacks(Handler onDown, Handler onUp) {
    _onDown = std::move(onDown);
    _onUp = std::move(onUp);
}

// Names must match exactly; a holder without a child of that name ends up with all its children
// inactive.
void cgChessPieceScript::ShowOnly(platform::Entity* holder, std::string_view childName) {
    for (platform::Entity* child : holder->Children()) {
        child->SetActive(child->Name() == childName);
    }
}

void cgChessPieceScript::SetType(Type newType) {
    // The enum's name doubles as the child's name. A code without one, such as 0 or 7, returns
    // before anything changes, so the figure keeps its former type and picture.
    const std::optional<std::string_view> name = platform::EnumName(newType);
    if (!name) {
        platform::Log::Warning("cgChessPieceScript: no figure for piece code " +
                               std::to_string(static_cast<int32_t>(newType)));
        return;
    }
    platform::Entity* shown = displayAs3D ? threeDPieceHolder.Get() : twoDPieceHolder.Get();
    platform::Entity* hidden = displayAs3D ? twoDPieceHolder.Get() : threeDPieceHolder.Get();
    if (shown) {
        shown->SetActive(true);
        ShowOnly(shown, *name);
    }
    if (hidden) {
        hidden->SetActive(false);
    }
    if (shadow) {
        shadow->SetActive(true);
    }
    type = newType;
}

void cgChessPieceScript::StartAtSquare(cgSquareScript* newSquare) {
    dead = false;
    square = platform::Ref<cgSquareScript>(newSquare);
    if (newSquare) {
        entity()->SetPosition(newSquare->entity()->Position());
    }
}

void cgChessPieceScript::moveToSquare(cgSquareScript* newSquare, bool forceMove, platform::Ease easeType) {
    // Without forceMove the figure takes the new square but stays where it stands.
    if (forceMove && newSquare) {
        MoveToPosition(newSquare->entity()->Position(), easeType);
    }
    square = platform::Ref<cgSquareScript>(newSquare);
}

void cgChessPieceScript::MoveToPosition(const glm::vec3& position, platform::Ease easeType) {
    // False stops the old tween without jumping to its end. It has to go before the handle is
    // overwritten, or two tweens would pull at the same position.
    m_CurrentMoveTween.Kill(false);
    m_IsTweening = true;
    platform::Ref<cgChessPieceScript> self(this);
    m_CurrentMoveTween =
        platform::Tweens::Move(entity(), position, kMoveSeconds).SetEase(easeType).OnComplete([self] {
            // The tween may finish after the figure is gone, so the reference is tested before the
            // flag is written.
            if (self) {
                self->m_IsTweening = false;
            }
        });
}

void cgChessPieceScript::ShakePiece(float duration) {
    if (m_IsTweening) {
        return;
    }
    m_CurrentMoveTween.Complete();
    m_CurrentMoveTween.Kill(false);
    m_IsTweening = true;
    platform::Ref<cgChessPieceScript> self(this);
    m_CurrentMoveTween = platform::Tweens::ShakePosition(entity(), duration, kShakeStrength, kShakeVibrato,
                                                         kShakeRandomness, false, true)
                             .OnComplete([self] {
                                 if (self) {
                                     self->m_IsTweening = false;
                                 }
                             });
}

void cgChessPieceScript::OnPointerDown(platform::events::PointerEventData&) {
    if (_onDown && !dead) {
        _onDown(this);
    }
}

void cgChessPieceScript::OnPointerUp(platform::events::PointerEventData&) {
    if (_onUp && !dead) {
        _onUp(this);
    }
}

}  // namespace tessel
