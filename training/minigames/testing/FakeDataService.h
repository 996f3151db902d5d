/*
 * Stands in for the training backend in tests: a call is noted as one line of text, takes the next
 * scripted reply for its operation and turns that into a finished request plus a record. A record
 * is handed out only when the status is below 300 and the reply allows one. The finished answer
 * then runs at a moment set by the timing mode. Reply and record are fixed when the request is
 * made, so changing the script or the details record afterwards does not touch answers still
 * waiting.
 */
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/routines/Routine.h"
#include "training/platform/backend/Game.h"
#include "training/platform/backend/Request.h"
#include "training/platform/backend/RestService.h"
#include "training/platform/backend/Session.h"
#include "training/platform/scenes/SceneData.h"

namespace Mindloft::MiniGames::testing {

// A training data service whose answers are scripted per operation. It notes every request it gets
// and answers either on a later frame (as the backend does) or like the offline service: tutorial
// requests inside the call, the others at the end of the frame.
class FakeDataService : public REST::RestService {
public:
    enum class Timing { LaterFrame, LikeOffline };

    // Status 200 with `withRecord` false gives a successful request and an empty record; status
    // 500 gives an empty record whatever `withRecord` says.
    struct Reply {
        int32_t status = 200;
        std::string content;
        // A successful answer without a record (an unreadable body) when false.
        bool withRecord = true;
    };

    Timing timing = Timing::LaterFrame;
    // The details record handed out (a copy per answer).
    REST::Data::Game game;
    // Replies in the order they are used, per operation name; an operation without one succeeds.
    std::map<std::string, std::deque<Reply>> replies;
    std::vector<std::string> requests;
    static constexpr int32_t kSessionId = 7;

    void GetGameDetail(int32_t gameId, OnGameReturned callback) override {
        requests.push_back("GetGameDetail " + std::to_string(gameId));
        Reply reply = Next("GetGameDetail");
        std::shared_ptr<REST::Data::Game> record;
        if (reply.status < 300 && reply.withRecord) {
            // The requested id is written to a copy, so `game` keeps the id the test gave it and
            // one service can answer for several ids.
            record = std::make_shared<REST::Data::Game>(game);
            record->id = gameId;
        }
        Answer(false, [callback, reply, record] { callback(Made(reply), record); });
    }

    void GetTutorial(int32_t gameId, OnTutorialReturned callback) override {
        requests.push_back("GetTutorial " + std::to_string(gameId));
        AnswerTutorial(Next("GetTutorial"), std::move(callback));
    }

    void SetTutorialCompleted(int32_t gameId, OnTutorialReturned callback) override {
        requests.push_back("SetTutorialCompleted " + std::to_string(gameId));
        AnswerTutorial(Next("SetTutorialCompleted"), std::move(callback));
    }

    void CreateGameSession(int32_t gameId, int32_t startLevel, int32_t wodId,
                           OnSessionReturned callback) override {
        requests.push_back("CreateGameSession " + std::to_string(gameId) + " " + std::to_string(startLevel) +
                           " " + std::to_string(wodId));
        // Built from the arguments, so the answer echoes them. AnswerSession copies it before this
        // local goes out of scope, and a delayed answer therefore never refers to it.
        REST::Data::Session session;
        session.id = kSessionId;
        session.start_level = startLevel;
        session.sessionable = REST::Data::Sessionable{gameId};
        AnswerSession(Next("CreateGameSession"), session, std::move(callback));
    }

    void AbandonGameSession(const REST::Data::Game& forGame, const REST::Data::Session& session,
                            OnSessionReturned callback) override {
        requests.push_back("AbandonGameSession " + std::to_string(forGame.id) + " " +
                           std::to_string(session.id) + " score " + std::to_string(session.score));
        AnswerSession(Next("AbandonGameSession"), session, std::move(callback));
    }

    void EndGameSession(const REST::Data::Game& forGame, const REST::Data::Session& session,
                        const tessel::SceneDataFromGame& data, OnSessionReturned callback) override {
        // Missing moments are noted as 0, the same as an empty list, so the journal line alone
        // does not tell the two apart.
        const auto& moments = data.GetMoments();
        requests.push_back("EndGameSession " + std::to_string(forGame.id) + " " + std::to_string(session.id) +
                           " score " + std::to_string(session.score) + " level " +
                           std::to_string(data.CurrentLevel()) + " moments " +
                           std::to_string(moments ? moments->size() : 0));
        AnswerSession(Next("EndGameSession"), session, std::move(callback));
    }

private:
    // Takes the front reply off the operation's queue, so each is used once. With statuses 500 and
    // 200 queued for GetTutorial, the first call fails, the second succeeds, and a third finds the
    // queue empty and gets the default 200.
    Reply Next(const std::string& operation) {
        auto found = replies.find(operation);
        if (found == replies.end() || found->second.empty()) {
            return Reply{};
        }
        Reply reply = found->second.front();
        found->second.pop_front();
        return reply;
    }

    // Builds a request that already carries its response. Below 300 the code equals the HTTP
    // status; from 300 up the code is 0 and only `httpStatus` keeps the number, so 404 gives code
    // 0 and HTTP status 404.
    static std::shared_ptr<REST::Request> Made(const Reply& reply) {
        std::shared_ptr<REST::Request> request = REST::Request::Builder("/fake").Build();
        REST::ServerResponse response;
        response.code = reply.status < 300 ? reply.status : 0;
        response.httpStatus = reply.status;
        response.content = reply.content;
        request->Response = response;
        return request;
    }

    // Serves both reading and completing a tutorial: the record is the same for every game id, and
    // an empty optional marks a failed or unreadable answer.
    void AnswerTutorial(const Reply& reply, OnTutorialReturned callback) {
        std::optional<REST::Data::Tutorial> tutorial;
        if (reply.status < 300 && reply.withRecord) {
            tutorial = REST::Data::Tutorial{1};
        }
        Answer(true, [callback, reply, tutorial] { callback(Made(reply), tutorial); });
    }

    void AnswerSession(const Reply& reply, const REST::Data::Session& session, OnSessionReturned callback) {
        std::optional<REST::Data::Session> record;
        if (reply.status < 300 && reply.withRecord) {
            record = session;
        }
        Answer(false, [callback, reply, record] { callback(Made(reply), record); });
    }

    // In LikeOffline mode a tutorial callback has already run when the service method returns, so
    // state the caller sets after the call comes too late for it.
    void Answer(bool isTutorial, std::function<void()> answer) {
        if (timing == Timing::LikeOffline && isTutorial) {
            answer();
            return;
        }
        StartRoutine(timing == Timing::LikeOffline ? AtEndOfFrame(std::move(answer))
                                                   : OnLaterFrame(std::move(answer)));
    }

    // The function is taken by value so that it lives in the coroutine's frame; a reference to the
    // caller's object would dangle once the routine is suspended. The same holds for OnLaterFrame.
    static platform::Routine AtEndOfFrame(std::function<void()> answer) {
        co_await platform::EndOfFrame();
        answer();
    }

    static platform::Routine OnLaterFrame(std::function<void()> answer) {
        co_await platform::NextFrame();
        co_await platform::NextFrame();
        answer();
    }
};

}  // namespace Mindloft::MiniGames::testing
