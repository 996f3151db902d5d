#pragma once

#include <cstdint>
#include <string>

namespace Mindloft::REST {

// The backend's paths and the OAuth clients' credentials. Paths are appended to the backend host;
// "{0}" and "{1}" are filled with decimal ids (Format).
//
// The two client secrets are installation settings beside the backend hosts, so `--set` can change
// them; both are listed as secret configuration keys and never logged. CLIENT_SECRET_2 ends in a space
// that is part of the secret: it is sent exactly as stored.
class ServerRequestsConstants {
public:
    static constexpr const char* kClientSecret1Key = "training.clientSecret1";
    static constexpr const char* kClientSecret2Key = "training.clientSecret2";
    // Placeholders of the real secrets' shape (40 letters and digits; the second one then a space).
    static constexpr const char* kDefaultClientSecret1 = "rAFqftvbeEahsZh9t2VPc5NeirY5Vjn2WTBeNAjS";
    static constexpr const char* kDefaultClientSecret2 = "d7cluqwXU9ugAfbWvuYyS47VHQI3OUNZSPqLQdF6 ";

    // The secret of OAuth client 1 (password and refresh grants) and of client 2 (client credentials).
    static std::string CLIENT_SECRET_1();
    static std::string CLIENT_SECRET_2();

    static constexpr const char* CONTENT_TYPE_JSON = "application/json";
    static constexpr const char* CONTENT_TYPE_X_WWW_FORM_URLENCODED = "application/x-www-form-urlencoded";
    static constexpr const char* API_PREFIX = "/api/";
    static constexpr const char* OAUTH_PREFIX = "/oauth/";
    static constexpr const char* OAUTH_TOKEN = "/oauth/token";
    static constexpr const char* GET_LANGUAGES = "/api/languages";
    static constexpr const char* GET_GENDERS = "/api/genders";
    static constexpr const char* GET_EDUCATION = "/api/education";
    static constexpr const char* GET_PROFESSIONS = "/api/professions";
    static constexpr const char* GET_CATEGORIES = "/api/categories";
    static constexpr const char* POST_USERS = "/api/users";
    static constexpr const char* GET_USER = "/api/users/me";
    static constexpr const char* PUT_USER = "/api/users/me";
    static constexpr const char* GET_MOODS = "/api/moods";
    static constexpr const char* POST_MOOD = "/api/moods";
    static constexpr const char* GET_WODS = "/api/wods";
    static constexpr const char* GET_WOD_DETAIL_FORMAT = "/api/wods/{0}";
    static constexpr const char* GET_WOD_DAILY = "/api/wods/latest";
    static constexpr const char* GET_GAME_TUTORIAL_FORMAT = "/api/games/{0}/tutorials/latest";
    static constexpr const char* POST_GAME_TUTORIAL_FORMAT = "/api/games/{0}/tutorials";
    static constexpr const char* GET_GAMES = "/api/games";
    static constexpr const char* GET_GAME_DETAIL_FORMAT = "/api/games/{0}";
    static constexpr const char* POST_GAME_SESSION_FORMAT = "/api/games/{0}/sessions";
    static constexpr const char* PUT_GAME_SESSION_FORMAT = "/api/games/{0}/sessions/{1}";
    static constexpr const char* POST_GAME_MOMENT_FORMAT = "/api/sessions/{0}/moments";
    static constexpr const char* POST_GAME_LEVEL_FORMAT = "/api/games/{0}/levels";

    // The pattern with every "{0}" replaced by `first` and every "{1}" by `second`, in decimal.
    static std::string Format(const std::string& pattern, int64_t first, int64_t second = 0);
    // The pattern with "{0}" and "{1}" replaced by texts.
    static std::string FormatText(const std::string& pattern, const std::string& first,
                                  const std::string& second = std::string());
};

}  // namespace Mindloft::REST
