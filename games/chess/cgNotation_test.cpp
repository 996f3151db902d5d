/*
 * Checks cgNotation mainly by round trips: coordinate moves are played through cgPerft, the board
 * is written as algebraic text, and a second cgNotation on a fresh board reads that text back into
 * moves. The moves are then compared as coordinates, which carry no disambiguation or marks and so
 * show exactly which move was understood. Games here begin at the start position, because the
 * helpers replay on a default board. The writer puts out no check or mate marks, so reference
 * texts that have them are stripped before comparing. The comparison with chess.js fails, rather
 * than skips, when node or the package is absent.
 */
#include "games/chess/cgNotation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/chess/cgBoard.h"
#include "games/chess/cgPerft.h"
#include "games/chess/testing/ChessTesting.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"

namespace tessel {
namespace {

using Type = cgNotation::NotationType;
using Format = cgNotation::FormatType;

// An unplayable move is reported as a test failure but does not stop the test; the board then
// comes back holding only the moves before it.
cgBoard play(const std::vector<std::string>& moves) {
    cgBoard board;
    EXPECT_FALSE(cgPerft::PlayCoordinates(board, moves).has_value());
    return board;
}

std::string algebraic(const cgBoard& board) {
    return cgNotation(board).writeFullNotation(Type::Algebraic, Format::None);
}

// Replays the moves on its own board, so the list must be a game from the start position.
std::vector<std::string> coordinatesOf(const std::vector<cgSimpleMove>& moves) {
    cgBoard board;
    std::vector<std::string> texts;
    for (cgSimpleMove m : moves) {
        // The text has to be taken before the move is played: the promotion suffix depends on the
        // pawn still standing on its origin square.
        texts.push_back(cgPerft::CoordinateText(board, m));
        board.move(m);
    }
    return texts;
}

// Splitting on whitespace drops empty words, so the writer's closing space adds no entry.
std::vector<std::string> split(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Sixteen full moves and a final white one, 33 half-moves in all. It brings together checks, a
// capture with check, long castling, a file disambiguation (Nbd7) and mate.
const char* const OperaGame =
    "1. e4 e5 2. Nf3 d6 3. d4 Bg4 4. dxe5 Bxf3 5. Qxf3 dxe5 6. Bc4 Nf6 7. Qb3 Qe7 8. Nc3 c6 9. Bg5 b5 "
    "10. Nxb5 cxb5 11. Bxb5+ Nbd7 12. O-O-O Rd8 13. Rxd7 Rxd7 14. Rd1 Qe6 15. Bxd7+ Nxd7 16. Qb8+ Nxb8 "
    "17. Rd8#";

// Takes the text by value, so the caller's copy keeps its marks.
std::string withoutMarks(std::string text) {
    std::erase_if(text, [](char c) { return c == '+' || c == '#'; });
    return text;
}

TEST(cgNotation, Writer_UsesMoveNumbersASpaceAfterEveryMoveAndNoCheckMarks) {
    const cgBoard board = play({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5c6", "d7c6", "e1g1"});
    EXPECT_EQ(algebraic(board), "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Bxc6 dxc6 5. O-O ");
    // A coordinate move fills six characters with its space, so 24 characters cover the first four
    // moves. The later captures and the castling are not compared in this form.
    EXPECT_EQ(cgNotation(board).writeFullNotation(Type::Coordinate, Format::None).substr(0, 24),
              "e2-e4 e7-e5 g1-f3 b8-c6 ");
    // The line break goes before the space that ends a full move, which is why each line after the
    // first begins with a space.
    EXPECT_EQ(cgNotation(board).getLogFriendlyNotation(),
              "1. e4 e5\n 2. Nf3 Nc6\n 3. Bb5 a6\n 4. Bxc6 dxc6\n 5. O-O ");
}

TEST(cgNotation, Writer_DisambiguatesByFileThenRankAndWritesSpecialMoves) {
    struct Case {
        const char* name;
        std::vector<std::string> moves;
        std::string expected;
    };
    // With knights on b1 and f3 both able to reach d2, the file decides: Nbd2. With knights on b1
    // and b3 the file is the same, so the rank is written: N1d2. The en passant case names the
    // empty square the pawn lands on, d6, not d5 where the taken pawn stands.
    const Case cases[] = {
        {"knights on different files",
         {"g1f3", "e7e5", "d2d3", "e5e4", "b1d2"},
         "1. Nf3 e5 2. d3 e4 3. Nbd2 "},
        {"knights on one file",
         {"g1f3", "a7a6", "f3d4", "a6a5", "d4b3", "h7h6", "d2d3", "h6h5", "b1d2"},
         "1. Nf3 a6 2. Nd4 a5 3. Nb3 h6 4. d3 h5 5. N1d2 "},
        {"en passant", {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6"}, "1. e4 a6 2. e5 d5 3. exd6 "},
        {"promotions",
         {"e2e4", "d7d5", "e4d5", "c7c6", "d5c6", "g8f6", "c6b7", "e7e6", "b7a8q"},
         "1. e4 d5 2. exd5 c6 3. dxc6 Nf6 4. cxb7 e6 5. bxa8=Q "},
        {"long castling",
         {"d2d4", "d7d5", "c1f4", "c8f5", "b1c3", "b8c6", "d1d2", "d8d7", "e1c1", "e8c8"},
         "1. d4 d5 2. Bf4 Bf5 3. Nc3 Nc6 4. Qd2 Qd7 5. O-O-O O-O-O "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const cgBoard board = play(c.moves);
        EXPECT_EQ(algebraic(board), c.expected);
        cgBoard reader;
        cgNotation notation(reader);
        EXPECT_TRUE(notation.Read(c.expected));
        // Comparing coordinates shows that the reader resolved each short form to the right piece;
        // for the promotion it also checks the q suffix.
        EXPECT_EQ(coordinatesOf(notation.moves), c.moves);
    }
}

TEST(cgNotation, Reader_TakesPastedGames) {
    struct Case {
        const char* name;
        std::string text;
        size_t moves;
        bool complete;
    };
    // The count is the number of half-moves kept, also when reading fails: in "1. e4 e5 2. Ke3
    // Nc6" the king cannot reach e3, so two moves stay and Nc6 is not tried. Marks are accepted
    // without being true, since neither O-O+ nor bxa8=Q+ gives check in its game. One byte-order
    // mark is a separate literal because a hex escape takes in every hex digit after it, and the 1
    // of the move number would become part of \xBF.
    const Case cases[] = {
        {"writer's form", "1. e4 e5 2. Nf3 Nc6 ", 4, true},
        {"no final space", "1. e4 e5 2. Nf3 Nc6", 4, true},
        {"no move numbers, first character read", "e4 e5", 2, true},
        {"numbers without a space", "1.e4 e5 2.Nf3 Nc6 3.Bb5", 5, true},
        {"black move numbers", "1. e4 1... e5 2. Nf3", 3, true},
        {"headers first, lines, result", "[Event \"x\"]\n[Site \"y\"]\n\n1. e4 e5\n2. Nf3 Nc6\n3. Bb5 a6 1-0",
         6, true},
        {"a ] inside a quoted header value",
         "[Event \"Open [Round 2]\"]\n[Site \"a \\\"b]\\\" c\"]\n1. e4 e5", 2, true},
        {"byte-order mark first", "\xEF\xBB\xBF[Event \"x\"]\n1. e4 e5", 2, true},
        {"byte-order mark before a move",
         "\xEF\xBB\xBF"
         "1. e4 e5",
         2, true},
        {"tabs and line breaks", "1.\te4\te5\r\n2.\tNf3", 3, true},
        {"comments and variations", "1. e4 {best by test} e5 2. Nf3 (2. f4 exf4) Nc6", 4, true},
        {"mate mark", "1. f3 e5 2. g4 Qh4#", 4, true},
        {"capture with mate mark", "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7#", 7, true},
        {"annotation marks", "1. e4!? e5?! 2. Nf3!! Nc6?? 3. Bb5! $1", 5, true},
        {"castling with a mark", "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O+ Nf6", 8, true},
        {"promotion with a mark", "1. e4 d5 2. exd5 c6 3. dxc6 Nf6 4. cxb7 Nbd7 5. bxa8=Q+ e6 6. Qxa7", 11,
         true},
        {"stops at a move that cannot be played", "1. e4 e5 2. Ke3 Nc6", 2, false},
        {"stops at an unknown square", "1. e4 z9", 1, false},
        {"unclosed comment", "1. e4 {never closed", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cgBoard board;
        cgNotation notation(board);
        EXPECT_EQ(notation.Read(c.text), c.complete);
        EXPECT_EQ(notation.moves.size(), c.moves);
    }
}

TEST(cgNotation, Reader_ReadsAFamousGameWithMarksAndWritesItBackWithout) {
    cgBoard board;
    cgNotation notation(board);
    ASSERT_TRUE(notation.Read(OperaGame));
    // Must hold before the game is loaded, since a shorter list would make the mate checks below
    // fail for a misleading reason.
    ASSERT_EQ(notation.moves.size(), 33u);
    ASSERT_TRUE(board.LoadGame(notation));
    // False stands for Black. Being in check with no legal move left is mate, which the text
    // written below no longer shows.
    EXPECT_TRUE(board.isChecked(false));
    EXPECT_TRUE(board.findStrictLegalMoves(false).empty());
    // The writer ends every move with a space and the constant has none at its end, so one is
    // added.
    EXPECT_EQ(algebraic(board), withoutMarks(OperaGame) + " ");
}

TEST(cgNotation, PgnHeaders_ComeFirstAndAreSkippedWhenRead) {
    const cgBoard board = play({"e2e4", "e7e5", "g1f3"});
    const std::string text = cgNotation(board).writeFullNotation(Type::Algebraic, Format::PGN);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    // It stops at the opening quote of the date, whose value is not compared.
    EXPECT_EQ(text.rfind(" [Event \"Pawnly\"]\n [Site \"Undefined site\"]\n [Date \"", 0), 0u);
    // Picks up at the quote that closes the date. The result is a draw here though the game has
    // merely stopped, and the first move number follows the headers without a leading space.
    EXPECT_NE(text.find("\"]\n [White \"Chessplayer1\"]\n [Black \"Chessplayer2\"]\n [Result "
                        "\"1/2-1/2\"]\n1. e4 e5 2. Nf3 "),
              std::string::npos);
    cgBoard reader;
    cgNotation notation(reader);
    EXPECT_TRUE(notation.Read(text));
    EXPECT_EQ(coordinatesOf(notation.moves), (std::vector<std::string>{"e2e4", "e7e5", "g1f3"}));
    // With coordinates the moves follow the headers instead of being dropped.
    const std::string coordinates = cgNotation(board).writeFullNotation(Type::Coordinate, Format::PGN);
    // Three moves of six characters each make the last 18.
    EXPECT_EQ(coordinates.substr(coordinates.size() - 18), "e2-e4 e7-e5 g1-f3 ");
}

TEST(cgNotation, AddMoveFromCoordinateText_IgnoresTextThatNamesNoSquares) {
    // Created before the calls so that it can record the message they log.
    platform::testing::LogCapture log;
    cgBoard board;
    cgNotation notation(board);
    // The one call of the five that adds a move. The others fail on an unknown square, a single
    // square, algebraic text under this call, and castling written as zeros.
    notation.AddMove("e2-e4", Type::Coordinate);
    notation.AddMove("zz-e4", Type::Coordinate);
    notation.AddMove("e7", Type::Coordinate);
    notation.AddMove("e4", Type::Algebraic);
    notation.AddMove("0-0", Type::Coordinate);
    ASSERT_EQ(notation.moves.size(), 1u);
    // Squares count from a8 along each rank: e2 is row 6, column 4, so 6 * 8 + 4 = 52, and e4 is 4
    // * 8 + 4 = 36.
    EXPECT_EQ(notation.moves[0].from, 52);
    EXPECT_EQ(notation.moves[0].to, 36);
    EXPECT_TRUE(log.Contains("Ignored coordinate move \"zz-e4\": it names no squares"));
}

TEST(cgNotation, RandomGames_RoundTripThroughTheWriterAndTheReader) {
    // Fixed seeds replay the same games on each run, and the trace names the seed that failed.
    for (uint32_t seed = 11; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<std::string> game = chesstesting::RandomGame(seed, 200);
        const cgBoard board = play(game);
        const std::string text = algebraic(board);
        cgBoard reader;
        cgNotation notation(reader);
        EXPECT_TRUE(notation.Read(text));
        EXPECT_EQ(coordinatesOf(notation.moves), game);
        cgBoard joined;
        // Loading the read moves into a third board checks that they hold enough to rebuild the
        // position and to write the identical text again.
        ASSERT_TRUE(joined.LoadGame(notation));
        EXPECT_EQ(joined.squares, board.squares);
        EXPECT_EQ(algebraic(joined), text);
    }
}

// Standard algebraic text of the same games from another implementation: the chess.js version pinned
// in games/chess/testing/chessjs, installed by scripts/install-deps and run by node.
TEST(cgNotation, Writer_AgreesWithAnotherImplementation) {
    const std::string pinned = std::string(TESSEL_SOURCE_DIR) + "/games/chess/testing/chessjs";
    ASSERT_TRUE(std::filesystem::exists(pinned + "/node_modules/chess.js/package.json"))
        << "chess.js is not installed in " << pinned << "; run scripts/install-deps";
    // The lookup's own output is thrown away, so yes is printed only when the shell finds node.
    ASSERT_TRUE(chesstesting::RunCommand("command -v node >/dev/null && echo yes"))
        << "node is not installed";
    const platform::testing::TempDir scratch("chessjs");
    const std::string folder = scratch.Path().string();
    {
        // The enclosing block ends the stream's life, which flushes and closes the script before
        // node opens it.
        std::ofstream script(folder + "/san.mjs");
        // The script lies in a scratch folder, where a plain import would not find the package;
        // createRequire resolves it from the pinned folder instead. Each input line is one game
        // and gives one output line. For a four-character move m[4] is undefined, so no promotion
        // is passed.
        script << "import { createRequire } from 'module';\n"
                  "import { readFileSync } from 'fs';\n"
                  "const { Chess } = createRequire('"
               << pinned
               << "/package.json')('chess.js');\n"
                  "for (const line of readFileSync(0, 'utf8').trim().split('\\n')) {\n"
                  "  const game = new Chess();\n"
                  "  const san = line.split(' ').map(m => game.move({from: m.slice(0, 2), to: m.slice(2, 4),"
                  " promotion: m[4]}).san);\n"
                  "  console.log(san.join(' '));\n"
                  "}\n";
    }
    std::vector<std::vector<std::string>> games;
    std::ofstream input(folder + "/games.txt");
    for (uint32_t seed = 21; seed <= 40; ++seed) {
        // Games are kept in the order written, because the output is matched to them by line
        // number alone.
        games.push_back(chesstesting::RandomGame(seed, 160));
        for (size_t i = 0; i < games.back().size(); ++i)
            input << (i ? " " : "") << games.back()[i];
        input << "\n";
    }
    // The stream is still in scope when node runs, so without this close the last buffered games
    // could be missing from the file.
    input.close();
    const auto output = chesstesting::RunCommand("cd '" + folder + "' && node san.mjs < games.txt");
    ASSERT_TRUE(output.has_value()) << "node could not run chess.js";
    std::istringstream lines(*output);
    for (const auto& game : games) {
        std::string expected;
        // Too few output lines end the test here instead of comparing a game with an empty text.
        ASSERT_TRUE(std::getline(lines, expected));
        std::vector<std::string> ours;
        for (const std::string& word : split(algebraic(play(game)))) {
            // Words ending in a period are move numbers, so "1. e4 e5 " leaves e4 and e5.
            if (word.back() != '.')
                ours.push_back(word);
        }
        EXPECT_EQ(ours, split(withoutMarks(expected)));
    }
}

// Knights out and back: any number of legal half-moves in a few bytes each.
std::string KnightShuffle(size_t halfMoves) {
    // After four half-moves both knights are home again, so the cycle can repeat without running
    // out of legal moves.
    static const char* const kCycle[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
    std::string text;
    for (size_t i = 0; i < halfMoves; ++i) {
        // White moves at even indexes: i = 4 begins the third full move, giving "3. " and then Nf3
        // again.
        if (i % 2 == 0) {
            text += std::to_string(i / 2 + 1) + ". ";
        }
        text += std::string(kCycle[i % 4]) + " ";
    }
    return text;
}

TEST(cgNotation, Reader_RefusesGamesLongerThanAnyRealOneBeforeReplayingThem) {
    struct Case {
        const char* name;
        std::string text;
        bool read;
    };
    // The limit itself is still read and one more half-move is refused, which fixes the boundary
    // as inclusive. The text of spaces holds no moves, so only its length can refuse it.
    const Case cases[] = {
        {"a 300-half-move game", KnightShuffle(300), true},
        {"the longest game read", KnightShuffle(cgNotation::kMaxReadHalfMoves), true},
        {"one half-move more, well under the byte limit", KnightShuffle(cgNotation::kMaxReadHalfMoves + 1),
         false},
        {"40,000 knight moves", KnightShuffle(40'000), false},
        {"spaces past the byte limit", std::string(cgNotation::kMaxReadBytes + 1, ' '), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cgBoard reader;
        cgNotation notation(reader);
        // Each shuffled move contains one capital N and the numbers contain none, so counting that
        // letter below gives the expected half-moves.
        EXPECT_EQ(notation.Read(c.text), c.read);
        // A refused text is not replayed at all: no move of it was played.
        EXPECT_EQ(notation.moves.size(),
                  c.read ? static_cast<size_t>(std::count(c.text.begin(), c.text.end(), 'N')) : 0u);
    }
    // Keeps the cases apart: this text must fit the byte limit so that only the half-move limit
    // can refuse it, while 40,000 moves at four bytes or more each must exceed it.
    EXPECT_LT(KnightShuffle(cgNotation::kMaxReadHalfMoves + 1).size(), cgNotation::kMaxReadBytes);
    EXPECT_GT(KnightShuffle(40'000).size(), cgNotation::kMaxReadBytes);
}

}  // namespace
}  // namespace tessel
