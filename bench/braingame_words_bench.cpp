// The word list of GrowWords: one parse step (10,000 entries of the shipped list sorted into the
// length lists and the dictionary, what the game reads between two frames; goal: a median of 0.5 ms
// or less), and the test of a spelled row against the whole dictionary (goal: 5 us or less).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "braingames/frame/words/GW_GamePlayManager.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"

namespace {

std::vector<std::string> ShippedList() {
    std::ifstream file(std::string(TESSEL_SOURCE_DIR) + "/assets/grow_words_en.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> entries;
    std::string entry;
    while (std::getline(text, entry, ',')) {
        entries.push_back(entry);
    }
    return entries;
}

struct WordGame {
    platform::Device device;
    platform::DeviceScope scope{&device};
    tessel::GW_GamePlayManager* manager = nullptr;

    WordGame() {
        platform::Entity* root = platform::Entity::Create("GrowWords");
        manager = root->AddComponent<tessel::GW_GamePlayManager>();
        manager->SetEnabled(false);
    }
    void Clear() {
        manager->words.clear();
        manager->longWords.clear();
        manager->fourletters.clear();
        manager->fiveletters.clear();
        manager->Sixletters.clear();
        manager->Sevemletters.clear();
    }
};

void BM_ParseStep(benchmark::State& state) {
    const std::vector<std::string> entries = ShippedList();
    WordGame game;
    const size_t step = static_cast<size_t>(game.manager->numToParseBeforeYield);
    for (auto _ : state) {
        state.PauseTiming();
        game.Clear();
        state.ResumeTiming();
        for (size_t i = 0; i < step && i < entries.size(); ++i) {
            game.manager->ParseEntry(entries[i]);
        }
        benchmark::DoNotOptimize(game.manager->words.size());
    }
}
BENCHMARK(BM_ParseStep)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_RowIsWord(benchmark::State& state) {
    WordGame game;
    for (const std::string& entry : ShippedList()) {
        game.manager->ParseEntry(entry);
    }
    const std::vector<std::string> rows = {"TOP", "ZZZZ", "STOP", "QWERTY", "ZYGOTE"};
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.manager->IsWord(rows[next]));
        next = (next + 1) % rows.size();
    }
}
BENCHMARK(BM_RowIsWord)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
