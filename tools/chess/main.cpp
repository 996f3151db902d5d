// Developer tool for the chess rules: counts move trees, asks the engine for a move and rewrites games,
// so the rules can be compared with other chess programs.
//
//   chess perft DEPTH [MOVES...]     node count after the moves (coordinate form: e2e4, e7e8q)
//   chess divide DEPTH [MOVES...]    the count below every legal move, then the total
//   chess bestmove DEPTH [MOVES...]  the engine's choice searched at DEPTH, with every candidate's score
//   chess pgn FILE                   reads a game and writes it back in algebraic form

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "games/chess/cgBoard.h"
#include "games/chess/cgEngine.h"
#include "games/chess/cgNotation.h"
#include "games/chess/cgPerft.h"

using namespace tessel;

namespace {

int usage() {
    std::cerr << "usage: chess perft DEPTH [MOVES...]\n"
                 "       chess divide DEPTH [MOVES...]\n"
                 "       chess bestmove DEPTH [MOVES...]\n"
                 "       chess pgn FILE\n";
    return 2;
}

bool parseDepth(const std::string& text, int& depth) {
    try {
        size_t used = 0;
        depth = std::stoi(text, &used);
        return used == text.size() && depth >= 0 && depth <= 12;
    } catch (const std::exception&) {
        return false;
    }
}

bool setUp(cgBoard& board, const std::vector<std::string>& moves) {
    if (auto bad = cgPerft::PlayCoordinates(board, moves)) {
        std::cerr << "not a legal move here: " << moves[*bad] << "\n";
        return false;
    }
    return true;
}

int bestMove(cgBoard& board, int depth) {
    auto copy = std::make_shared<cgBoard>(board.duplicate());
    cgEngine engine(static_cast<uint8_t>(depth), static_cast<uint8_t>(depth));
    engine.searchDepthEndGame = static_cast<uint8_t>(depth);
    std::vector<cgSimpleMove> result;
    const auto start = std::chrono::steady_clock::now();
    engine.makeMove(copy, board.whiteTurnToMove(),
                    [&](std::vector<cgSimpleMove>& ranked) { result = ranked; });
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    if (result.empty()) {
        std::cout << "bestmove (none)\n";
        return 0;
    }
    for (const cgSimpleMove& m : result) {
        std::cout << cgPerft::CoordinateText(board, m) << " " << m.val << "\n";
    }
    std::cout << "time " << ms.count() << " ms\n";
    std::cout << "bestmove " << cgPerft::CoordinateText(board, result.front()) << "\n";
    return 0;
}

int rewriteGame(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        std::cerr << "cannot read " << path << "\n";
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    cgBoard board;
    cgNotation notation(board);
    const bool complete = notation.Read(text.str());
    if (!board.LoadGame(notation)) {
        return 1;
    }
    std::cout << cgNotation(board).writeFullNotation(cgNotation::NotationType::Algebraic,
                                                     cgNotation::FormatType::None)
              << "\n";
    if (!complete) {
        std::cerr << "reading stopped after " << notation.moves.size() << " moves\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return usage();
    }
    const std::string command = argv[1];
    if (command == "pgn") {
        return rewriteGame(argv[2]);
    }
    int depth = 0;
    if (!parseDepth(argv[2], depth)) {
        std::cerr << "depth must be a whole number from 0 to 12\n";
        return 2;
    }
    cgBoard board;
    if (!setUp(board, std::vector<std::string>(argv + 3, argv + argc))) {
        return 1;
    }
    if (command == "perft") {
        std::cout << cgPerft::Count(board, depth) << "\n";
        return 0;
    }
    if (command == "divide") {
        uint64_t total = 0;
        for (const auto& [move, nodes] : cgPerft::Divide(board, depth)) {
            std::cout << move << ": " << nodes << "\n";
            total += nodes;
        }
        std::cout << "\nNodes searched: " << total << "\n";
        return 0;
    }
    if (command == "bestmove") {
        return bestMove(board, depth);
    }
    return usage();
}
