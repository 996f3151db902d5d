/*
 * Builds chess positions and random games for tests, and asks a UCI program run as a child process
 * for perft counts to set against the board's own. Start opens two pipes, spawns the program and
 * hands back an oracle once it has answered "uci" with "uciok". The queries write commands through
 * send and read replies through readLine up to the closing "Nodes searched" line, so that the next
 * query does not meet old counts. They share one pair of pipes and m_Buffer, so one query must end
 * before another starts.
 */
#include "games/chess/testing/ChessTesting.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "games/chess/cgPerft.h"

extern char** environ;

namespace tessel::chesstesting {

cgBoard BoardFromFen(const std::string& fen) {
    std::istringstream in(fen);
    std::string placement, side;
    in >> placement >> side;
    std::vector<int8_t> squares;
    const std::string letters = "prnbqk";
    for (char c : placement) {
        if (c == '/')
            continue;
        if (c >= '1' && c <= '8') {
            squares.insert(squares.end(), static_cast<size_t>(c - '0'), 0);
            continue;
        }
        // The index in letters plus one is the piece code: p 1, r 2, n 3, b 4, q 5, k 6, negative
        // for Black. So 'N' gives 3 and 'r' gives -2.
        const size_t kind = letters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        const auto code = static_cast<int8_t>(kind + 1);
        squares.push_back(std::isupper(static_cast<unsigned char>(c)) ? code : static_cast<int8_t>(-code));
    }
    cgBoard board(squares);
    board.setWhiteTurnToMove(side != "b");
    return board;
}

std::vector<std::string> RandomGame(uint32_t seed, int plies) {
    cgBoard board;
    std::vector<std::string> game;
    uint32_t state = seed * 2654435761u + 1;
    for (int i = 0; i < plies; ++i) {
        std::vector<cgSimpleMove> legal = board.findStrictLegalMoves(board.whiteTurnToMove());
        if (legal.empty())
            break;
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so eight are dropped before
        // the modulo. With seed 0 the first state is 1015568748; shifted it is 3967065, which
        // picks index 5 among 20 moves.
        cgSimpleMove m = legal[(state >> 8) % legal.size()];
        game.push_back(cgPerft::CoordinateText(board, m));
        board.move(m);
    }
    return game;
}

std::unique_ptr<UciOracle> UciOracle::Start(const std::string& path) {
    if (access(path.c_str(), X_OK) != 0) {
        return nullptr;
    }
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0)
        return nullptr;
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    pid_t pid = -1;
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // If the parent kept its copy of the child's output end, readLine would never see end of file
    // after the child exits.
    close(toChild[0]);
    close(fromChild[1]);
    if (rc != 0) {
        close(toChild[1]);
        close(fromChild[0]);
        return nullptr;
    }
    std::unique_ptr<UciOracle> oracle(new UciOracle(pid, toChild[1], fromChild[0]));
    oracle->send("uci");
    while (auto line = oracle->readLine()) {
        if (*line == "uciok")
            return oracle;
    }
    return nullptr;
}

UciOracle::UciOracle(int pid, int toChild, int fromChild)
    : m_Pid(pid), m_ToChild(toChild), m_FromChild(fromChild) {
    // This holds for the whole process: writing to an exited child now returns an error, on which
    // send gives up, instead of killing the tests.
    signal(SIGPIPE, SIG_IGN);
}

UciOracle::~UciOracle() {
    send("quit");
    close(m_ToChild);
    close(m_FromChild);
    int status = 0;
    // Blocks until the child has exited, and reaps it so that no zombie process stays behind.
    waitpid(m_Pid, &status, 0);
}

void UciOracle::send(const std::string& line) {
    const std::string text = line + "\n";
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(m_ToChild, text.data() + written, text.size() - written);
        if (n <= 0)
            return;
        written += static_cast<size_t>(n);
    }
}

// Bytes after the first newline wait in m_Buffer for the next call: when "a\nb" arrives, this
// returns "a" and keeps "b".
std::optional<std::string> UciOracle::readLine() {
    while (true) {
        const size_t end = m_Buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = m_Buffer.substr(0, end);
            m_Buffer.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return line;
        }
        std::array<char, 4096> chunk{};
        const ssize_t n = read(m_FromChild, chunk.data(), chunk.size());
        if (n <= 0)
            return std::nullopt;
        m_Buffer.append(chunk.data(), static_cast<size_t>(n));
    }
}

std::map<std::string, uint64_t> UciOracle::Divide(const std::string& position,
                                                  const std::vector<std::string>& moves, int depth) {
    std::string command = "position " + position;
    if (!moves.empty()) {
        command += " moves";
        for (const std::string& m : moves)
            command += " " + m;
    }
    send(command);
    send("go perft " + std::to_string(depth));
    std::map<std::string, uint64_t> result;
    while (auto line = readLine()) {
        if (line->rfind("Nodes searched", 0) == 0)
            break;
        const size_t colon = line->find(": ");
        // A move line has its colon after four or five characters, as in "e2e4: 20" or "e7e8q: 3";
        // other output is passed over.
        if (colon == 4 || colon == 5) {
            result[line->substr(0, colon)] = std::stoull(line->substr(colon + 2));
        }
    }
    return result;
}

uint64_t UciOracle::QueenOnlyPerft(const std::string& position, const std::vector<std::string>& moves,
                                   int depth) {
    cgBoard board = position == "startpos" ? cgBoard() : BoardFromFen(position.substr(4));
    cgPerft::PlayCoordinates(board, moves);
    std::map<std::string, uint64_t> ours;
    for (const auto& [text, nodes] : cgPerft::Divide(board, depth))
        ours[text] = nodes;
    uint64_t total = 0;
    for (const auto& [text, nodes] : Divide(position, moves, depth)) {
        const char last = text.back();
        if (text.size() == 5 && last != 'q')
            continue;  // an under-promotion
        // At depth 1 each remaining line is a leaf and is added as it stands. Deeper, equal counts
        // settle the whole subtree, while a difference is resolved by asking again one move
        // further with depth - 1. Four promotions of one pawn at depth 1 thus add 1, as only the
        // queen's line gets here.
        if (depth == 1 || ours[text] == nodes) {
            total += nodes;
            continue;
        }
        std::vector<std::string> deeper = moves;
        deeper.push_back(text);
        total += QueenOnlyPerft(position, deeper, depth - 1);
    }
    return total;
}

std::optional<uint64_t> UciOracle::Perft(const std::string& position, int depth) {
    send("position " + position);
    send("go perft " + std::to_string(depth));
    const std::string prefix = "Nodes searched: ";
    while (auto line = readLine()) {
        if (line->rfind(prefix, 0) == 0)
            return std::stoull(line->substr(prefix.size()));
    }
    return std::nullopt;
}

std::optional<std::string> RunCommand(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return std::nullopt;
    std::string output;
    std::array<char, 4096> chunk{};
    size_t n = 0;
    while ((n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        output.append(chunk.data(), n);
    // The loop has read to end of file, so the command could write everything; a non-zero status
    // still discards that output.
    const int status = pclose(pipe);
    if (status != 0)
        return std::nullopt;
    return output;
}

}  // namespace tessel::chesstesting
