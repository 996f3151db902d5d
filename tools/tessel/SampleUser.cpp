#include "tools/tessel/SampleUser.h"

#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"

namespace tessel::runner {

void SignInSampleUser() {
    platform::headset::PlatformUser user;
    user.id = 1000000000000001ull;
    user.userName = "tessel.demo";
    user.displayName = "Tessel Demo";
    platform::headset::PlatformService::Shared().AddUser(user);
    platform::headset::HeadsetPlatform().SignIn(user.id);
}

}  // namespace tessel::runner
