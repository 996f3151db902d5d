#include "training/platform/seams/TrainingSeams.h"

#include "platform/core/Device.h"
#include "platform/storage/ProtectedStore.h"

namespace tessel {
namespace {

class ProtectedTokenStore : public ITokenStore {
public:
    std::optional<std::string> GetToken(const std::string& key) const override {
        return platform::ProtectedStore::Current().Get(key);
    }
    void DeleteAllTokens() override {
        for (const char* key : {"accessToken", "refreshToken", "clientToken"}) {
            platform::ProtectedStore::Current().Delete(key);
        }
    }
};

}  // namespace

ITokenStore& TrainingSeams::Tokens() {
    if (ITokenStore* registered = TokenStore.Get()) {
        return *registered;
    }
    static ProtectedTokenStore fallback;  // stateless: works on the current device's store
    return fallback;
}

DeviceFamily TrainingSeams::Family() {
    IPlatformInfo* platformInfo = Platform.Get();
    return platformInfo ? platformInfo->Family() : DeviceFamily::Unknown;
}

}  // namespace tessel
