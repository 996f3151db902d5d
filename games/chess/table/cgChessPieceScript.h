/*
 * Holds the state of one figure and the codes of its types. A type's sign gives its colour, and
 * its name in the EnumNames table at the end selects the model to show. The fields are public, and
 * the table and the tests read and set them directly; changing type or displayAs3D that way does
 * not refresh the picture, which SetType does.
 */
#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/text/EnumNames.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class Collider;
class Entity;
}  // namespace platform

namespace tessel {

class cgSquareScript;

// One chess figure on the table: shows the model of its type (3D or 2D), glides between tiles and to
// the capture piles, shakes when a pick is refused, and reports pointer presses to the table.
class cgChessPieceScript : public platform::Behaviour,
                           public platform::events::PointerDownHandler,
                           public platform::events::PointerUpHandler {
public:
    // The board model's piece codes.
    enum class Type : int32_t {
        // The sign is the colour and the absolute value the kind: 5 is the white queen, -5 the
        // black one.
        WhitePawn = 1,
        WhiteRook = 2,
        WhiteKnight = 3,
        WhiteBishop = 4,
        WhiteQueen = 5,
        WhiteKing = 6,
        BlackPawn = -1,
        BlackRook = -2,
        BlackKnight = -3,
        BlackBishop = -4,
        BlackQueen = -5,
        BlackKing = -6,
    };
    using Handler = std::function<void(cgChessPieceScript*)>;

    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kShakeStrength = 0.1f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90.0f;

    // Null when the figure was last given no square.
    platform::Ref<cgSquareScript> square;
    Type type = Type::WhitePawn;
    // Read when SetType runs, so a change shows at the next SetType call.
    bool displayAs3D = true;
    platform::Ref<platform::Entity> twoDPieceHolder;
    platform::Ref<platform::Entity> threeDPieceHolder;
    platform::Ref<platform::Entity> shadow;
    platform::Ref<platform::Entity> _pieceholder;
    // While true, presses are dropped before they reach the handlers; StartAtSquare clears it.
    bool dead = false;
    Handler _onDown;
    Handler _onUp;
    platform::Ref<platform::Collider> m_Collider;
    // Set when a glide or shake starts and cleared by that tween's OnComplete. While it is true,
    // ShakePiece returns at once.
    bool m_IsTweening = false;
    platform::Tween m_CurrentMoveTween;

    bool white() const { return static_cast<int32_t>(type) > 0; }

    void SetCallbacks(Handler onDown, Handler onUp);
    void SetType(Type newType);
    // The cast accepts any integer; the overload it calls turns away codes that have no name.
    void SetType(int32_t code) { SetType(static_cast<Type>(code)); }
    void StartAtSquare(cgSquareScript* newSquare);
    void moveToSquare(cgSquareScript* newSquare, bool forceMove, platform::Ease easeType);
    void MoveToPosition(const glm::vec3& position, platform::Ease easeType);
    void ShakePiece(float duration);

    void OnPointerDown(platform::events::PointerEventData& eventData) override;
    void OnPointerUp(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    static void ShowOnly(platform::Entity* holder, std::string_view childName);
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::cgChessPieceScript::Type> {
    using T = tessel::cgChessPieceScript::Type;
    // These strings must equal the names of the children under both holders, since SetType
    // compares them. A new type needs an entry here, or SetType logs a warning and leaves the
    // figure unchanged.
    static constexpr platform::EnumEntry<T> entries[] = {
        {T::WhitePawn, "WhitePawn"},     {T::WhiteRook, "WhiteRook"},   {T::WhiteKnight, "WhiteKnight"},
        {T::WhiteBishop, "WhiteBishop"}, {T::WhiteQueen, "WhiteQueen"}, {T::WhiteKing, "WhiteKing"},
        {T::BlackPawn, "BlackPawn"},     {T::BlackRook, "BlackRook"},   {T::BlackKnight, "BlackKnight"},
        {T::BlackBishop, "BlackBishop"}, {T::BlackQueen, "BlackQueen"}, {T::BlackKing, "BlackKing"}};
};
