/*
 * Maps games and categories to named leaderboards and reads or writes them through the platform
 * client. The static reads look up a board, ask for a single entry and hand the answer to a
 * callback, while the static writes send a score and expect nothing back. The component's own
 * search starts in QueryLeaderboardForGame, and ScoreGetEntriesCallback then handles each page and
 * asks for the next one itself. What the search learns is left in _FoundLocalUserEntry and _Score.
 */
#include "braingames/frame/scores/ThriveloOculusLeaderboardsController.h"

#include "braingames/frame/scores/ThriveloLeaderboardEntryPanel.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace tessel {
namespace {

using Category = ThriveloData::ThriveloCognitiveCategory;
using Game = ThriveloData::ThriveloGameId;
using platform::headsetplatform::LeaderboardFilter;
using platform::headsetplatform::LeaderboardStart;
using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformClient;
using Controller = ThriveloOculusLeaderboardsController;

// Entries are matched to the local user by this platform id, not by display name.
uint64_t MyId() {
    return *MultiplayerPhotonOculusController::MyId;
}

// Gives a pointer into the constant static map, so it stays valid after the call and nobody has to
// free it. Null means the id has no board.
const std::string* GameBoard(int32_t gameId) {
    auto found = Controller::ThriveloLeaderboardKeysDictionary.find(static_cast<Game>(gameId));
    return found == Controller::ThriveloLeaderboardKeysDictionary.end() ? nullptr : &found->second;
}

// The six enumerators all have a board; null comes back only for a number cast to Category from
// outside them.
const std::string* CategoryBoard(Category category) {
    auto found = Controller::ThriveloLeaderboardCategoryKeysDictionary.find(category);
    return found == Controller::ThriveloLeaderboardCategoryKeysDictionary.end() ? nullptr : &found->second;
}

// A read of a game that has no leaderboard answers nothing.
const std::string* BoardToRead(int32_t gameId) {
    const std::string* board = GameBoard(gameId);
    if (!board) {
        platform::Log::Warning("No leaderboard for game id " + std::to_string(gameId) + "; nothing is read");
    }
    return board;
}

void Read(const std::string& board, int32_t limit, LeaderboardStart start,
          PlatformClient::Callback<Controller::Page> callback) {
    PlatformClient::Current().GetLeaderboardEntries(board, limit, LeaderboardFilter::None, start,
                                                    std::move(callback));
}

// The answer handler is empty, so a caller cannot learn from here whether the write succeeded.
void Write(const std::string& board, int64_t score) {
    PlatformClient::Current().WriteLeaderboardEntry(board, score, "", false, [](const Message<bool>&) {});
}

}  // namespace

// The strings are the names under which the platform is asked for each board, passed on unchanged.
// Nothing here parses them: the category a game counts for comes from ThriveloData. Changing a
// string makes reads and writes go to a different board.
const std::map<Game, std::string> ThriveloOculusLeaderboardsController::ThriveloLeaderboardKeysDictionary = {
    {Game::MatchingPairs, "QZ_Logic_MatchingPairs"},
    {Game::SpeedSort, "QZ_Speed_SpeedSort"},
    {Game::QuickBlocks, "QZ_Speed_QuickBlocks"},
    {Game::RainRipples, "QZ_Focus_RainRipples"},
    {Game::CoinSolving, "QZ_Logic_CoinSolving"},
    {Game::SecretSymbols, "QZ_Focus_SecretSymbol"},
    {Game::BlinkingLights, "QZ_Focus_BlinkingLights"},
    {Game::MathBubbles, "QZ_Focus_MathBubbles"},
    {Game::HighestBid, "QZ_Speed_HighestBid"},
    {Game::CrystalObjects, "QZ_Focus_CrystalObjects"},
    {Game::CircleCount, "QZ_Memory_CircleCount"},
    {Game::MahjongMatch, "QZ_Memory_MahjongMatch"},
    {Game::MemMachine, "QZ_Memory_MemMachines"},
    {Game::WorldlyWords, "QZ_Language_WorldlyWords"},
    {Game::TapTargets, "QZ_Speed_TapTargets"},
    {Game::Unblocked, "QZ_Memory_Unblocked"},
    {Game::SomethingSimilar, "QZ_Logic_SomethingSimilar"},
    {Game::SwapPuzzles, "QZ_Visual_SwapPuzzle"},
    {Game::ShapeCatch, "QZ_Speed_ShapeCatch"},
    {Game::VisualSudoku, "QZ_Logic_VisualSudoku"},
    {Game::GearsAndGrooves, "QZ_Visual_GearsAndGrooves"},
    {Game::GrowWords, "QZ_Language_GrowWords"},
    {Game::GravityBlocks, "QZ_Visual_GravityBlocks"},
    {Game::PipeDream, "QZ_Visual_PipeDream"},
    {Game::WordPiece, "QZ_Language_WordPiece"},
    {Game::TenByTen, "QZ_Logic_TenByTen"},
};

// Total boards hold a user's summed points for a category, whereas the game boards above hold raw
// game scores.
const std::map<Category, std::string>
    ThriveloOculusLeaderboardsController::ThriveloLeaderboardCategoryKeysDictionary = {
        {Category::Focus, "QZ_Focus_Total"},   {Category::Speed, "QZ_Speed_Total"},
        {Category::Memory, "QZ_Memory_Total"}, {Category::Visual, "QZ_Visual_Total"},
        {Category::Logic, "QZ_Logic_Total"},   {Category::Language, "QZ_Language_Total"},
};

void ThriveloOculusLeaderboardsController::GetUserHighScoreForGame(int32_t gameId, EntryCallback callback) {
    // For an id without a board the callback is never called, so a caller must not wait for it to
    // finish its work.
    const std::string* board = BoardToRead(gameId);
    if (!board) {
        return;
    }
    // With a limit of 1 centred on the viewer, the answer is at most the one entry nearest the
    // user.
    Read(*board, 1, LeaderboardStart::CenteredOnViewer, [callback](const Message<Page>& answer) {
        if (answer.IsError()) {
            callback(std::nullopt);
            return;
        }
        for (const Entry& entry : answer.Data().entries) {
            // The centred entry is not taken on trust to be the user's; another user's entry is
            // passed over and the callback stays silent.
            if (entry.user.id == MyId()) {
                callback(entry);
            }
        }
    });
}

void ThriveloOculusLeaderboardsController::GetTopScoreForGame(int32_t gameId, EntryCallback callback) {
    const std::string* board = BoardToRead(gameId);
    if (!board) {
        return;
    }
    Read(*board, 1, LeaderboardStart::Top, [callback](const Message<Page>& answer) {
        if (answer.IsError()) {
            callback(std::nullopt);
            return;
        }
        // An empty board gives an empty list, so the callback is not called then; nullopt is kept
        // for a failed query.
        for (const Entry& entry : answer.Data().entries) {
            callback(entry);
        }
    });
}

void ThriveloOculusLeaderboardsController::GetUserScoreForCategory(Category category,
                                                                   CategoryEntryCallback callback) {
    const std::string* board = CategoryBoard(category);
    if (!board) {
        platform::Log::Warning("No leaderboard for category " +
                               std::to_string(static_cast<int32_t>(category)));
        return;
    }
    Read(*board, 1, LeaderboardStart::CenteredOnViewer, [callback](const Message<Page>& answer) {
        if (answer.IsError()) {
            callback(std::nullopt, 0);
            return;
        }
        for (const Entry& entry : answer.Data().entries) {
            if (entry.user.id == MyId()) {
                // The total is that of the whole leaderboard, not of this one-entry page, which
                // lets the caller set the user's rank against all ranked users.
                callback(entry, answer.Data().totalCount);
            }
        }
    });
}

// Uses GameBoard and not BoardToRead, since the latter's warning speaks of a read. An unknown id
// is logged and dropped.
void ThriveloOculusLeaderboardsController::SendScore(int32_t gameId, int32_t score) {
    const std::string* board = GameBoard(gameId);
    if (!board) {
        platform::Log::Info("Tried to send score to Oculus leaderboards for nonexistant gameid");
        return;
    }
    Write(*board, static_cast<int64_t>(score));
}

// Expects the user's running total for the category, not the points of the latest game; the scores
// controller adds and caps before it calls.
void ThriveloOculusLeaderboardsController::SendCategoryScore(Category category, int32_t points) {
    const std::string* board = CategoryBoard(category);
    if (!board) {
        platform::Log::Info("Tried to send score to Oculus leaderboards for nonexistant category");
        return;
    }
    Write(*board, static_cast<int64_t>(points));
}

void ThriveloOculusLeaderboardsController::QueryLeaderboardForGame(int32_t gameId) {
    const std::string* board = BoardToRead(gameId);
    if (!board) {
        return;
    }
    // Cleared for each query, so that a new search may ask around the user again after an earlier
    // one has used up its single try.
    m_SearchedAroundUser = false;
    // The answer can arrive after this call has returned, so the callback holds a Ref and tests it
    // instead of using a bare this.
    platform::Ref<Controller> self(this);
    Read(*board, TOP_N_COUNT, LeaderboardStart::Top, [self, gameId](const Message<Page>& answer) {
        if (self) {
            self->ScoreGetEntriesCallback(answer, gameId);
        }
    });
}

// Handles one page and, if need be, asks for another with itself as the receiver. An error ends
// the search and leaves the fields as they were.
void ThriveloOculusLeaderboardsController::ScoreGetEntriesCallback(const Message<Page>& answer,
                                                                   int32_t gameId) {
    if (answer.IsError()) {
        return;
    }
    for (const Entry& entry : answer.Data().entries) {
        if (entry.user.id == MyId()) {
            _FoundLocalUserEntry = true;
            _Score = entry.score;
        }
    }
    platform::Ref<Controller> self(this);
    auto next = [self, gameId](const Message<Page>& page) {
        if (self) {
            self->ScoreGetEntriesCallback(page, gameId);
        }
    };
    // Pages are followed to the end of the list, even when the user is already found. Seven
    // entries at TOP_N_COUNT 5 therefore take two queries.
    if (answer.Data().hasNextPage) {
        PlatformClient::Current().GetNextLeaderboardPage(answer.Data(), next);
        return;
    }
    // The search asks around the user once; a user without an entry ends it there.
    if (!_FoundLocalUserEntry && !m_SearchedAroundUser) {
        if (const std::string* board = GameBoard(gameId)) {
            // Set before the read, so that its answer already sees the flag. Otherwise a user
            // without an entry would be asked for again after each empty answer.
            m_SearchedAroundUser = true;
            Read(*board, 1, LeaderboardStart::CenteredOnViewer, next);
        }
    }
}

void ThriveloOculusLeaderboardsController::CheckForUpdates() {
    float now = static_cast<float>(platform::Time::Now());
    if (now >= _NextCheckTime) {
        _NextCheckTime = now + LEADERBOARD_POLL_FREQ;
    }
}

// Gives null when the template cannot be instantiated, so callers must check the result.
platform::Entity* ThriveloOculusLeaderboardsController::CreateLeaderboardEntryPanel(const Entry& entry) {
    platform::Entity* row = platform::Instantiate(m_LeaderboardEntryPrefab);
    if (!row) {
        platform::Log::Warning("No leaderboard row template '" + m_LeaderboardEntryPrefab + "'");
        return nullptr;
    }
    // A template without the panel component still yields its row, only with its texts left
    // untouched.
    if (auto* panel = row->GetComponent<ThriveloLeaderboardEntryPanel>()) {
        panel->SetupPanel(entry.user.displayName, std::to_string(entry.score), std::to_string(entry.rank));
    }
    return row;
}

}  // namespace tessel
