// Developer tool for the checkers rules and the board games' assets:
//   checkers perft DEPTH        counts the positions reached from the start after DEPTH whole turns
//                               (a multi-capture is one turn)
//   checkers write-sounds DIR   writes the board games' seven sounds as WAV files into DIR
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "games/boardgames/BoardGameClips.h"
#include "games/checkers/Perft.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: checkers perft DEPTH   (DEPTH from 1 to 12)\n"
                 "       checkers write-sounds DIR\n");
    return 2;
}

int RunPerft(const char* depthText) {
    int depth = 0;
    const char* end = depthText + std::strlen(depthText);
    auto [parsed, error] = std::from_chars(depthText, end, depth);
    if (error != std::errc() || parsed != end || depth < 1 || depth > 12) {
        return Usage();
    }
    for (int d = 1; d <= depth; ++d) {
        auto started = std::chrono::steady_clock::now();
        uint64_t count = Checkers::Perft::FromStart(d);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("perft %2d: %12llu  (%.3f s)\n", d, static_cast<unsigned long long>(count), seconds);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "perft") {
        return RunPerft(argv[2]);
    }
    if (argc == 3 && std::string(argv[1]) == "write-sounds") {
        return tessel::BoardGameClips::WriteAll(argv[2]) ? 0 : 1;
    }
    return Usage();
}
