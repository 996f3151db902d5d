#include "tools/tessel/SampleUser.h"

#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"

namespace tessel::runner {

void SignInSampleUser() {
    platform::headsetplatform::PlatformUser user;
    user.id = kSampleUserId;
    user.userName = "tessel.demo";
    user.displayName = "Tessel Demo";
    platform::headsetplatform::PlatformService::Shared().AddUser(user);
    platform::headsetplatform::PlatformClient::Current().SignIn(user.id);
}

}  // namespace tessel::runner
