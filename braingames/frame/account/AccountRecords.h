#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tessel {

namespace braingames {

// The signed-in account of the brain games' account server. (The training programme has a User of
// its own, hence the namespace.)
struct User {
    std::string name;
    std::string email;
    std::string token;
    std::string expireTime;
    int32_t id = 0;

    User() = default;
    User(int32_t id, std::string name, std::string email, std::string token, std::string expireTime)
        : name(std::move(name)),
          email(std::move(email)),
          token(std::move(token)),
          expireTime(std::move(expireTime)),
          id(id) {}
};

}  // namespace braingames

// The answer to a registration.
struct Register {
    std::string name;
    std::string message;
    std::string email;
    std::string token;
};

// The answer to a password-reset request.
struct ResetPass {
    std::optional<std::string> message;  // none when the answer had no message
};

// The best scores of a game, as answered to a score post ...
struct Score {
    int32_t globalHighScore = 0;
    int32_t userHighScore = 0;
};

// ... and to a best-score query.
struct HighScore {
    int32_t globalHighScore = 0;
    int32_t userHighScore = 0;
};

}  // namespace tessel
