#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/crypto/SecureRandom.h"
#include "training/platform/backend/Envelopes.h"
#include "training/platform/backend/Request.h"

namespace platform {
class Texture;
}

namespace Mindloft::Localization {
struct LocaleConfig;
}

namespace tessel {
class IGameMoment;
class SceneDataFromGame;
}  // namespace tessel

namespace Mindloft::REST {

// The training backend's client: one operation per backend call. Each builds a new Request, executes it
// on this component and hands the finished request and the answer's record to its callback (which may
// be empty). A failed exchange gives no record; so does an answer that cannot be read, with the
// response's Success left true (the token operations set it false and store nothing). Callers decide
// from `request->Response` what to do. A request still in flight when this component is destroyed never
// calls back.
//
// The offline service overrides exactly the virtual operations; every other operation always addresses
// the backend.
class RestService : public platform::Behaviour {
public:
    static constexpr const char* MOMENT_KEY_FORMAT = "moments[{0}][key]";
    static constexpr const char* MOMENT_VALUE_FORMAT = "moments[{0}][happened_at]";
    static constexpr const char* MOMENT_VALUES_KEY_FORMAT = "moments[{0}][values][{1}][key]";
    static constexpr const char* MOMENT_VALUES_VALUE_FORMAT = "moments[{0}][values][{1}][value]";
    // The data pairs of a single moment's request.
    static constexpr const char* LOG_MOMENT_VALUES_KEY_FORMAT = "values[{0}][key]";
    static constexpr const char* LOG_MOMENT_VALUES_VALUE_FORMAT = "values[{0}][value]";
    static constexpr const char* SESSION_VERSION = "1.0.0b";

    using RequestPtr = std::shared_ptr<Request>;
    template <class T>
    using Maybe = const std::optional<T>&;
    template <class T>
    using MaybeList = const std::optional<std::vector<T>>&;

    using OnLanguagesReturned = std::function<void(const RequestPtr&, MaybeList<Data::Language>)>;
    using OnGendersReturned = std::function<void(const RequestPtr&, MaybeList<Data::Gender>)>;
    using OnEducationsReturned = std::function<void(const RequestPtr&, MaybeList<Data::Education>)>;
    using OnProfessionsReturned = std::function<void(const RequestPtr&, MaybeList<Data::Profession>)>;
    using OnGameCategoriesReturned = std::function<void(const RequestPtr&, MaybeList<Data::GameCategory>,
                                                        MaybeList<Data::GameCategoryIndex>)>;
    using OnTokenReturned = std::function<void(const RequestPtr&, Maybe<Data::Token>)>;
    using OnUserReturned = std::function<void(const RequestPtr&, Maybe<Data::User>)>;
    using OnMoodsReturned = std::function<void(const RequestPtr&, MaybeList<Data::Mood>)>;
    using OnMoodReturned = std::function<void(const RequestPtr&)>;
    using OnWorkoutsReturned = std::function<void(const RequestPtr&, MaybeList<Data::Wod>)>;
    using OnWorkoutReturned = std::function<void(const RequestPtr&, const std::shared_ptr<Data::Wod>&)>;
    using OnTutorialReturned = std::function<void(const RequestPtr&, Maybe<Data::Tutorial>)>;
    using OnGamesReturned = std::function<void(const RequestPtr&, MaybeList<Data::Game>)>;
    using OnGameReturned = std::function<void(const RequestPtr&, const std::shared_ptr<Data::Game>&)>;
    using OnSessionReturned = std::function<void(const RequestPtr&, Maybe<Data::Session>)>;
    using OnLevelReturned = std::function<void(const RequestPtr&, Maybe<Data::GameLevel>)>;
    using OnMomentReturned = std::function<void(const RequestPtr&, Maybe<Data::Moment>)>;
    using OnImageReturned =
        std::function<void(const ServerResponse&, const std::shared_ptr<platform::Texture>&)>;

    ~RestService() override = default;

    // The operations the offline service answers itself, in this order.

    // Also writes each listed language's id into the matching locale's ServerId.
    virtual void GetLanguages(OnLanguagesReturned callback);
    virtual void UpdateUser(const Localization::LocaleConfig& localeConfig, OnUserReturned callback);
    // The answer is the tutorial record itself; 404 means the user has not finished the tutorial.
    virtual void GetTutorial(int32_t gameId, OnTutorialReturned callback);
    virtual void SetTutorialCompleted(int32_t gameId, OnTutorialReturned callback);
    virtual void GetGamesList(OnGamesReturned callback);
    virtual void GetGameDetail(int32_t gameId, OnGameReturned callback);
    // startLevel counts from 0 (below 0 for a game without a stored level, sent as the first level);
    // wodId is sent only above 0.
    virtual void CreateGameSession(int32_t gameId, int32_t startLevel, int32_t wodId,
                                   OnSessionReturned callback);
    virtual void AbandonGameSession(const Data::Game& game, const Data::Session& session,
                                    OnSessionReturned callback);
    virtual void EndGameSession(const Data::Game& game, const Data::Session& session,
                                const tessel::SceneDataFromGame& data, OnSessionReturned callback);
    // Starts loading an absolute URL and returns the identifier that the answer's response will carry.
    virtual platform::crypto::Guid LoadImage(const std::string& url, OnImageReturned callback);

    // Operations that always address the backend.

    void GetGenders(OnGendersReturned callback);
    void GetEducationLevels(OnEducationsReturned callback);
    void GetProfessions(OnProfessionsReturned callback);
    void GetGameCategories(OnGameCategoriesReturned callback);
    void Register(const std::string& firstName, const std::string& lastName, const std::string& email,
                  const std::string& password, const platform::DateTime& birthday, int32_t genderId,
                  int32_t educationId, int32_t professionId, bool subscribeNewsletter,
                  OnUserReturned callback);
    // Stores the user's tokens, reads the user and switches to the user's language, then calls back
    // with the token whatever reading the user gave.
    void Login(const std::string& username, const std::string& password, OnTokenReturned callback);
    // Stores the application's client token.
    void GetClientAccessToken(OnTokenReturned callback);
    // As Login, with a refresh token.
    void RefreshToken(const std::string& refreshToken, OnTokenReturned callback);
    void GetUser(OnUserReturned callback);
    void GetMoodLog(OnMoodsReturned callback);
    // sleepLevel and moodLevel count from 0; the answer is not read.
    void LogMood(int32_t sleepLevel, int32_t moodLevel, OnMoodReturned callback);
    void GetWods(OnWorkoutsReturned callback);
    void GetWod(int32_t workoutId, OnWorkoutReturned callback);
    void GetDailyWod(OnWorkoutReturned callback);

    // The request that logs one moment of a session, built and not sent.
    static RequestPtr GetLogMomentsRequest(const Data::Session& session,
                                           const tessel::IGameMoment& gameMoment);

    // A moment's time as the backend reads it: "yyyy-MM-dd HH:mm:ss" on a 24-hour clock.
    static std::string MomentTime(const platform::DateTime& time);
    // The session fields of CreateGameSession, in the order sent.
    static RequestFields CreateSessionFields(int32_t startLevel, int32_t wodId);
    // The session fields of AbandonGameSession and EndGameSession, in the order sent.
    static RequestFields CloseSessionFields(const Data::Game& game, const Data::Session& session,
                                            const tessel::SceneDataFromGame* endData);

private:
    // A new request; without a body a POST sends an empty one.
    static RequestPtr Make(const std::string& path, RestRequestType type, RequestGrantType grant,
                           std::optional<RequestFields> body = std::nullopt);
    void Send(const RequestPtr& request, Request::OnDone onDone);
    void RequestUserToken(RequestFields body, OnTokenReturned callback);
    void OnUserTokenAnswer(const RequestPtr& request, const OnTokenReturned& callback);
    static std::string SessionPath(const Data::Session& session);
};

}  // namespace Mindloft::REST
