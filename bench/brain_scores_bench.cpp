// The end of a brain game with a long score history: SendScore writes the two leaderboards, appends
// the record, serialises all 10,000 records to JSON text, stores it and saves the settings store. It
// runs once per finished game and must fit in one 72 Hz frame (13.9 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "braingames/frame/scores/ThriveloScoresController.h"
#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Device.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace {

using tessel::IndividualScore;
using tessel::ThriveloScoresController;

constexpr uint64_t kUser = 5000000000000001ull;
// Shared by both benchmarks, so their times refer to the same history length.
constexpr size_t kRecords = 10'000;

// Times SendScore against a real settings folder on disk. The device, the signed-in user and the
// history are set up once before the loop, so their cost stays out of the figure.
void BM_SendScoreWith10000StoredRecords(benchmark::State& state) {
    platform::Log::SetMinimumStderrLevel(platform::LogLevel::Warning);
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "tessel-brain-scores-bench";
    // Clears what an interrupted earlier run may have left, so that LoadData does not begin with
    // old scores.
    std::filesystem::remove_all(folder);
    {
        // The inner block destroys the device before its data folder is removed below.
        platform::Device::Options options;
        options.dataDir = folder;
        options.writeLogFile = false;
        platform::Device device(options);
        device.Run([&] {
            auto& service = platform::headsetplatform::PlatformService::Shared();
            service.Reset();
            service.AddUser({kUser, "player", "Player", "", "", {}, ""});
            auto& client = platform::headsetplatform::PlatformClient::Current();
            client.Initialize("bench");
            client.SignIn(kUser);
            // The controller's own id has to name the same user as the one signed in above.
            tessel::MultiplayerPhotonOculusController::MyId = kUser;
            platform::DeviceCalendar::Current().SetTimeZone("Europe/Berlin");
            ThriveloScoresController::LoadData();
            auto now = platform::DeviceCalendar::Current().LocalNowWithOffset();
            for (size_t i = 0; i < kRecords; ++i) {
                // Scores cycle through 0 to 999 and the last field through 0 to 4, so the text
                // varies from record to record while staying the same length on each run apart
                // from the date.
                ThriveloScoresController::AllScores->push_back(
                    IndividualScore{26, static_cast<int32_t>(i % 1000), static_cast<int32_t>(i % 5), now});
            }
            for (auto _ : state) {
                ThriveloScoresController::SendScore(26, 420, 3);
                state.PauseTiming();
                // Takes off the record SendScore has just appended, so the history does not grow
                // with the number of iterations. The timer is paused meanwhile.
                ThriveloScoresController::AllScores->pop_back();
                state.ResumeTiming();
            }
            // Read after the loop, so it gives the size of the text that the last SendScore
            // stored, to set beside the time.
            state.counters["stored_bytes"] =
                static_cast<double>(platform::SettingsStore::Current()
                                        .GetString(ThriveloScoresController::QZ_INDIVIDUAL_SCORES_PROP)
                                        .size());
        });
    }
    std::error_code ignored;
    // The error_code overload does not throw, so a failed clean-up cannot end the program after
    // the measurement.
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_SendScoreWith10000StoredRecords)->Unit(benchmark::kMillisecond);

// The serialisation alone, the larger part of the figure above.
void BM_HistoryTextOf10000Records(benchmark::State& state) {
    std::vector<IndividualScore> scores(kRecords);
    // A fixed date replaces the calendar's, so this benchmark needs no device and serialises the
    // same text on each run.
    platform::DateTimeOffset date{*platform::DateTime::FromParts(2026, 7, 1, 12, 0, 0, 250), 7200};
    for (size_t i = 0; i < kRecords; ++i) {
        scores[i] = IndividualScore{26, static_cast<int32_t>(i % 1000), static_cast<int32_t>(i % 5), date};
    }
    for (auto _ : state) {
        // Keeps the returned text in use, so the compiler cannot drop the call as having no
        // effect.
        benchmark::DoNotOptimize(ThriveloScoresController::HistoryText(scores));
    }
}
BENCHMARK(BM_HistoryTextOf10000Records)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
