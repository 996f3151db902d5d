// A game-detail answer of the training backend with 200 played sessions. The request layer reads the
// answer's JSON on a worker thread; what the frame pays is the copy of that JSON into the game record
// with its meta and the oldest-first session list the charts use (BM_RecordsFromParsedGameDetail, the
// figure held against the app's 0.5 ms budget for such work in one frame). Beside it: the worker's
// JSON parse alone, and both together as one thread would do them.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/json/Json.h"
#include "training/platform/backend/Envelopes.h"

namespace {

std::string MakeGameDetail(int sessions) {
    using platform::json::OrderedJson;
    OrderedJson game = {{"id", 3},
                        {"title", "Memory Wall"},
                        {"excerpt", "Remember where the pictures hide."},
                        {"body", "A wall of cards turns; find the pairs again before the time runs out."},
                        {"image", "https://cdn.example/games/memory-wall.png"},
                        {"is_standing", false},
                        {"is_two_handed", true},
                        {"needs_headphone", false},
                        {"created_at", 1600000000},
                        {"updated_at", 1700000000},
                        {"game_type", {{"id", 2}, {"title", "Memory"}, {"excerpt", "Memory games"}}},
                        {"category", {{"id", 1}, {"title", "Memory"}, {"primary", true}}},
                        {"sub_categories", OrderedJson::array({{{"id", 4}, {"title", "Spatial"}}})}};
    OrderedJson list = OrderedJson::array();
    for (int i = 0; i < sessions; ++i) {
        list.push_back(
            {{"id", 1000 + i},
             {"score", 50 + i % 40},
             {"start_level", 1 + i % 7},
             {"version", "1.4.2"},
             {"status",
              {{"id", 2}, {"name", "Finished"}, {"calculate_index", true}, {"valid_workout", true}}},
             {"sessionable", {{"id", 3}}},
             {"started_at", 1774746000 - i * 86400},
             {"created_at", 1774746000 - i * 86400},
             {"updated_at", 1774746300 - i * 86400}});
    }
    OrderedJson meta = {{"highscore", 89},
                        {"level", {{"id", 7}, {"level", 5}, {"sublevel", 2}, {"levelable_type", "Game"}}},
                        {"sessions", list},
                        {"total_played", sessions}};
    return platform::json::Dump(OrderedJson{{"data", game}, {"meta", meta}});
}

const std::string& GameDetail() {
    static const std::string text = MakeGameDetail(200);
    return text;
}

void BM_ReadGameDetailWith200Sessions(benchmark::State& state) {
    for (auto _ : state) {
        auto game = platform::json::FromJsonText<Mindloft::REST::Data::GameData>(GameDetail())->Game();
        benchmark::DoNotOptimize(game->LastSessions().back().score);
    }
    state.SetLabel(std::to_string(GameDetail().size()) + " bytes");
}
BENCHMARK(BM_ReadGameDetailWith200Sessions)->Unit(benchmark::kMicrosecond);

void BM_RecordsFromParsedGameDetail(benchmark::State& state) {
    static const platform::json::Json parsed = *platform::json::Parse(GameDetail());
    for (auto _ : state) {
        auto game = Mindloft::REST::Data::GameData::FromJson(parsed).Game();
        benchmark::DoNotOptimize(game->LastSessions().back().score);
    }
}
BENCHMARK(BM_RecordsFromParsedGameDetail)->Unit(benchmark::kMicrosecond);

void BM_ParseGameDetailJsonOnly(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::json::Parse(GameDetail()));
    }
}
BENCHMARK(BM_ParseGameDetailJsonOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
