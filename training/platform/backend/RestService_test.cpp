/*
 * Checks a REST client against HTTP servers run by the test itself, looking both at what goes over
 * the wire and at what the callbacks receive. A typical test starts a call through
 * BackendClient::Await, whose callback must end with `done`, and then compares the recorded
 * requests, the values the callback got and the stored tokens. Most tests talk to a
 * TrainingBackend that remembers users, sessions and moods between calls, while the reading tests
 * use a plain server with canned answers to pin how broken or empty answers are understood. Tokens
 * and the current locale carry over from one call to the next, so a client token and then a login
 * usually come first, and the large table depends on its row order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Texture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/text/UrlEncoding.h"
#include "tools/trainingbackend/TrainingBackend.h"
#include "training/platform/backend/RestService.h"
#include "training/platform/backend/ServerRequestsConstants.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocaleSettings.h"
#include "training/platform/scenes/IGameMoment.h"
#include "training/platform/scenes/SceneData.h"
#include "training/platform/testing/BackendClient.h"

namespace Mindloft::REST {
namespace {

using Localization::Locale;
using Localization::LocaleManager;
using Localization::LocaleSettings;
using platform::HttpFields;
using platform::testing::RecordedRequest;
using tessel::ITokenStore;
using tessel::testing::BackendClient;
using tessel::trainingbackend::Account;
using tessel::trainingbackend::TrainingBackend;
using Done = std::function<void()>;
using Ptr = RestService::RequestPtr;

// Both passwords contain spaces, so a login works only if form encoding brings them to the backend
// unchanged. Ann is the user most tests sign in as; Ben supplies a second identity with another
// language.
const Account kAnn{"ann@example.org", "correct horse 7", "Ann", "Example", "1950-06-15", 1};
const Account kBen{"ben@example.org", "battery staple 9", "Ben", "Sample", "1948-02-01", 2};

// A game moment with fixed values, so that a test decides exactly which action id, time and
// key/value pairs end up in a request body.
class Moment : public tessel::IGameMoment {
public:
    Moment(int32_t action, platform::DateTime time, Data data)
        : m_Action(action), m_Time(time), m_Data(std::move(data)) {}
    int32_t GetActionId() const override { return m_Action; }
    platform::DateTime GetTimestamp() const override { return m_Time; }
    Data GetData() const override { return m_Data; }

private:
    int32_t m_Action;
    platform::DateTime m_Time;
    Data m_Data;
};

std::string EnumUtilsName(ResponseCodeType type) {
    return platform::EnumToString(type);
}

// A list callback that writes "N <noun>" (or "none") into `result`, then finishes.
template <class T>
auto CountInto(std::string& result, const std::string& noun, Done done) {
    // The callback runs after CountInto has returned, so `noun` and `done` are captured by value.
    // `result` is a reference and must outlive the request. An empty list gives "0 <noun>", which
    // keeps it apart from "none", the text for a missing list.
    return [&result, noun, done](const Ptr&, const std::optional<std::vector<T>>& list) {
        result = list ? std::to_string(list->size()) + " " + noun : "none";
        done();
    };
}

// Keeps the order and any duplicates, so comparing the result with an expected vector also checks
// the sequence of the fields and catches a field sent twice.
std::vector<std::string> Names(const HttpFields& fields) {
    std::vector<std::string> names;
    for (const auto& [name, value] : fields) {
        names.push_back(name);
    }
    return names;
}

// Returns the first match. A missing field gives "(absent)" instead of an empty string, so a
// failed comparison shows whether the field was left out or sent empty.
std::string FieldValue(const HttpFields& fields, const std::string& name) {
    for (const auto& [field, value] : fields) {
        if (field == name) {
            return value;
        }
    }
    return "(absent)";
}

class RestServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The id is kept because the backend's own records, such as sessions and token owners, are
        // looked up or compared by user id.
        annId = backend.AddUser(kAnn);
        backend.AddUser(kBen);
        // A known starting locale makes a later switch to zh_CN visible, and it decides which
        // language a registration refers to.
        device.Run([] { LocaleManager::SetLocale(Locale::en_US); });
    }

    // The requests the backend saw while `start` ran to its callback.
    std::vector<RecordedRequest> Exchange(const std::function<void(Done)>& start) {
        // Drops what earlier calls left behind, such as the token requests of a login, so the
        // returned list belongs to this exchange alone.
        backend.ClearRequests();
        // EXPECT and not ASSERT, because googletest's fatal assertions need a function that
        // returns void. After a failed wait the requests recorded so far are still returned for
        // the caller's own checks.
        EXPECT_TRUE(client.Await(start));
        return backend.Requests();
    }

    // The declaration order matters: `client` is built from `device` and the backend's address, so
    // both must come before it. Destruction runs in reverse, which ends the client while the
    // device and the backend still exist.
    TrainingBackend backend;
    platform::Device device;
    BackendClient client{device, backend.BaseUrl()};
    int32_t annId = 0;
};

// One row per operation: what the backend received and what the callback got. The rows run in order
// against one backend, so each finds the state the earlier ones made (tokens, a session, a tutorial).
TEST_F(RestServiceTest, EveryOperationSendsItsRequestAndReadsItsAnswer) {
    // Names the stored token a request is expected to carry. User does not promise a header: while
    // no user token is stored, the expectation becomes that no Authorization header is sent.
    enum class Auth { None, Client, User };
    // `start` launches the operation and returns; its callback later writes a short text into
    // `result` and calls `done`. The other members are the expected request and the expected text.
    // `fields` holds names only, since the values are compared in the body test further down.
    struct Row {
        std::string name;
        std::function<void(RestService&, std::string& result, Done done)> start;
        std::string method;
        std::string path;
        Auth auth;
        std::vector<std::string> fields;
        std::string result;
    };
    // Handed from row to row: GetGameDetail fills `detail` and the CreateGameSession rows fill
    // `session`, which the rows that end or abandon a session dereference. The lambdas capture
    // them by reference because the table is built while both are still empty.
    std::shared_ptr<Data::Game> detail;
    std::optional<Data::Session> session;
    // Scene data for the EndGameSession row. Level 3 is sent as 4, and the single moment with one
    // value produces four body fields: its key, its time, and the key and value of "hits".
    auto moments = std::make_shared<tessel::SceneDataFromGame>();
    moments->SetCurrentLevel(3);
    moments->AddMoment(std::make_shared<Moment>(7, *platform::DateTime::FromParts(2026, 3, 29, 15, 4, 5),
                                                tessel::IGameMoment::Data{{"hits", "4"}}));
    // A complete address, unlike the operations that know their own path. The row still expects
    // just the path part, because that is what the server records.
    const std::string imageUrl = backend.BaseUrl() + "/images/game_3.png";
    std::string zhConfigName;

    const std::vector<Row> rows = {
        {"GetClientAccessToken",
         [](RestService& s, std::string& result, Done done) {
             // The row is marked User although this call fetches a client token: the request
             // carries a user token when one is stored. Here nobody has logged in yet, so the loop
             // expects no Authorization header at all.
             s.GetClientAccessToken([&result, done](const Ptr& r, const std::optional<Data::Token>& token) {
                 result = r->Response->Success() && token && !token->access_token.empty() ? "token" : "none";
                 done();
             });
         },
         "POST",
         "/oauth/token",
         Auth::User,
         {"grant_type", "client_id", "client_secret", "scope"},
         "token"},
        {"GetLanguages",
         [](RestService& s, std::string& result, Done done) {
             // Has an effect beyond its result: it gives the locales their server ids. Register
             // and UpdateUser further down send a language_id and depend on this row having run.
             s.GetLanguages(CountInto<Data::Language>(result, "languages", done));
         },
         "GET",
         "/api/languages",
         Auth::Client,
         {},
         "2 languages"},
        {"GetGenders",
         [](RestService& s, std::string& result, Done done) {
             s.GetGenders(CountInto<Data::Gender>(result, "genders", done));
         },
         "GET",
         "/api/genders",
         Auth::Client,
         {},
         "3 genders"},
        {"GetEducationLevels",
         [](RestService& s, std::string& result, Done done) {
             s.GetEducationLevels(CountInto<Data::Education>(result, "levels", done));
         },
         "GET",
         "/api/education",
         Auth::Client,
         {},
         "3 levels"},
        {"GetProfessions",
         [](RestService& s, std::string& result, Done done) {
             s.GetProfessions(CountInto<Data::Profession>(result, "professions", done));
         },
         "GET",
         "/api/professions",
         Auth::Client,
         {},
         "7 professions"},
        {"Register",
         [](RestService& s, std::string& result, Done done) {
             // The space and the ampersand in the password test the encoding: a raw "&" would end
             // the field early and change the list of names. The numbers 1, 2, 3 are the gender,
             // education and profession ids in that order. allow_newsletter is present because the
             // flag is true, and language_id because the current locale already has a server id.
             s.Register(
                 "Cleo", "New", "cleo@example.org", "pa ss&word", *platform::DateTime::FromParts(1951, 2, 3),
                 1, 2, 3, true, [&result, done](const Ptr& r, const std::optional<Data::User>& user) {
                     result = user ? user->CompleteName() + " " + std::to_string(r->Response->code) : "none";
                     done();
                 });
         },
         "POST",
         "/api/users",
         Auth::Client,
         {"first_name", "last_name", "email", "username", "dob", "password", "password_confirmation",
          "gender_id", "education_id", "profession_id", "language_id", "allow_newsletter"},
         "Cleo New 201"},
        {"Login",
         [](RestService& s, std::string& result, Done done) {
             // A successful login makes two requests, first for the token and then for the user.
             // The loop inspects the first one, so this row describes the token request.
             s.Login(kAnn.email, kAnn.password,
                     [&result, done](const Ptr& r, const std::optional<Data::Token>& token) {
                         result = r->Response->Success() && token ? "token" : "none";
                         done();
                     });
         },
         "POST",
         "/oauth/token",
         Auth::User,
         {"grant_type", "client_id", "client_secret", "username", "password", "scope"},
         "token"},
        {"GetUser",
         [](RestService& s, std::string& result, Done done) {
             s.GetUser([&result, done](const Ptr&, const std::optional<Data::User>& user) {
                 result = user ? user->CompleteName() : "none";
                 done();
             });
         },
         "GET",
         "/api/users/me",
         Auth::User,
         {},
         "Ann Example"},
        {"RefreshToken",
         [this](RestService& s, std::string& result, Done done) {
             // The refresh token is read when the row starts, not when the table is built; at
             // build time no login has happened and there would be nothing to send.
             s.RefreshToken(client.Token(ITokenStore::kRefreshToken),
                            [&result, done](const Ptr& r, const std::optional<Data::Token>& token) {
                                result = r->Response->Success() && token ? "token" : "none";
                                done();
                            });
         },
         "POST",
         "/oauth/token",
         Auth::User,
         {"grant_type", "client_id", "client_secret", "refresh_token", "scope"},
         "token"},
        {"UpdateUser",
         [](RestService& s, std::string& result, Done done) {
             // Needs the server id that GetLanguages stored for zh_CN. The answer is the updated
             // user, so reading the locale back from it shows that the backend took the id for the
             // intended language.
             s.UpdateUser(*LocaleSettings::Find(Locale::zh_CN),
                          [&result, done](const Ptr&, const std::optional<Data::User>& user) {
                              result = user && user->language ? user->language->locale : "none";
                              done();
                          });
         },
         "PUT",
         "/api/users/me",
         Auth::User,
         {"language_id"},
         "zh-CN"},
        {"GetGameCategories",
         [](RestService& s, std::string& result, Done done) {
             s.GetGameCategories(
                 [&result, done](const Ptr&, const std::optional<std::vector<Data::GameCategory>>& list,
                                 const std::optional<std::vector<Data::GameCategoryIndex>>& indices) {
                     // Both lists come out of a single answer, so the text joins their sizes: 3
                     // categories and 2 indices give "3+2".
                     result = list && indices
                                  ? std::to_string(list->size()) + "+" + std::to_string(indices->size())
                                  : "none";
                     done();
                 });
         },
         "GET",
         "/api/categories",
         Auth::User,
         {},
         "3+2"},
        {"LogMood",
         [](RestService& s, std::string& result, Done done) {
             // The arguments are positions, not the numbers sent. The body test shows 0 going out
             // as slept_hour 5, so the 2 here becomes 7, which the GetMoodLog row reads back as
             // "7h".
             s.LogMood(2, 3, [&result, done](const Ptr& r) {
                 result = std::to_string(r->Response->code);
                 done();
             });
         },
         "POST",
         "/api/moods",
         Auth::User,
         {"slept_hour", "type_id"},
         "201"},
        {"GetMoodLog",
         [](RestService& s, std::string& result, Done done) {
             s.GetMoodLog([&result, done](const Ptr&, const std::optional<std::vector<Data::Mood>>& list) {
                 // Expects exactly one entry, so it relies on LogMood having run once for this
                 // user. The size is checked before front(), which must not be called on an empty
                 // list.
                 result =
                     list && list->size() == 1 && list->front().mood_type
                         ? std::to_string(list->front().slept_hour) + "h " + list->front().mood_type->name
                         : "none";
                 done();
             });
         },
         "GET",
         "/api/moods",
         Auth::User,
         {},
         "7h Good"},
        {"GetWods",
         [](RestService& s, std::string& result, Done done) {
             s.GetWods(CountInto<Data::Wod>(result, "workouts", done));
         },
         "GET",
         "/api/wods",
         Auth::User,
         {},
         "1 workouts"},
        {"GetWod",
         [](RestService& s, std::string& result, Done done) {
             s.GetWod(1, [&result, done](const Ptr&, const std::shared_ptr<Data::Wod>& wod) {
                 result = wod ? "workout " + std::to_string(wod->id) : "none";
                 done();
             });
         },
         "GET",
         "/api/wods/1",
         Auth::User,
         {},
         "workout 1"},
        {"GetDailyWod",
         [](RestService& s, std::string& result, Done done) {
             s.GetDailyWod([&result, done](const Ptr&, const std::shared_ptr<Data::Wod>& wod) {
                 result = wod && wod->Games() ? std::to_string(wod->Games()->size()) + " games" : "none";
                 done();
             });
         },
         "GET",
         "/api/wods/latest",
         Auth::User,
         {},
         "2 games"},
        {"GetTutorial before it is done",
         [](RestService& s, std::string& result, Done done) {
             // A "not found" answer still reaches the callback with its response, so the code can
             // be read although there is no tutorial value. The same call succeeds two rows later,
             // once SetTutorialCompleted has created the tutorial.
             s.GetTutorial(3, [&result, done](const Ptr& r, const std::optional<Data::Tutorial>& tutorial) {
                 result = tutorial ? "tutorial" : "none, " + EnumUtilsName(r->Response->Code());
                 done();
             });
         },
         "GET",
         "/api/games/3/tutorials/latest",
         Auth::User,
         {},
         "none, ClientError_NotFound"},
        {"SetTutorialCompleted",
         [](RestService& s, std::string& result, Done done) {
             // The game id travels in the path and the POST has no form fields, hence the empty
             // field list of this row.
             s.SetTutorialCompleted(
                 3, [&result, done](const Ptr&, const std::optional<Data::Tutorial>& tutorial) {
                     result = tutorial ? "tutorial " + std::to_string(tutorial->id) : "none";
                     done();
                 });
         },
         "POST",
         "/api/games/3/tutorials",
         Auth::User,
         {},
         "tutorial 1"},
        {"GetTutorial after it is done",
         [](RestService& s, std::string& result, Done done) {
             s.GetTutorial(3, [&result, done](const Ptr&, const std::optional<Data::Tutorial>& tutorial) {
                 result = tutorial ? "tutorial" : "none";
                 done();
             });
         },
         "GET",
         "/api/games/3/tutorials/latest",
         Auth::User,
         {},
         "tutorial"},
        {"GetGamesList",
         [](RestService& s, std::string& result, Done done) {
             s.GetGamesList(CountInto<Data::Game>(result, "games", done));
         },
         "GET",
         "/api/games",
         Auth::User,
         {},
         "5 games"},
        {"GetGameDetail",
         [&detail](RestService& s, std::string& result, Done done) {
             s.GetGameDetail(
                 3, [&detail, &result, done](const Ptr&, const std::shared_ptr<Data::Game>& game) {
                     // Keeps the game for the rows that end and abandon a session, since those
                     // calls take the whole game and not just its id.
                     detail = game;
                     // Level() is -1 for this game because the user has no stored level for it
                     // yet. CreateGameSession accepts that same -1 and starts at the first level.
                     result = game && game->Meta ? game->title + ", level " + std::to_string(game->Level())
                                                 : "none";
                     done();
                 });
         },
         "GET",
         "/api/games/3",
         Auth::User,
         {},
         "Memory Wall, level -1"},
        {"CreateGameSession",
         [&session](RestService& s, std::string& result, Done done) {
             // The level argument counts from 0 and the request from 1, so 1 is sent as
             // start_level 2 and comes back as "playing from 2". The last argument is a workout
             // id; being above zero, it adds wod_id to the body.
             s.CreateGameSession(
                 3, 1, 1, [&session, &result, done](const Ptr&, const std::optional<Data::Session>& created) {
                     session = created;
                     result = created ? "playing from " + std::to_string(created->start_level) : "none";
                     done();
                 });
         },
         "POST",
         "/api/games/3/sessions",
         Auth::User,
         {"version", "start_level", "end_level", "status_id", "wod_id"},
         "playing from 2"},
        {"EndGameSession",
         [&detail, &session, moments](RestService& s, std::string& result, Done done) {
             // The score is set on the local session before the call, because EndGameSession sends
             // the score it finds there.
             session->score = 40;
             // This session was the first one created, so its id 1 forms the end of the path. The
             // game came from GetGameDetail outside a workout, and the body accordingly has no
             // wod_id.
             s.EndGameSession(*detail, *session, *moments,
                              [&result, done](const Ptr&, const std::optional<Data::Session>& ended) {
                                  result = ended && ended->status ? ended->status->name : "none";
                                  done();
                              });
         },
         "PUT",
         "/api/games/3/sessions/1",
         Auth::User,
         {"score", "status_id", "level", "end_level", "moments[0][key]", "moments[0][happened_at]",
          "moments[0][values][0][key]", "moments[0][values][0][value]"},
         "Finished"},
        {"CreateGameSession again",
         [&session](RestService& s, std::string& result, Done done) {
             // Replaces the finished session with a new one of id 2, which the next row abandons.
             // A workout id of 0 means no workout here, so wod_id is missing from the fields.
             s.CreateGameSession(
                 3, 0, 0, [&session, &result, done](const Ptr&, const std::optional<Data::Session>& created) {
                     session = created;
                     result = created ? "playing from " + std::to_string(created->start_level) : "none";
                     done();
                 });
         },
         "POST",
         "/api/games/3/sessions",
         Auth::User,
         {"version", "start_level", "end_level", "status_id"},
         "playing from 1"},
        {"AbandonGameSession",
         [&detail, &session](RestService& s, std::string& result, Done done) {
             // Abandoning reports the score and the status and leaves out the levels and moments
             // that ending a session sends.
             s.AbandonGameSession(*detail, *session,
                                  [&result, done](const Ptr&, const std::optional<Data::Session>& ended) {
                                      result = ended && ended->status ? ended->status->name : "none";
                                      done();
                                  });
         },
         "PUT",
         "/api/games/3/sessions/2",
         Auth::User,
         {"score", "status_id"},
         "Abandoned"},
        {"LoadImage",
         [&imageUrl](RestService& s, std::string& result, Done done) {
             // The callback has to compare the answer's identifier with the one LoadImage returns,
             // but the lambda that receives it is gone by then. A shared Guid keeps the value
             // alive for both. The comparison works because the callback runs after LoadImage has
             // returned and the assignment is done.
             auto guid = std::make_shared<platform::crypto::Guid>();
             *guid = s.LoadImage(
                 imageUrl, [guid, &result, done](const ServerResponse& response,
                                                 const std::shared_ptr<platform::Texture>& texture) {
                     bool same = response.Identifier() == *guid && !guid->IsEmpty();
                     result = texture && same
                                  ? std::to_string(texture->Width()) + "x" + std::to_string(texture->Height())
                                  : "none";
                     done();
                 });
         },
         "GET",
         "/images/game_3.png",
         Auth::None,
         {},
         "4x4"},
    };

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::optional<std::string> expectedAuth;
        // Read before the exchange, because token operations replace what is stored. RefreshToken,
        // for example, is sent with the old access token, and reading afterwards would compare
        // against the new one.
        std::string token = row.auth == Auth::Client ? client.Token(ITokenStore::kClientToken)
                            : row.auth == Auth::User ? client.Token(ITokenStore::kAccessToken)
                                                     : std::string();
        if (!token.empty()) {
            expectedAuth = "Bearer " + token;
        }
        // A fresh string for each row, so a callback that writes nothing cannot pass with the text
        // of the row before.
        std::string result;
        std::vector<RecordedRequest> seen =
            Exchange([&](Done done) { row.start(*client.service, result, std::move(done)); });
        // Stops the test when nothing was recorded, as front() on an empty vector is undefined
        // behaviour.
        ASSERT_FALSE(seen.empty());
        const RecordedRequest& first = seen.front();
        // A PUT travels as a POST that names the verb it stands for.
        EXPECT_EQ(first.method, row.method == "PUT" ? "POST" : row.method);
        // For the other verbs the header must be missing altogether; nullopt differs from a header
        // with an empty value.
        EXPECT_EQ(first.Header("X-HTTP-Method-Override"),
                  row.method == "PUT" ? std::optional<std::string>("PUT") : std::nullopt);
        EXPECT_EQ(first.path, row.path);
        EXPECT_EQ(first.Header("Authorization"), expectedAuth);
        // Compares names in their sending order. For a request without a body both sides are
        // empty.
        EXPECT_EQ(Names(first.formFields), row.fields);
        EXPECT_EQ(result, row.result);
    }

    // Side effects: the language list marked both locales, the login read the user (one follow-up
    // request) and switched to the user's language.
    device.Run([] {
        EXPECT_EQ(LocaleSettings::Find(Locale::en_US)->ServerId, 1);
        EXPECT_EQ(LocaleSettings::Find(Locale::zh_CN)->ServerId, 2);
    });
    // One session was ended and one abandoned. The size must be certain before index 0 is read
    // below.
    ASSERT_EQ(backend.Sessions(annId).size(), 2u);
    EXPECT_EQ(backend.Sessions(annId)[0]["moments_count"], 1);
    // The scene data stood at level 3 counted from 0, so the backend has stored 3 + 1 = 4. This
    // confirms that the numbers arrived, where the table compared just the field names.
    EXPECT_EQ(backend.Sessions(annId)[0]["end_level"], 4);
}

// The traps of the bodies, field by field with their values.
TEST_F(RestServiceTest, BodiesCarryTheirFieldsInOrderWithTheBackendsNumbers) {
    // Both tokens are stored before the cases run, and Exchange clears the requests made here.
    // GetLanguages is deliberately not called, so the current locale has no server id and the
    // Register case expects no language_id.
    ASSERT_TRUE(client.GetClientToken());
    ASSERT_TRUE(client.Login(kAnn.email, kAnn.password));
    // Built by hand and not fetched, to get a workout whose id is 0. The body must still contain
    // wod_id "0": for ending and abandoning, having a workout decides, whereas CreateGameSession
    // takes an id of 0 as no workout.
    Data::Game inWorkout;
    inWorkout.id = 3;
    inWorkout.Wod = std::make_shared<Data::Wod>();
    inWorkout.Wod->id = 0;
    // No session 17 has been created on the backend. That is enough here, since the cases compare
    // what was sent and their callbacks disregard the answer.
    Data::Session session;
    session.id = 17;
    session.score = 12;
    session.sessionable = Data::Sessionable{3};
    tessel::SceneDataFromGame played;
    played.SetCurrentLevel(1);
    // One morning and one evening hour, so the expected texts "09:30:00" and "21:30:00" prove both
    // the leading zero and the 24-hour clock.
    auto at = [](int hour) { return *platform::DateTime::FromParts(2026, 7, 1, hour, 30, 0); };
    played.AddMoment(
        std::make_shared<Moment>(4, at(9), tessel::IGameMoment::Data{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
    played.AddMoment(
        std::make_shared<Moment>(5, at(21), tessel::IGameMoment::Data{{"d", "4"}, {"e", "5"}, {"f", "6"}}));

    // Holds whole name/value pairs, in contrast to the table of the previous test, which lists
    // names.
    struct Case {
        std::string name;
        std::function<void(RestService&, Done)> start;
        HttpFields fields;
    };
    // Builds a callback that does nothing but finish the wait. It keeps its own copy of `done`,
    // because it runs after the case's start function has returned.
    auto ignoreSession = [](Done done) {
        return [done](const Ptr&, const std::optional<Data::Session>&) { done(); };
    };
    // The CreateGameSession cases pin the level arithmetic. A level of 0 is sent as 1 and 4 as 5,
    // while -1 is raised to 1 where adding one would give 0. start_level and end_level are equal
    // at creation. Workout ids -1 and 0 leave wod_id out, and 1 sends it.
    const std::vector<Case> cases = {
        {"Register without newsletter, locale without server id",
         [](RestService& s, Done done) {
             // The username repeats the email and the confirmation repeats the password; neither
             // is an argument of its own. A newsletter flag of false drops the field instead of
             // sending a false value.
             s.Register("Dora", "Last", "dora@example.org", "secret 1",
                        *platform::DateTime::FromParts(1949, 12, 31), 2, 1, 3, false,
                        [done](const Ptr&, const std::optional<Data::User>&) { done(); });
         },
         {{"first_name", "Dora"},
          {"last_name", "Last"},
          {"email", "dora@example.org"},
          {"username", "dora@example.org"},
          {"dob", "1949-12-31"},
          {"password", "secret 1"},
          {"password_confirmation", "secret 1"},
          {"gender_id", "2"},
          {"education_id", "1"},
          {"profession_id", "3"}}},
        {"LogMood (0, 0)",
         [](RestService& s, Done done) { s.LogMood(0, 0, [done](const Ptr&) { done(); }); },
         {{"slept_hour", "5"}, {"type_id", "1"}}},
        {"CreateGameSession (0, -1)",
         [&](RestService& s, Done done) { s.CreateGameSession(3, 0, -1, ignoreSession(done)); },
         {{"version", "1.0.0b"}, {"start_level", "1"}, {"end_level", "1"}, {"status_id", "1"}}},
        {"CreateGameSession (0, 0)",
         [&](RestService& s, Done done) { s.CreateGameSession(3, 0, 0, ignoreSession(done)); },
         {{"version", "1.0.0b"}, {"start_level", "1"}, {"end_level", "1"}, {"status_id", "1"}}},
        {"CreateGameSession (-1, -1): a game without a stored level starts at the first",
         [&](RestService& s, Done done) { s.CreateGameSession(3, -1, -1, ignoreSession(done)); },
         {{"version", "1.0.0b"}, {"start_level", "1"}, {"end_level", "1"}, {"status_id", "1"}}},
        {"CreateGameSession (4, 1)",
         [&](RestService& s, Done done) { s.CreateGameSession(3, 4, 1, ignoreSession(done)); },
         {{"version", "1.0.0b"},
          {"start_level", "5"},
          {"end_level", "5"},
          {"status_id", "1"},
          {"wod_id", "1"}}},
        {"AbandonGameSession in a workout of id 0",
         [&](RestService& s, Done done) { s.AbandonGameSession(inWorkout, session, ignoreSession(done)); },
         {{"score", "12"}, {"status_id", "3"}, {"wod_id", "0"}}},
        {"EndGameSession with two moments of three values",
         [&](RestService& s, Done done) {
             // Moments and their values are numbered from 0 in the order they were added, and the
             // value index starts again at 0 for the second moment. The current level 1 goes out
             // as 2 in both level and end_level.
             s.EndGameSession(inWorkout, session, played, ignoreSession(done));
         },
         {{"score", "12"},
          {"status_id", "2"},
          {"wod_id", "0"},
          {"level", "2"},
          {"end_level", "2"},
          {"moments[0][key]", "4"},
          {"moments[0][happened_at]", "2026-07-01 09:30:00"},
          {"moments[0][values][0][key]", "a"},
          {"moments[0][values][0][value]", "1"},
          {"moments[0][values][1][key]", "b"},
          {"moments[0][values][1][value]", "2"},
          {"moments[0][values][2][key]", "c"},
          {"moments[0][values][2][value]", "3"},
          {"moments[1][key]", "5"},
          {"moments[1][happened_at]", "2026-07-01 21:30:00"},
          {"moments[1][values][0][key]", "d"},
          {"moments[1][values][0][value]", "4"},
          {"moments[1][values][1][key]", "e"},
          {"moments[1][values][1][value]", "5"},
          {"moments[1][values][2][key]", "f"},
          {"moments[1][values][2][value]", "6"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RecordedRequest> seen =
            Exchange([&](Done done) { c.start(*client.service, std::move(done)); });
        // None of these operations may cause a follow-up request, and the index below needs the
        // one entry.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].formFields, c.fields);
    }
    // Guards the longest list against an accidental cut: 5 leading fields plus 2 moments of 2 + 3
    // × 2 fields make 5 + 16 = 21.
    EXPECT_EQ(cases.back().fields.size(), 21u);
}

TEST_F(RestServiceTest, LoginSwitchesToTheUsersLanguageOnlyWhenTheUserWasRead) {
    ASSERT_TRUE(client.GetClientToken());
    // Ben's language is zh-CN.
    ASSERT_TRUE(client.Login(kBen.email, kBen.password));
    // The fixture started in en_US, so zh_CN can only come from the login. It also sets up the
    // second half, where a locale that stays put must differ from Ann's.
    device.Run([] { EXPECT_EQ(LocaleManager::Current().ReferenceType, Locale::zh_CN); });
    EXPECT_EQ(backend.RequestsTo("/api/users/me").size(), 1u);

    // Ann's language is en-US, but reading her fails: the token still arrives, the locale stays.
    backend.FailNext("/api/users/me", 1, 500);
    // Starts as false and is set by the callback, so the check below fails if the callback reports
    // nothing.
    bool success = false;
    std::optional<Data::Token> received;
    ASSERT_TRUE(client.Await([&](Done done) {
        client.service->Login(kAnn.email, kAnn.password,
                              [&, done](const Ptr& r, const std::optional<Data::Token>& token) {
                                  success = r->Response->Success();
                                  received = token;
                                  done();
                              });
    }));
    // The outcome describes the token request, not the user request that follows it, so the failed
    // read leaves the login successful.
    EXPECT_TRUE(success);
    ASSERT_TRUE(received);
    // Both tokens must be stored as received even though the second step failed; otherwise later
    // requests would still go out as Ben.
    EXPECT_EQ(client.Token(ITokenStore::kAccessToken), received->access_token);
    EXPECT_EQ(client.Token(ITokenStore::kRefreshToken), received->refresh_token);
    // Shows that the signed-in user really changed to Ann, which makes the unchanged locale below
    // meaningful.
    EXPECT_EQ(backend.UserOfAccessToken(received->access_token), annId);
    device.Run([] { EXPECT_EQ(LocaleManager::Current().ReferenceType, Locale::zh_CN); });
}

TEST_F(RestServiceTest, TheClientTokenRequestCarriesAStoredUserTokenAndTheSecretWithItsSpace) {
    ASSERT_TRUE(client.GetClientToken());
    ASSERT_TRUE(client.Login(kAnn.email, kAnn.password));
    // Saved before the second client-token call, to compare the header with it and to show
    // afterwards that the call did not replace it.
    std::string userToken = client.Token(ITokenStore::kAccessToken);
    // The setup has already sent token requests to the same path; without this the count of one
    // would fail.
    backend.ClearRequests();
    ASSERT_TRUE(client.GetClientToken());
    std::vector<RecordedRequest> seen = backend.RequestsTo("/oauth/token");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Header("Authorization"), "Bearer " + userToken);
    std::string secret = ServerRequestsConstants::kDefaultClientSecret2;
    // Pins the length first. The comparisons below take the same constant on both sides, so they
    // would agree even if the constant itself had lost its last character.
    ASSERT_EQ(secret.size(), 41u);
    // The decoded field shows what the backend understood, while the next check looks at the raw
    // body. The "&" after the encoded value proves that the value ends exactly there, with its
    // trailing space still encoded in front of it.
    EXPECT_EQ(FieldValue(seen[0].formFields, "client_secret"), secret);
    EXPECT_NE(seen[0].body.find("client_secret=" + platform::text::UrlEncoding::FormEncode(secret) + "&"),
              std::string::npos);
    EXPECT_EQ(client.Token(ITokenStore::kAccessToken), userToken);  // the user's token stays
}

TEST(RestServiceSecretTest, ConfiguredSecretsAreSentExactlyAsStored) {
    // A configuration file and a command-line value keep a secret's trailing space.
    const std::string secret1 = "A1w9U7h2G3p0R9y7B0o5F5g6A6q7K0q2L6i0H1b7";
    // The space at the end is part of the value; trimming it anywhere on the way would break the
    // final comparison.
    const std::string secret2 = "Z9y8X7w6V5u4T3s2R1q0P9o8N7m6L5k4J3i2H1g0 ";
    // The backend is given the same two secrets as the client configuration, so that the token
    // request and the login below can be accepted.
    TrainingBackend backend(TrainingBackend::Options{secret1, secret2});
    backend.AddUser(kAnn);
    platform::Device device;
    device.Run([&] {
        tessel::AppConfig& config = tessel::AppConfig::Current();
        // The second secret goes in as JSON text and the first through Set, which covers both ways
        // a value can enter the configuration. A failed ASSERT here leaves just this lambda, and
        // the test goes on after device.Run.
        ASSERT_TRUE(config.MergeJsonText(R"({"training": {"clientSecret2": ")" + secret2 + R"("}})", "test"));
        config.Set(ServerRequestsConstants::kClientSecret1Key, secret1);
        EXPECT_TRUE(config.IsSecret(ServerRequestsConstants::kClientSecret1Key));
        EXPECT_TRUE(config.IsSecret(ServerRequestsConstants::kClientSecret2Key));
        // A description of the configuration, such as one written to a log, must not contain the
        // secret's text.
        EXPECT_EQ(config.Describe().find(secret1), std::string::npos);
    });
    BackendClient client(device, backend.BaseUrl());
    EXPECT_TRUE(client.GetClientToken());
    EXPECT_TRUE(client.Login(kAnn.email, kAnn.password));
    // Index 0 is the client-token request, because GetClientToken ran before Login. It has to
    // carry the second secret with its trailing space.
    EXPECT_EQ(FieldValue(backend.RequestsTo("/oauth/token")[0].formFields, "client_secret"), secret2);
}

// Answers that a plain loopback server gives, for the reading rules.
class RestServiceReadingTest : public ::testing::Test {
protected:
    // Declared before `client`, which needs its address. Tests add routes for the answers they
    // want; a path without a route gives "not found", which the missing-image test relies on.
    platform::testing::LoopbackServer server;
    platform::Device device;
    BackendClient client{device, server.BaseUrl()};
};

TEST_F(RestServiceReadingTest, UnreadableTokenAnswersFailAndStoreNothing) {
    // Recognisable old values for all three tokens. If a failed call stored or cleared something,
    // the comparisons at the end would show it.
    client.SetToken(ITokenStore::kAccessToken, "old-access");
    client.SetToken(ITokenStore::kRefreshToken, "old-refresh");
    client.SetToken(ITokenStore::kClientToken, "old-client");
    // Three ways to be unreadable, all sent with status 200: text that is not JSON, an object
    // without an access token, and valid JSON that is an array instead of an object.
    const char* bodies[] = {"<html>not json</html>", R"({"token_type":"Bearer"})", "[1,2]"};
    using Start = std::function<void(RestService&, RestService::OnTokenReturned)>;
    // The three operations share one callback type, so the same check runs for all of them: 3
    // bodies times 3 operations make 9 exchanges.
    const std::vector<std::pair<std::string, Start>> operations = {
        {"Login",
         [](RestService& s, RestService::OnTokenReturned cb) { s.Login("a@b.c", "pw", std::move(cb)); }},
        {"RefreshToken",
         [](RestService& s, RestService::OnTokenReturned cb) { s.RefreshToken("r", std::move(cb)); }},
        {"GetClientAccessToken",
         [](RestService& s, RestService::OnTokenReturned cb) { s.GetClientAccessToken(std::move(cb)); }},
    };
    for (const char* body : bodies) {
        server.Route("POST", "/oauth/token", platform::testing::CannedAnswer{200, body, "application/json"});
        for (const auto& [name, start] : operations) {
            SCOPED_TRACE(name + " answered " + body);
            // Both flags start at the opposite of what is expected, so the test passes only when
            // the callback has really set them.
            bool success = true;
            bool hasToken = true;
            ASSERT_TRUE(client.Await([&](Done done) {
                start(*client.service, [&, done](const Ptr& r, const std::optional<Data::Token>& token) {
                    success = r->Response->Success();
                    hasToken = token.has_value();
                    done();
                });
            }));
            // Although the HTTP status is 200, a token answer that yields no token counts as a
            // failure. Other operations behave differently, as the next test shows.
            EXPECT_FALSE(success);
            EXPECT_FALSE(hasToken);
        }
    }
    EXPECT_EQ(client.Token(ITokenStore::kAccessToken), "old-access");
    EXPECT_EQ(client.Token(ITokenStore::kRefreshToken), "old-refresh");
    EXPECT_EQ(client.Token(ITokenStore::kClientToken), "old-client");
    // The user is read after a token has arrived, so a login that failed must not have asked for
    // it.
    EXPECT_TRUE(server.RequestsTo("/api/users/me").empty());
}

// Pins two separate questions for each answer: whether a value was read and whether the response
// counts as successful. Outside the token calls, a status of 200 stays a success even if the body
// cannot be used.
TEST_F(RestServiceReadingTest, OtherAnswersGiveNoneOrEmptyListsAndStaySuccessful) {
    server.Route("GET", "/api/users/me", platform::testing::CannedAnswer{200, "<html>", "text/html"});
    server.Route("GET", "/api/wods", platform::testing::CannedAnswer{200, "{}", "application/json"});
    server.Route("GET", "/api/games",
                 platform::testing::CannedAnswer{200, R"({"data":null})", "application/json"});
    server.Route("GET", "/api/categories",
                 platform::testing::CannedAnswer{200, R"({"data":[]})", "application/json"});
    server.Route("GET", "/api/languages",
                 platform::testing::CannedAnswer{200, R"({"meta":1})", "application/json"});
    server.Route("GET", "/api/moods", platform::testing::CannedAnswer{500, "{}", "application/json"});
    // Collected by name and compared once at the end, so a failure prints all outcomes together
    // and a missing callback shows up as a missing entry.
    std::map<std::string, std::string> results;
    auto remember = [&](const std::string& name, const Ptr& r, const std::string& what) {
        results[name] = what + (r->Response->Success() ? ", success" : ", failed");
    };
    ASSERT_TRUE(client.Await([&](Done done) {
        client.service->GetUser([&, done](const Ptr& r, const std::optional<Data::User>& user) {
            remember("user", r, user ? "user" : "none");
            done();
        });
    }));
    ASSERT_TRUE(client.Await([&](Done done) {
        client.service->GetWods([&, done](const Ptr& r, const std::optional<std::vector<Data::Wod>>& wods) {
            remember("wods", r, wods ? std::to_string(wods->size()) : "none");
            done();
        });
    }));
    ASSERT_TRUE(client.Await([&](Done done) {
        client.service->GetGamesList(
            [&, done](const Ptr& r, const std::optional<std::vector<Data::Game>>& games) {
                remember("games", r, games ? std::to_string(games->size()) : "none");
                done();
            });
    }));
    ASSERT_TRUE(client.Await([&](Done done) {
        client.service->GetGameCategories(
            [&, done](const Ptr& r, const std::optional<std::vector<Data::GameCategory>>& list,
                      const std::optional<std::vector<Data::GameCategoryIndex>>& indices) {
                // The two lists are reported separately, since an empty "data" array must give two
                // empty lists and not two missing ones.
                remember("categories", r,
                         (list ? std::to_string(list->size()) : "none") + "/" +
                             (indices ? std::to_string(indices->size()) : "none"));
                done();
            });
    }));
    ASSERT_TRUE(client.Await([&](Done done) {
        client.service->GetLanguages(
            [&, done](const Ptr& r, const std::optional<std::vector<Data::Language>>& list) {
                remember("languages", r, list ? std::to_string(list->size()) : "none");
                done();
            });
    }));
    ASSERT_TRUE(client.Await([&](Done done) {
        client.service->GetMoodLog(
            [&, done](const Ptr& r, const std::optional<std::vector<Data::Mood>>& list) {
                remember("moods", r, list ? std::to_string(list->size()) : "none");
                done();
            });
    }));
    // A missing or null "data" reads as an empty list for workouts and games, but a languages
    // answer without "data" gives no list. Code that handles these results has to keep the two
    // apart. The mood log fails because of its status 500, not because of its body.
    EXPECT_EQ(results, (std::map<std::string, std::string>{{"user", "none, success"},
                                                           {"wods", "0, success"},
                                                           {"games", "0, success"},
                                                           {"categories", "0/0, success"},
                                                           {"languages", "none, success"},
                                                           {"moods", "none, failed"}}));
}

TEST_F(RestServiceReadingTest, AnImageThatIsNotThereAnswersWithItsIdentifierAndNoTexture) {
    platform::crypto::Guid returned;
    std::optional<ServerResponse> answer;
    // Starts as true, so the final check needs the callback to have received a null texture.
    bool hadTexture = true;
    ASSERT_TRUE(client.Await([&](Done done) {
        // The identifier comes back at once while the answer arrives later, which lets a caller
        // match an answer to its request. The variables live outside the wait because the callback
        // writes to them after this lambda has ended.
        returned = client.service->LoadImage(
            server.Url("/images/missing.png"),
            [&, done](const ServerResponse& response, const std::shared_ptr<platform::Texture>& texture) {
                answer = response;
                hadTexture = texture != nullptr;
                done();
            });
        EXPECT_FALSE(returned.IsEmpty());  // known before the answer
    }));
    // Must hold before the answer is dereferenced in the checks below.
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Success());
    EXPECT_EQ(answer->Code(), ResponseCodeType::ClientError_NotFound);
    EXPECT_EQ(answer->Identifier(), returned);
    EXPECT_FALSE(hadTexture);
}

TEST_F(RestServiceReadingTest, ARequestInFlightWhenTheServiceGoesNeverCallsBack) {
    // The last argument delays the answer by 0.3 seconds, which leaves time to destroy the service
    // while the request is still open. The body is a readable user, so a surviving request would
    // have reached its callback.
    server.Route("GET", "/api/users/me",
                 platform::testing::CannedAnswer{200, R"({"data":{"id":1}})", "application/json", {}, 0.3});
    int calls = 0;
    // Starting and destroying happen in one Run, so the answer cannot be handled in between.
    device.Run([&] {
        client.service->GetUser([&](const Ptr&, const std::optional<Data::User>&) { ++calls; });
        platform::Destroy(client.data);
    });
    // Half a second of real time, well past the answer's delay.
    platform::testing::StepUntil(
        device, [] { return false; }, 0.5);
    // The real wait lets the answer reach the device; advancing the device afterwards gives work
    // still queued there a chance to run, so that a late callback would be counted.
    device.Advance(1.0);
    EXPECT_EQ(calls, 0);
}

TEST(RestServiceMomentTest, TheMomentRequestIsBuiltWithOurPairNames) {
    Data::Session session;
    session.id = 42;
    Moment moment(9, *platform::DateTime::FromParts(2026, 1, 2, 13, 4, 5), {{"x", "1"}, {"y", "2"}});
    // Builds the request without sending it, so the test needs neither a device nor a server.
    auto request = RestService::GetLogMomentsRequest(session, moment);
    EXPECT_EQ(request->Url, "/api/sessions/42/moments");
    EXPECT_EQ(request->RequestType, RestRequestType::POST);
    EXPECT_EQ(request->Grant, RequestGrantType::User);
    // A request has no response until it has been sent.
    EXPECT_FALSE(request->Response);
    ASSERT_TRUE(request->Body);
    // The names match those of EndGameSession without the "moments[n]" prefix, because this
    // request holds a single moment. Values are again numbered from 0 and keep their order.
    EXPECT_EQ(*request->Body, (HttpFields{{"key", "9"},
                                          {"happened_at", "2026-01-02 13:04:05"},
                                          {"values[0][key]", "x"},
                                          {"values[0][value]", "1"},
                                          {"values[1][key]", "y"},
                                          {"values[1][value]", "2"}}));
}

// Two headsets in one process share one backend: each sends only the tokens it stored itself.
TEST(RestServiceDevicesTest, TwoDevicesEachSendTheirOwnTokens) {
    TrainingBackend backend;
    int32_t ann = backend.AddUser(kAnn);
    int32_t ben = backend.AddUser(kBen);
    platform::Device first(platform::Device::Options{.name = "first"});
    platform::Device second(platform::Device::Options{.name = "second"});
    BackendClient a(first, backend.BaseUrl());
    BackendClient b(second, backend.BaseUrl());
    // The two devices take turns on purpose. If they shared a token store, the second login would
    // overwrite the first and both would act as Ben.
    ASSERT_TRUE(a.GetClientToken());
    ASSERT_TRUE(b.GetClientToken());
    ASSERT_TRUE(a.Login(kAnn.email, kAnn.password));
    ASSERT_TRUE(b.Login(kBen.email, kBen.password));
    EXPECT_NE(a.Token(ITokenStore::kAccessToken), b.Token(ITokenStore::kAccessToken));
    // Asks the backend who owns each token, which catches swapped tokens as well as shared ones.
    EXPECT_EQ(backend.UserOfAccessToken(a.Token(ITokenStore::kAccessToken)), ann);
    EXPECT_EQ(backend.UserOfAccessToken(b.Token(ITokenStore::kAccessToken)), ben);

    // Runs after both logins, so the first device is tested again at a point where the second
    // one's tokens are the most recent.
    for (BackendClient* client : {&a, &b}) {
        std::string name;
        // Removes the logins and the other device's request, so index 0 below is the request just
        // made.
        backend.ClearRequests();
        ASSERT_TRUE(client->Await([&](Done done) {
            client->service->GetUser([&, done](const Ptr&, const std::optional<Data::User>& user) {
                name = user ? user->first_name : "none";
                done();
            });
        }));
        // The backend derives the user from the token it receives, so the right name confirms the
        // identity from the server's side, independently of the header check.
        EXPECT_EQ(name, client == &a ? "Ann" : "Ben");
        ASSERT_EQ(backend.Requests().size(), 1u);
        EXPECT_EQ(backend.Requests()[0].Header("Authorization"),
                  "Bearer " + client->Token(ITokenStore::kAccessToken));
    }
}

}  // namespace
}  // namespace Mindloft::REST
