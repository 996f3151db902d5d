/*
 * Writes a board's squares and pieces as two JSON objects keyed by id, and reads them back into a
 * linked board. The reading helpers check one value each and throw a `FieldError` that says where
 * the trouble lies; `Parse` catches it and returns its text. A failed parse therefore gives empty
 * maps and an error, not a half-filled board. Linking pieces to squares comes last, after the
 * board rules have been checked.
 */
#include "games/checkers/BoardSerializer.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "rooms/room/PeerValues.h"

namespace Checkers {

namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps members in the order they are assigned, so reordering these lines
// changes the text produced.
Json SquareToJson(const Square& square) {
    Json json;
    json["Id"] = square.Id;
    json["Position"] = Json{{"X", square.Position.X}, {"Y", square.Position.Y}};
    json["Color"] = static_cast<int32_t>(square.Color);
    return json;
}

// Keys are written as plain decimal ids; anything else (signs, leading zeros, spaces) is refused.
std::optional<int32_t> ParseKey(const std::string& key) {
    // A lone "0" passes, while "07" is refused.
    if (key.empty() || (key.size() > 1 && key[0] == '0')) {
        return std::nullopt;
    }
    int32_t value = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // Each test catches a different key: "2147483648" sets the error, "12a" stops before the end,
    // and "-3" parses but is negative.
    if (error != std::errc() || end != key.data() + key.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// Carries a message from the helpers up to `Parse`. It does not derive from `std::exception`, so a
// handler for that type would not catch it.
struct FieldError {
    std::string Text;
};

// Returns a reference into `object`, which must outlive it. `owner` is used only to name the place
// in the message, such as "piece 3's square".
const Json& Member(const Json& object, const char* name, const std::string& owner) {
    auto it = object.find(name);
    if (it == object.end()) {
        throw FieldError{owner + " has no \"" + name + "\""};
    }
    return *it;
}

int32_t IntMember(const Json& object, const char* name, const std::string& owner) {
    const Json& value = Member(object, name, owner);
    if (!value.is_number_integer()) {
        throw FieldError{owner + " has a non-integer \"" + name + "\""};
    }
    // Read as 64 bits first, so that 2147483648 is seen to be out of range instead of being
    // narrowed to a negative number.
    auto number = value.get<int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) {
        throw FieldError{owner + " has an out-of-range \"" + name + "\""};
    }
    return static_cast<int32_t>(number);
}

bool BoolMember(const Json& object, const char* name, const std::string& owner) {
    const Json& value = Member(object, name, owner);
    if (!value.is_boolean()) {
        throw FieldError{owner + " has a non-boolean \"" + name + "\""};
    }
    return value.get<bool>();
}

template <class Enum>
Enum EnumMember(const Json& object, const char* name, const std::string& owner) {
    int32_t value = IntMember(object, name, owner);
    // Tested before the cast, so the enum only ever receives 0 or 1; a colour with another value
    // would need this line changed.
    if (value != 0 && value != 1) {
        throw FieldError{owner + " has the unknown \"" + name + "\" " + std::to_string(value)};
    }
    return static_cast<Enum>(value);
}

std::shared_ptr<Square> SquareFromJson(const Json& json, const std::string& owner) {
    if (!json.is_object()) {
        throw FieldError{owner + " is not an object"};
    }
    const Json& position = Member(json, "Position", owner);
    if (!position.is_object()) {
        throw FieldError{owner + " has a \"Position\" that is not an object"};
    }
    const std::string positionOwner = owner + "'s position";
    // The arguments are evaluated in no fixed order, so when several members are bad, which one is
    // reported may vary.
    return std::make_shared<Square>(
        IntMember(json, "Id", owner),
        Position(IntMember(position, "X", positionOwner), IntMember(position, "Y", positionOwner)),
        EnumMember<SquareColor>(json, "Color", owner));
}

Json ParseObject(const std::string& text, const char* what) {
    // Looks at the raw text, so input that nests too deeply is turned away before a tree is built
    // from it.
    if (!tessel::PeerValues::NestsWithinLimit(text, what)) {
        throw FieldError{std::string("the ") + what + " nest deeper than " +
                         std::to_string(platform::relay::kMaxValueDepth) + " levels"};
    }
    // With exceptions turned off, bad syntax yields a discarded value, which the next test turns
    // into a `FieldError` like the other failures.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        throw FieldError{std::string("the ") + what + " are not valid JSON"};
    }
    if (!json.is_object()) {
        throw FieldError{std::string("the ") + what + " are not a JSON object"};
    }
    return json;
}

int32_t KeyOf(const std::string& key, const char* what) {
    auto id = ParseKey(key);
    if (!id) {
        throw FieldError{std::string("the ") + what + " have the key \"" + key + "\" that is not an id"};
    }
    return *id;
}

}  // namespace

std::string BoardSerializer::SquaresToJson(const SquaresData& squares) {
    // Starts as an object so that an empty map is written as "{}"; a default value would be
    // written as "null", which `ParseObject` refuses.
    Json json = Json::object();
    for (const auto& [id, square] : squares) {
        json[std::to_string(id)] = SquareToJson(*square);
    }
    return json.dump();
}

std::string BoardSerializer::CheckersToJson(const CheckersData& checkers) {
    Json json = Json::object();
    for (const auto& [id, checker] : checkers) {
        Json piece;
        piece["Id"] = checker->Id;
        // The whole square is written, not just its id, and `Parse` requires it in full.
        piece["Square"] = SquareToJson(*checker->Square);
        piece["Color"] = static_cast<int32_t>(checker->Color);
        piece["IsSuperChecker"] = checker->IsSuperChecker;
        piece["IsBeat"] = checker->IsBeat;
        json[std::to_string(id)] = std::move(piece);
    }
    return json.dump();
}

BoardSerializer::ParsedBoard BoardSerializer::Parse(const std::string& squaresJson,
                                                    const std::string& checkersJson) {
    ParsedBoard board;
    try {
        const Json squares = ParseObject(squaresJson, "squares");
        const Json checkers = ParseObject(checkersJson, "pieces");
        for (const auto& [key, value] : squares.items()) {
            int32_t id = KeyOf(key, "squares");
            if (!board.Squares.Insert(id, SquareFromJson(value, "square " + key))) {
                throw FieldError{"the squares hold the key " + key + " twice"};
            }
        }
        for (const auto& [key, value] : checkers.items()) {
            int32_t id = KeyOf(key, "pieces");
            const std::string owner = "piece " + key;
            if (!value.is_object()) {
                throw FieldError{owner + " is not an object"};
            }
            // A temporary copy, separate from the board's square of the same id until the linking
            // loop replaces it.
            auto recorded = SquareFromJson(Member(value, "Square", owner), owner + "'s square");
            auto checker = std::make_shared<Checker>(IntMember(value, "Id", owner), recorded,
                                                     EnumMember<CheckerColor>(value, "Color", owner));
            checker->IsSuperChecker = BoolMember(value, "IsSuperChecker", owner);
            checker->IsBeat = BoolMember(value, "IsBeat", owner);
            if (!board.Checkers.Insert(id, checker)) {
                throw FieldError{"the pieces hold the key " + key + " twice"};
            }
        }
    } catch (const FieldError& error) {
        // Builds a new result, so entries inserted before the failure are dropped with `board`.
        return ParsedBoard{{}, {}, error.Text};
    }
    // Has to come before the linking, which looks each square up by id and uses the result
    // directly.
    if (auto error = Core::ValidateBoard(board.Squares, board.Checkers)) {
        return ParsedBoard{{}, {}, error};
    }
    // Each piece stands on the board's own square object of that id.
    for (const auto& [id, checker] : board.Checkers) {
        auto square = board.Squares.Get(checker->Square->Id);
        checker->Square = square;
        // The square gets a plain pointer while `board.Checkers` shares ownership of the piece, so
        // keep the pieces alive as long as the squares are used.
        square->SetChecker(checker.get());
    }
    return board;
}

}  // namespace Checkers
