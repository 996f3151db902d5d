#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tessel {

// The logged-in user of the headset platform.
struct PlatformUser {
    uint64_t ID = 0;
    std::string OculusID;  // the login name
};

// The part of the headset platform's services the backend session uses: who is logged in and a
// one-time proof of that user. Answers arrive later, on the device's frame; an error answer carries
// the platform's message and no value.
class IPlatformUserService {
public:
    using UserCallback =
        std::function<void(const std::optional<PlatformUser>& user, const std::string& error)>;
    using ProofCallback =
        std::function<void(const std::optional<std::string>& nonce, const std::string& error)>;

    virtual ~IPlatformUserService() = default;
    virtual void GetLoggedInUser(UserCallback callback) = 0;
    virtual void GetUserProof(ProofCallback callback) = 0;
};

}  // namespace tessel
