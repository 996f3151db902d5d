/*
 * Turns typed backend operations into requests and their answers back into records. An operation
 * builds its path and form fields, Make wraps them in a Request, Send runs it on this component,
 * and a completion handler reads the JSON answer and passes it to the caller's callback. The
 * helpers at the top do the reading and report failure as an empty value, so handlers need no
 * error path of their own. Token answers take a longer way, since they change the token store and,
 * for users, the locale before the caller hears of them. Image loading goes around Request and
 * starts its own routine.
 */
#include "training/platform/backend/RestService.h"

#include <cstdio>

#include "platform/json/Json.h"
#include "platform/render/Texture.h"
#include "training/platform/backend/RESTApi.h"
#include "training/platform/backend/ServerRequestsConstants.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocaleSettings.h"
#include "training/platform/scenes/IGameMoment.h"
#include "training/platform/scenes/SceneData.h"
#include "training/platform/seams/TrainingSeams.h"

namespace Mindloft::REST {
namespace {

using C = ServerRequestsConstants;
using RequestPtr = RestService::RequestPtr;

// The answer of a successful exchange as a JSON object; none when it failed or is not an object.
std::optional<platform::json::Json> AnswerObject(const Request& request) {
    if (!request.Response || !request.Response->Success()) {
        return std::nullopt;
    }
    const ServerResponse& response = *request.Response;
    std::optional<platform::json::Json> json;
    // JSON already held by the response is preferred; the raw content is parsed only when there is
    // none.
    if (response.json) {
        json = *response.json;
    } else if (response.HasData()) {
        json = platform::json::Parse(*response.content);
    }
    // The record readers expect an object, so valid JSON of another kind, such as a top-level
    // array, is treated like an unreadable answer.
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    return json;
}

// Works for a type with a static FromJson that takes a JSON object. The result is empty for a
// failed exchange and for an answer that is not an object, and the request itself is left
// unchanged.
template <class Record>
std::optional<Record> ReadRecord(const Request& request) {
    std::optional<platform::json::Json> json = AnswerObject(request);
    if (!json) {
        return std::nullopt;
    }
    return Record::FromJson(*json);
}

// A token answer; none when it cannot be read or carries no access token.
std::optional<Data::Token> ReadToken(const Request& request) {
    std::optional<Data::Token> token = ReadRecord<Data::Token>(request);
    if (!token || token->access_token.empty()) {
        return std::nullopt;
    }
    return token;
}

// The token of a successful answer. An answer that cannot be read as one marks the request failed, so
// that nothing is stored and callers see a failure.
std::optional<Data::Token> AcceptToken(Request& request) {
    // An exchange that already failed is passed on as it is; only an apparent success with an
    // unusable token needs its flag changed below.
    if (!request.Response || !request.Response->Success()) {
        return std::nullopt;
    }
    std::optional<Data::Token> token = ReadToken(request);
    if (!token) {
        // The change is made in the shared request, so the callback that later receives this
        // request sees Success as false as well.
        request.Response->SetSuccess(false);
    }
    return token;
}

template <class Callback, class... Args>
void CallBack(const Callback& callback, Args&&... args) {
    // An empty std::function throws when called, so this check is what lets callers pass no
    // callback. Arguments are evaluated before it, which means an answer is read even when nobody
    // listens.
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}

// Hands the callback the answer read as an envelope's `data`.
template <class Envelope, class Callback>
Request::OnDone WithData(Callback callback) {
    // The callback is moved into the handler because the exchange finishes after the operation has
    // returned. It is called on failure too, and gets an empty value both when the envelope cannot
    // be read and when the envelope has no data.
    return [callback = std::move(callback)](const RequestPtr& request) {
        std::optional<Envelope> answer = ReadRecord<Envelope>(*request);
        CallBack(callback, request, answer ? answer->data : std::nullopt);
    };
}

// Hands the callback the answer read as a record without envelope.
template <class Record, class Callback>
Request::OnDone WithRecord(Callback callback) {
    // Unlike WithData, the JSON object is itself the record, so there is no separate case for
    // missing data.
    return [callback = std::move(callback)](const RequestPtr& request) {
        CallBack(callback, request, ReadRecord<Record>(*request));
    };
}

std::string Decimal(int64_t value) {
    return std::to_string(value);
}

std::string BirthdayText(const platform::DateTime& birthday) {
    char text[16];
    // Zero padding keeps the width fixed: 7 March 1990 becomes "1990-03-07", ten characters that
    // fit the buffer with their terminator.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", birthday.Year(), birthday.Month(), birthday.Day());
    return text;
}

// The 1-based level the backend counts from; a game without a stored level (below 0) starts at 1.
int32_t BackendStartLevel(int32_t zeroBasedLevel) {
    // For example, 0 becomes 1 and 4 becomes 5, while -1 becomes 1, the same as a stored level of
    // 0.
    return zeroBasedLevel < 0 ? 1 : zeroBasedLevel + 1;
}

void WriteLanguageIds(const std::vector<Data::Language>& languages) {
    for (const Data::Language& language : languages) {
        // A language without a matching locale is skipped, and a locale the backend did not list
        // keeps the ServerId it had. UpdateUser and Register send this id later.
        if (Localization::LocaleConfig* locale = Localization::LocaleSettings::GetLocale(language)) {
            locale->ServerId = language.id;
        }
    }
}

}  // namespace

RequestPtr RestService::Make(const std::string& path, RestRequestType type, RequestGrantType grant,
                             std::optional<RequestFields> body) {
    Request::Builder builder(path);
    builder.WithType(type).WithGrantType(grant);
    // An absent body differs from an empty one: WithBody is called only when the caller supplied
    // fields, which are moved and not copied.
    if (body) {
        builder.WithBody(std::move(*body));
    }
    return builder.Build();
}

void RestService::Send(const RequestPtr& request, Request::OnDone onDone) {
    // Running on this component ties the exchange to its lifetime, which is why handlers passed
    // here may capture `this`.
    request->Execute(this, std::move(onDone));
}

std::string RestService::MomentTime(const platform::DateTime& time) {
    char text[32];
    // The fields are padded and the hour is not reduced to 12, so five past nine in the evening
    // ends in "21:05:00".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

std::string RestService::SessionPath(const Data::Session& session) {
    // The path needs both the game and the session id. The game id comes from the session's own
    // sessionable; a session without one puts 0 in its place.
    int32_t gameId = session.sessionable ? session.sessionable->id : 0;
    return C::Format(C::PUT_GAME_SESSION_FORMAT, gameId, session.id);
}

// Operations the offline service overrides.

void RestService::GetLanguages(OnLanguagesReturned callback) {
    Send(Make(C::GET_LANGUAGES, RestRequestType::GET, RequestGrantType::Client),
         [callback](const RequestPtr& request) {
             std::optional<Data::LanguagesData> answer = ReadRecord<Data::LanguagesData>(*request);
             std::optional<std::vector<Data::Language>> languages = answer ? answer->data : std::nullopt;
             // The ids are written before the callback runs, so the caller can already use the
             // locales' ServerId there. A failed or empty answer leaves the locales untouched.
             if (languages) {
                 WriteLanguageIds(*languages);
             }
             CallBack(callback, request, languages);
         });
}

void RestService::UpdateUser(const Localization::LocaleConfig& localeConfig, OnUserReturned callback) {
    RequestFields body{{"language_id", Decimal(localeConfig.ServerId)}};
    Send(Make(C::PUT_USER, RestRequestType::PUT, RequestGrantType::User, std::move(body)),
         WithData<Data::UserData>(std::move(callback)));
}

void RestService::GetTutorial(int32_t gameId, OnTutorialReturned callback) {
    // This answer has no envelope, hence WithRecord. Reading it with WithData would look for a
    // `data` member instead of the tutorial itself.
    Send(Make(C::Format(C::GET_GAME_TUTORIAL_FORMAT, gameId), RestRequestType::GET, RequestGrantType::User),
         WithRecord<Data::Tutorial>(std::move(callback)));
}

void RestService::SetTutorialCompleted(int32_t gameId, OnTutorialReturned callback) {
    Send(Make(C::Format(C::POST_GAME_TUTORIAL_FORMAT, gameId), RestRequestType::POST, RequestGrantType::User),
         WithRecord<Data::Tutorial>(std::move(callback)));
}

void RestService::GetGamesList(OnGamesReturned callback) {
    Send(Make(C::GET_GAMES, RestRequestType::GET, RequestGrantType::User),
         [callback](const RequestPtr& request) {
             auto answer = ReadRecord<Data::GamesData>(*request);
             // Wrapping the list in an optional keeps two cases apart: an empty list means the
             // backend answered with no games, no value means the answer failed or could not be
             // read.
             CallBack(callback, request, answer ? std::optional(answer->Games()) : std::nullopt);
         });
}

void RestService::GetGameDetail(int32_t gameId, OnGameReturned callback) {
    Send(Make(C::Format(C::GET_GAME_DETAIL_FORMAT, gameId), RestRequestType::GET, RequestGrantType::User),
         [callback](const RequestPtr& request) {
             auto answer = ReadRecord<Data::GameData>(*request);
             // A failed or unreadable answer reaches the callback as a null pointer, so the caller
             // must test it before use.
             CallBack(callback, request, answer ? answer->Game() : std::shared_ptr<Data::Game>());
         });
}

RequestFields RestService::CreateSessionFields(int32_t startLevel, int32_t wodId) {
    // The converted level goes into both level fields. With startLevel 2 and wodId 7, start_level
    // and end_level are "3" and wod_id is "7"; with wodId 0 the last field is left out.
    std::string level = Decimal(BackendStartLevel(startLevel));
    RequestFields body{{"version", SESSION_VERSION},
                       {"start_level", level},
                       {"end_level", level},
                       {"status_id", Decimal(static_cast<int32_t>(Data::GameStatusType::Playing))}};
    if (wodId > 0) {
        body.emplace_back("wod_id", Decimal(wodId));
    }
    return body;
}

void RestService::CreateGameSession(int32_t gameId, int32_t startLevel, int32_t wodId,
                                    OnSessionReturned callback) {
    Send(Make(C::Format(C::POST_GAME_SESSION_FORMAT, gameId), RestRequestType::POST, RequestGrantType::User,
              CreateSessionFields(startLevel, wodId)),
         WithData<Data::SessionData>(std::move(callback)));
}

RequestFields RestService::CloseSessionFields(const Data::Game& game, const Data::Session& session,
                                              const tessel::SceneDataFromGame* endData) {
    // The presence of endData alone decides the status: a null pointer closes the session as
    // abandoned, anything else as finished.
    Data::GameStatusType status = endData ? Data::GameStatusType::Finished : Data::GameStatusType::Abandoned;
    RequestFields body{{"score", Decimal(session.score)},
                       {"status_id", Decimal(static_cast<int32_t>(status))}};
    // Whether the game is played in a workout decides, not the workout's id (which may be 0).
    if (game.Wod) {
        body.emplace_back("wod_id", Decimal(game.Wod->id));
    }
    // An abandoned session ends here, with the score, the status and possibly the workout id, but
    // no levels or moments.
    if (!endData) {
        return body;
    }
    // CurrentLevel is sent as it is, without the conversion that CreateSessionFields applies to
    // its start level.
    std::string level = Decimal(endData->CurrentLevel());
    body.emplace_back("level", level);
    body.emplace_back("end_level", level);
    if (const auto& moments = endData->GetMoments()) {
        // The position in the list becomes the index in the field names, which ties the fields of
        // one moment together. A first moment with one data pair gives "moments[0][key]",
        // "moments[0][happened_at]", "moments[0][values][0][key]" and
        // "moments[0][values][0][value]". The pair index starts at 0 again for the next moment.
        for (size_t i = 0; i < moments->size(); ++i) {
            const tessel::IGameMoment& moment = *(*moments)[i];
            std::string index = Decimal(static_cast<int64_t>(i));
            body.emplace_back(C::FormatText(MOMENT_KEY_FORMAT, index), Decimal(moment.GetActionId()));
            body.emplace_back(C::FormatText(MOMENT_VALUE_FORMAT, index), MomentTime(moment.GetTimestamp()));
            tessel::IGameMoment::Data values = moment.GetData();
            for (size_t j = 0; j < values.size(); ++j) {
                std::string entry = Decimal(static_cast<int64_t>(j));
                body.emplace_back(C::FormatText(MOMENT_VALUES_KEY_FORMAT, index, entry), values[j].first);
                body.emplace_back(C::FormatText(MOMENT_VALUES_VALUE_FORMAT, index, entry), values[j].second);
            }
        }
    }
    return body;
}

void RestService::AbandonGameSession(const Data::Game& game, const Data::Session& session,
                                     OnSessionReturned callback) {
    Send(Make(SessionPath(session), RestRequestType::PUT, RequestGrantType::User,
              CloseSessionFields(game, session, nullptr)),
         WithData<Data::SessionData>(std::move(callback)));
}

void RestService::EndGameSession(const Data::Game& game, const Data::Session& session,
                                 const tessel::SceneDataFromGame& data, OnSessionReturned callback) {
    Send(Make(SessionPath(session), RestRequestType::PUT, RequestGrantType::User,
              CloseSessionFields(game, session, &data)),
         WithData<Data::SessionData>(std::move(callback)));
}

platform::crypto::Guid RestService::LoadImage(const std::string& url, OnImageReturned callback) {
    // Created before the routine starts, so that the returned value and the one set on the
    // response are the same. A caller with several loads in flight can match each answer to its
    // call.
    platform::crypto::Guid identifier = platform::crypto::SecureRandom::NewGuid();
    StartRoutine(RESTApi::LoadImage(
        url, [identifier, callback](ServerResponse response, std::shared_ptr<platform::Texture> texture) {
            response.SetIdentifier(identifier);
            // After a failed load the callback gets a null texture, whatever the loader handed
            // over.
            if (!response.Success()) {
                texture = nullptr;
            }
            CallBack(callback, response, texture);
        }));
    return identifier;
}

// Operations that always address the backend.

void RestService::GetGenders(OnGendersReturned callback) {
    // Authorized by the client token, so GetClientAccessToken has to have stored one first; no
    // user login is needed. The education and profession lists work the same way.
    Send(Make(C::GET_GENDERS, RestRequestType::GET, RequestGrantType::Client),
         WithData<Data::GendersData>(std::move(callback)));
}

void RestService::GetEducationLevels(OnEducationsReturned callback) {
    Send(Make(C::GET_EDUCATION, RestRequestType::GET, RequestGrantType::Client),
         WithData<Data::EducationData>(std::move(callback)));
}

void RestService::GetProfessions(OnProfessionsReturned callback) {
    Send(Make(C::GET_PROFESSIONS, RestRequestType::GET, RequestGrantType::Client),
         WithData<Data::ProfessionsData>(std::move(callback)));
}

void RestService::GetGameCategories(OnGameCategoriesReturned callback) {
    Send(Make(C::GET_CATEGORIES, RestRequestType::GET, RequestGrantType::User),
         [callback](const RequestPtr& request) {
             auto answer = ReadRecord<Data::GameCategoriesData>(*request);
             // The indices are derived from the same answer as the categories. Both are empty when
             // it cannot be read, but an answer that is readable and lacks its data still yields a
             // value for the indices.
             std::optional<std::vector<Data::GameCategoryIndex>> indices;
             if (answer) {
                 indices = answer->Indices();
             }
             CallBack(callback, request, answer ? answer->data : std::nullopt, indices);
         });
}

void RestService::Register(const std::string& firstName, const std::string& lastName,
                           const std::string& email, const std::string& password,
                           const platform::DateTime& birthday, int32_t genderId, int32_t educationId,
                           int32_t professionId, bool subscribeNewsletter, OnUserReturned callback) {
    // The email doubles as the username, and the single password argument fills the confirmation
    // field too, so comparing two typed passwords is up to the caller.
    RequestFields body{{"first_name", firstName},
                       {"last_name", lastName},
                       {"email", email},
                       {"username", email},
                       {"dob", BirthdayText(birthday)},
                       {"password", password},
                       {"password_confirmation", password},
                       {"gender_id", Decimal(genderId)},
                       {"education_id", Decimal(educationId)},
                       {"profession_id", Decimal(professionId)}};
    int32_t languageId = Localization::LocaleManager::Current().ServerId;
    // The value -1 stands for a locale without a backend id; the field is then left out instead of
    // sending an id that matches no language.
    if (languageId != -1) {
        body.emplace_back("language_id", Decimal(languageId));
    }
    if (subscribeNewsletter) {
        // The field is sent only for a subscriber; without a subscription it is absent, not "0".
        body.emplace_back("allow_newsletter", "1");
    }
    // Uses the client token, since a person who is only now registering has no access token yet.
    // The answer is the new user; no token is stored here, so a Login has to follow before user
    // operations can be authorized.
    Send(Make(C::POST_USERS, RestRequestType::POST, RequestGrantType::Client, std::move(body)),
         WithData<Data::UserData>(std::move(callback)));
}

void RestService::Login(const std::string& username, const std::string& password, OnTokenReturned callback) {
    // Differs from RefreshToken only in the fields that prove who the user is; both continue in
    // RequestUserToken and share its handling of the answer.
    RequestUserToken({{"grant_type", "password"},
                      {"client_id", "1"},
                      {"client_secret", C::CLIENT_SECRET_1()},
                      {"username", username},
                      {"password", password},
                      {"scope", "*"}},
                     std::move(callback));
}

void RestService::RefreshToken(const std::string& refreshToken, OnTokenReturned callback) {
    RequestUserToken({{"grant_type", "refresh_token"},
                      {"client_id", "1"},
                      {"client_secret", C::CLIENT_SECRET_1()},
                      {"refresh_token", refreshToken},
                      {"scope", "*"}},
                     std::move(callback));
}

void RestService::RequestUserToken(RequestFields body, OnTokenReturned callback) {
    // The callback is captured by value because the answer arrives after this method has returned.
    // Capturing `this` relies on the rule that a destroyed component gets no completion call.
    Send(Make(C::OAUTH_TOKEN, RestRequestType::POST, RequestGrantType::User, std::move(body)),
         [this, callback](const RequestPtr& request) { OnUserTokenAnswer(request, callback); });
}

void RestService::OnUserTokenAnswer(const RequestPtr& request, const OnTokenReturned& callback) {
    std::optional<Data::Token> token = AcceptToken(*request);
    // Nothing has been stored at this point, so a failed login or refresh leaves the previous
    // tokens and the locale as they were.
    if (!token) {
        CallBack(callback, request, std::nullopt);
        return;
    }
    tessel::ITokenStore& tokens = tessel::TrainingSeams::Tokens();
    // Both tokens must be stored before GetUser, whose request is authorized with the user's
    // access token; in the other order it would go out with the previous token or none.
    tokens.SetToken(tessel::ITokenStore::kAccessToken, token->access_token);
    tokens.SetToken(tessel::ITokenStore::kRefreshToken, token->refresh_token);
    // The outer request and the token are captured by value, since the references held here end
    // before the user's answer arrives.
    GetUser([request, token, callback](const RequestPtr& userRequest, Maybe<Data::User> user) {
        if (userRequest->Response && userRequest->Response->Success()) {
            // Points into the user record, which outlives the SetLocale call. It is null when the
            // answer has no user or the user has no language. After a failed exchange SetLocale is
            // not called at all.
            const Data::Language* language = user && user->language ? &*user->language : nullptr;
            Localization::LocaleManager::SetLocale(language);
        }
        // Reports the token request, not the user request, so a failure to read the user does not
        // look like a failed login.
        CallBack(callback, request, token);
    });
}

void RestService::GetClientAccessToken(OnTokenReturned callback) {
    RequestFields body{{"grant_type", "client_credentials"},
                       {"client_id", "2"},
                       {"client_secret", C::CLIENT_SECRET_2()},
                       {"scope", "*"}};
    Send(Make(C::OAUTH_TOKEN, RestRequestType::POST, RequestGrantType::User, std::move(body)),
         [callback](const RequestPtr& request) {
             std::optional<Data::Token> token = AcceptToken(*request);
             if (!token) {
                 CallBack(callback, request, std::nullopt);
                 return;
             }
             // Goes under its own key, so the user's tokens stay as they are. Unlike the user's
             // path, this one reads no user and changes no locale, and the callback follows
             // directly.
             tessel::TrainingSeams::Tokens().SetToken(tessel::ITokenStore::kClientToken, token->access_token);
             CallBack(callback, request, token);
         });
}

void RestService::GetUser(OnUserReturned callback) {
    Send(Make(C::GET_USER, RestRequestType::GET, RequestGrantType::User),
         WithData<Data::UserData>(std::move(callback)));
}

void RestService::GetMoodLog(OnMoodsReturned callback) {
    Send(Make(C::GET_MOODS, RestRequestType::GET, RequestGrantType::User),
         WithData<Data::MoodsData>(std::move(callback)));
}

void RestService::LogMood(int32_t sleepLevel, int32_t moodLevel, OnMoodReturned callback) {
    // Shifts both zero-based choices to the backend's values: sleepLevel 0 is sent as 5 hours and
    // 3 as 8, while moodLevel 0 is sent as type 1 and 2 as type 3.
    RequestFields body{{"slept_hour", Decimal(sleepLevel + 5)}, {"type_id", Decimal(moodLevel + 1)}};
    Send(Make(C::POST_MOOD, RestRequestType::POST, RequestGrantType::User, std::move(body)),
         [callback](const RequestPtr& request) { CallBack(callback, request); });
}

void RestService::GetWods(OnWorkoutsReturned callback) {
    Send(Make(C::GET_WODS, RestRequestType::GET, RequestGrantType::User),
         [callback](const RequestPtr& request) {
             auto answer = ReadRecord<Data::WodsData>(*request);
             // As with the games, an empty list is a real answer and no value means failure.
             CallBack(callback, request, answer ? std::optional(answer->Wods()) : std::nullopt);
         });
}

namespace {

std::shared_ptr<Data::Wod> ReadWod(const Request& request) {
    auto answer = ReadRecord<Data::WodData>(request);
    // The workout is moved out of the local answer into shared ownership. The result is null for a
    // failed exchange, an unreadable answer and an envelope without data alike, so a caller needs
    // the response to tell them apart.
    return answer && answer->data ? std::make_shared<Data::Wod>(std::move(*answer->data)) : nullptr;
}

}  // namespace

void RestService::GetWod(int32_t workoutId, OnWorkoutReturned callback) {
    Send(Make(C::Format(C::GET_WOD_DETAIL_FORMAT, workoutId), RestRequestType::GET, RequestGrantType::User),
         [callback](const RequestPtr& request) { CallBack(callback, request, ReadWod(*request)); });
}

void RestService::GetDailyWod(OnWorkoutReturned callback) {
    Send(Make(C::GET_WOD_DAILY, RestRequestType::GET, RequestGrantType::User),
         [callback](const RequestPtr& request) { CallBack(callback, request, ReadWod(*request)); });
}

RequestPtr RestService::GetLogMomentsRequest(const Data::Session& session,
                                             const tessel::IGameMoment& gameMoment) {
    // Carries the same information as a moment in CloseSessionFields, but the names have no
    // "moments[i]" prefix because the request holds a single moment.
    RequestFields body{{"key", Decimal(gameMoment.GetActionId())},
                       {"happened_at", MomentTime(gameMoment.GetTimestamp())}};
    tessel::IGameMoment::Data values = gameMoment.GetData();
    for (size_t j = 0; j < values.size(); ++j) {
        std::string entry = Decimal(static_cast<int64_t>(j));
        // The first pair gives "values[0][key]" and "values[0][value]"; a moment without data
        // sends just the two fields above.
        body.emplace_back(C::FormatText(LOG_MOMENT_VALUES_KEY_FORMAT, entry), values[j].first);
        body.emplace_back(C::FormatText(LOG_MOMENT_VALUES_VALUE_FORMAT, entry), values[j].second);
    }
    // Only the session id goes into the path. The request is returned without a callback, and
    // whoever executes it supplies one, as RequestBatch does for the requests added to it.
    return Make(C::Format(C::POST_GAME_MOMENT_FORMAT, session.id), RestRequestType::POST,
                RequestGrantType::User, std::move(body));
}

}  // namespace Mindloft::REST
