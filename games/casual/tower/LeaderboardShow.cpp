/*
 * Requests the first page of the leaderboard and turns entries into log lines. Start initializes
 * the client if needed before it asks, and its callback logs only the front entry.
 * GetEntriesCallback writes out a whole page through the same DescribeEntry.
 */
#include "games/casual/tower/LeaderboardShow.h"

#include <string>

#include "app/seams/AppSeams.h"
#include "platform/log/Log.h"

namespace tessel {
namespace {

using platform::headsetplatform::LeaderboardEntry;
using platform::headsetplatform::LeaderboardPage;
using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformClient;

// A user without a name is shown by id: rank 1, score 42, empty name and id 7 give "#1 42 points,
// user 7".
std::string DescribeEntry(const LeaderboardEntry& entry) {
    const std::string who =
        entry.user.userName.empty() ? "user " + std::to_string(entry.user.id) : entry.user.userName;
    return "#" + std::to_string(entry.rank) + " " + std::to_string(entry.score) + " points, " + who;
}

}  // namespace

void LeaderboardShow::Start() {
    PlatformClient& client = PlatformClient::Current();
    if (!client.IsInitialized()) {
        client.Initialize(AppIdFromConfig());
    }
    client.GetLeaderboardEntries(
        leadboard, kTop, platform::headsetplatform::LeaderboardFilter::None,
        platform::headsetplatform::LeaderboardStart::Top, [](const Message<LeaderboardPage>& answer) {
            // The empty check has to come before front(), which is undefined on an empty list.
            if (!answer.IsError() && !answer.Data().entries.empty()) {
                platform::Log::Info("[Tower] Best on " + std::string(leadboard) + ": " +
                                    DescribeEntry(answer.Data().entries.front()));
            }
        });
}

void LeaderboardShow::GetEntriesCallback(const Message<LeaderboardPage>& answer) {
    platform::Log::Info("-----");
    if (!answer.IsError()) {
        for (const LeaderboardEntry& entry : answer.Data().entries) {
            platform::Log::Info(DescribeEntry(entry));
        }
    }
    platform::Log::Info("-----");
}

}  // namespace tessel
