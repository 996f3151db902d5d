/*
 * Turns a move into one JSON object and reads such an object back. Writing builds the shared base
 * members first, then adds the squares that belong to the move's kind. Reading checks the nesting,
 * parses, and takes each square through a range check, stopping at the first failure with its
 * reason in `error`.
 */
#include "games/chess/cgMoveJson.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "rooms/room/PeerValues.h"

namespace tessel {
namespace {

using Json = nlohmann::json;

constexpr int64_t kSquareCount = 64;

Json baseMembers(const cgSimpleMove& move) {
    Json object = {{"from", move.from},
                   {"to", move.to},
                   {"capturedType", move.capturedType},
                   {"positionalVal", move.positionalVal},
                   {"val", move.val},
                   {"queened", move.queened}};
    // Recurses until a move has no best response. Nested moves carry the base members alone, so a
    // castling reply is written without its rook squares.
    object["bestResponse"] = move.bestResponse ? baseMembers(*move.bestResponse) : Json(nullptr);
    return object;
}

// An integer member within [low, high]; none (with the reason) when it is missing or out of range.
std::optional<int64_t> integerMember(const Json& object, const char* name, int64_t low, int64_t high,
                                     bool required, std::string& error) {
    auto found = object.find(name);
    // An explicit null counts as missing. A missing optional member gives none and leaves `error`
    // as it was.
    if (found == object.end() || found->is_null()) {
        if (required) {
            error = std::string("missing \"") + name + "\"";
        }
        return std::nullopt;
    }
    // Floating-point numbers are refused even when whole: 36.0 fails just like 36.5.
    if (!found->is_number_integer()) {
        error = std::string("\"") + name + "\" is not an integer";
        return std::nullopt;
    }
    const int64_t value = found->get<int64_t>();
    if (value < low || value > high) {
        error = std::string("\"") + name + "\" is out of range: " + std::to_string(value);
        return std::nullopt;
    }
    return value;
}

std::optional<uint8_t> squareMember(const Json& object, const char* name, std::string& error) {
    auto value = integerMember(object, name, 0, kSquareCount - 1, true, error);
    // The range check comes before the cast, so 256 is refused rather than wrapping round to
    // square 0.
    return value ? std::optional<uint8_t>(static_cast<uint8_t>(*value)) : std::nullopt;
}

}  // namespace

std::string MoveToJson(const cgSimpleMove& move) {
    Json object = baseMembers(move);
    if (move.isCastling()) {
        object["secondFrom"] = move.secondFrom;
        object["secondTo"] = move.secondTo;
    } else if (move.isEnPassant()) {
        object["attackingSquare"] = move.attackingSquare;
    }
    return object.dump();
}

std::optional<cgSimpleMove> MoveFromJson(std::string_view text, cgMoveKind kind, std::string& error) {
    // The depth is checked on the raw text, before the parser builds any nested values.
    if (!PeerValues::NestsWithinLimit(text, "a chess move")) {
        error = "nests deeper than " + std::to_string(platform::relay::kMaxValueDepth) + " levels";
        return std::nullopt;
    }
    // With exceptions turned off, bad syntax gives a discarded value instead of a throw.
    const Json object = Json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    const auto from = squareMember(object, "from", error);
    // "to" is looked up only once "from" has succeeded, so `error` names the first member that
    // failed.
    const auto to = from ? squareMember(object, "to", error) : std::nullopt;
    if (!from || !to) {
        return std::nullopt;
    }
    cgSimpleMove move(*from, *to, 0);
    // The kind comes from the caller, not from the text; a "secondFrom" in the text of a Simple
    // move has no effect.
    move.kind = kind;
    if (kind == cgMoveKind::Castling) {
        const auto rookFrom = squareMember(object, "secondFrom", error);
        const auto rookTo = rookFrom ? squareMember(object, "secondTo", error) : std::nullopt;
        if (!rookFrom || !rookTo) {
            return std::nullopt;
        }
        move.secondFrom = *rookFrom;
        move.secondTo = *rookTo;
    } else if (kind == cgMoveKind::EnPassant) {
        const auto attacked = squareMember(object, "attackingSquare", error);
        if (!attacked) {
            return std::nullopt;
        }
        move.attackingSquare = *attacked;
    }
    // The rest only informs: the receiver's board works out captures and promotions itself.
    std::string ignored;
    // A missing, mistyped or out-of-range value here leaves the constructor's value in place and
    // the move is still accepted, so its reason goes to a separate string and not to `error`.
    if (auto value = integerMember(object, "positionalVal", std::numeric_limits<int8_t>::min(),
                                   std::numeric_limits<int8_t>::max(), false, ignored)) {
        move.positionalVal = static_cast<int8_t>(*value);
    }
    if (auto value = integerMember(object, "val", std::numeric_limits<int32_t>::min(),
                                   std::numeric_limits<int32_t>::max(), false, ignored)) {
        move.val = static_cast<int32_t>(*value);
    }
    return move;
}

}  // namespace tessel
