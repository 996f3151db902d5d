#pragma once

#include <cstdint>
#include <string>

#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"

namespace tessel::testing {

// Resets the shared headset platform to one user and signs the current device in as that user.
inline void SignInPlatformUser(uint64_t userId, const std::string& userName) {
    auto& service = platform::headsetplatform::PlatformService::Shared();
    service.Reset();
    platform::headsetplatform::PlatformUser user;
    user.id = userId;
    user.userName = userName;
    service.AddUser(user);
    platform::headsetplatform::PlatformClient::Current().Initialize("app");
    platform::headsetplatform::PlatformClient::Current().SignIn(userId);
}

}  // namespace tessel::testing
