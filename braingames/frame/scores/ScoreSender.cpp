/*
 * Carries a game's result to the score layer and brings the stored bests back. Waking readies the
 * platform client and the user's id, GetHighScores starts queries that finish in callbacks, and
 * Send records a result and compares it with userHighScore. That comparison uses whatever the
 * field holds at that moment, so a stored best counts only if its answer came in before Send. Both
 * bests are mirrored into the scene's account client when there is one.
 */
#include "braingames/frame/scores/ScoreSender.h"

#include "app/seams/AppSeams.h"
#include "braingames/frame/account/Web.h"
#include "braingames/frame/hub/VarnesseHandler.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/frame/scores/ThriveloOculusLeaderboardsController.h"
#include "braingames/frame/scores/ThriveloScoresController.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace tessel {
namespace {

using Leaderboards = ThriveloOculusLeaderboardsController;
using platform::headsetplatform::PlatformClient;

// The answer's score cut to 32 bits, or 0 when the query failed.
int32_t ScoreOf(const std::optional<Leaderboards::Entry>& entry) {
    return entry ? static_cast<int32_t>(entry->score) : 0;
}

::tessel::Web* SceneWeb() {
    Main* main = Main::Instance();
    return main ? main->Web.Get() : nullptr;
}

// A game object that is being played: not removed or on its way out, shown, in a loaded scene.
bool IsLiveGameObject(platform::Entity* object) {
    return object && !object->IsDestroyPending() && object->ActiveInHierarchy() &&
           object->GetScene().IsLoaded();
}

}  // namespace

void ScoreSender::Awake() {
    auto& platformClient = PlatformClient::Current();
    if (!platformClient.IsInitialized()) {
        platformClient.Initialize(AppIdFromConfig());
    }
    // Zero means the id is not known yet. An id that is already set is kept and no query goes out;
    // a failed query leaves zero, so a later waking asks again.
    if (*MultiplayerPhotonOculusController::MyId == 0) {
        platformClient.GetLoggedInUser(
            [](const platform::headsetplatform::Message<platform::headsetplatform::PlatformUser>& answer) {
                if (!answer.IsError()) {
                    MultiplayerPhotonOculusController::MyId = answer.Data().id;
                }
            });
    }
    ThriveloScoresController::LoadData();
}

void ScoreSender::GetHighScores(int32_t id) {
    // Answers may arrive after this object is gone, so the callbacks hold a reference and test it
    // before writing a field.
    platform::Ref<ScoreSender> self(this);
    Leaderboards::GetUserHighScoreForGame(id, [self](const std::optional<Leaderboards::Entry>& entry) {
        if (!self) {
            return;
        }
        self->userHighScore = ScoreOf(entry);
        if (::tessel::Web* web = SceneWeb()) {
            web->uHighScore = self->userHighScore;
        }
    });
    Leaderboards::GetTopScoreForGame(id, [self](const std::optional<Leaderboards::Entry>& entry) {
        if (!self) {
            return;
        }
        self->globalHighScore = ScoreOf(entry);
        if (::tessel::Web* web = SceneWeb()) {
            web->gHighScore = self->globalHighScore;
        }
    });
    // Only the category total needs this lookup; the two queries above are already under way when
    // it returns early.
    auto category = ThriveloData::CategoryOf(id);
    if (!category) {
        platform::Log::Warning("Game id " + std::to_string(id) +
                               " has no cognitive category; no total is read");
        return;
    }
    ThriveloData::ThriveloCognitiveCategory asked = *category;
    // This callback writes to the shared track table and not to this object, so it needs no check
    // that the sender still exists.
    Leaderboards::GetUserScoreForCategory(asked, [asked](const std::optional<Leaderboards::Entry>& entry,
                                                         uint64_t count) {
        ThriveloScoresController::SetupTrackDictionaryEntryFromOculusLeaderboardEntry(entry, count, asked);
    });
}

void ScoreSender::Send() {
    ThriveloScoresController::SendScore(gameId, score, points);
    // Recording comes first, so a score that is no best is still handed over. A tie is not a new
    // best: with 300 held, 300 stops here and 301 goes on.
    if (userHighScore >= score) {
        return;
    }
    if (::tessel::Web* web = SceneWeb()) {
        web->uHighScore = score;
    }
    userHighScore = score;
    ShowNewBest();
}

void ScoreSender::ShowNewBest() {
    VarnesseHandler* hub = VarnesseHandler::Instance();
    platform::Entity* game = hub ? hub->currentGame.Get() : nullptr;
    if (!IsLiveGameObject(game)) {
        platform::Log::Info("New best score " + std::to_string(score) +
                            ": no game is being played, so no effect is shown");
        return;
    }
    if (!platform::Instantiate(highScoreAdditional, game)) {
        platform::Log::Warning("No new-best effect template '" + highScoreAdditional + "'");
    }
}

}  // namespace tessel
