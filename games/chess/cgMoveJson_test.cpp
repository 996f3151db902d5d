/*
 * Checks the JSON form of moves in both directions: which members each kind writes, that written
 * text reads back to the same squares, and which reason is given for each refused text. The
 * reasons are compared word for word, so rewording a message in the reader breaks these tests.
 */
#include "games/chess/cgMoveJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace tessel {
namespace {

TEST(cgMoveJson, WritesOneCompactObjectWithTheKindsOwnMembers) {
    cgSimpleMove plain(52, 36, 3);
    plain.val = -120;
    const auto normal = nlohmann::json::parse(MoveToJson(plain));
    // Both sides are compared as parsed values, so the line break in the literal and the order of
    // its members do not matter.
    EXPECT_EQ(normal, nlohmann::json::parse(R"({"from":52,"to":36,"capturedType":0,"positionalVal":3,
        "val":-120,"bestResponse":null,"queened":false})"));
    // Parsing hides spacing, so compactness has to be checked on the raw text.
    EXPECT_EQ(MoveToJson(plain).find(' '), std::string::npos);

    const auto castling = nlohmann::json::parse(MoveToJson(cgCastlingMove(60, 62, 0, 63, 61)));
    EXPECT_EQ(castling["secondFrom"], 63);
    EXPECT_EQ(castling["secondTo"], 61);
    EXPECT_FALSE(castling.contains("attackingSquare"));

    const auto enPassant = nlohmann::json::parse(MoveToJson(cgEnPassantMove(27, 20, 0, 28)));
    EXPECT_EQ(enPassant["attackingSquare"], 28);
    EXPECT_FALSE(enPassant.contains("secondFrom"));
}

TEST(cgMoveJson, ReadsWhatItWritesWhateverTheMemberOrder) {
    std::string error;
    // Black's long castling: the king goes from e8 (4) to c8 (2), the rook from a8 (0) to d8 (3).
    // Square 0 must come through as a real value and not as a missing one.
    const auto castling =
        MoveFromJson(MoveToJson(cgCastlingMove(4, 2, 0, 0, 3)), cgMoveKind::Castling, error);
    ASSERT_TRUE(castling) << error;
    EXPECT_TRUE(castling->isCastling());
    EXPECT_EQ(castling->from, 4);
    EXPECT_EQ(castling->to, 2);
    EXPECT_EQ(castling->secondFrom, 0);
    EXPECT_EQ(castling->secondTo, 3);

    // Besides the changed order, "val" and "positionalVal" are absent here, which must not stop
    // the reading.
    const auto reordered = MoveFromJson(R"({"queened":false,"to":20,"attackingSquare":28,"from":27})",
                                        cgMoveKind::EnPassant, error);
    ASSERT_TRUE(reordered) << error;
    EXPECT_TRUE(reordered->isEnPassant());
    EXPECT_EQ(reordered->attackingSquare, 28);
}

TEST(cgMoveJson, RefusesWhatIsNotAMoveOnTheBoard) {
    const struct {
        const char* text;
        cgMoveKind kind;
        const char* reason;
    } cases[] = {
        {"not json", cgMoveKind::Simple, "not a JSON object"},
        {"[52, 36]", cgMoveKind::Simple, "not a JSON object"},
        {R"({"from":52})", cgMoveKind::Simple, "missing \"to\""},
        {R"({"to":36})", cgMoveKind::Simple, "missing \"from\""},
        {R"({"from":64,"to":36})", cgMoveKind::Simple, "\"from\" is out of range: 64"},
        {R"({"from":-1,"to":36})", cgMoveKind::Simple, "\"from\" is out of range: -1"},
        {R"({"from":52,"to":"e4"})", cgMoveKind::Simple, "\"to\" is not an integer"},
        {R"({"from":52,"to":36.5})", cgMoveKind::Simple, "\"to\" is not an integer"},
        {R"({"from":60,"to":62,"secondFrom":63})", cgMoveKind::Castling, "missing \"secondTo\""},
        {R"({"from":27,"to":20,"attackingSquare":99})", cgMoveKind::EnPassant,
         "\"attackingSquare\" is out of range: 99"},
    };
    for (const auto& each : cases) {
        // A fresh string for each case, so that a reason left over from the case before cannot
        // satisfy the check.
        std::string error;
        EXPECT_FALSE(MoveFromJson(each.text, each.kind, error)) << each.text;
        EXPECT_EQ(error, each.reason) << each.text;
    }
    // A move wrapped 20,000 levels deep is refused before it is parsed.
    const std::string deep = std::string(20'000, '[') + R"({"from":52,"to":36})" + std::string(20'000, ']');
    std::string error;
    EXPECT_FALSE(MoveFromJson(deep, cgMoveKind::Simple, error));
    // An array would also fail as "not a JSON object", so this reason shows that the depth check
    // answered first.
    EXPECT_EQ(error, "nests deeper than 64 levels");
}

}  // namespace
}  // namespace tessel
