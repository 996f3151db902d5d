/*
 * Passes token reads, writes and deletions to the current device's protected store, which it looks
 * up anew on each call. A failed write or deletion is logged with the key alone, never the value,
 * and the caller is not told.
 */
#include "training/platform/shell/ProtectedTokenStore.h"

#include "platform/core/Device.h"
#include "platform/log/Log.h"
#include "platform/storage/ProtectedStore.h"

namespace tessel {

std::optional<std::string> ProtectedTokenStore::GetToken(const std::string& key) const {
    return platform::ProtectedStore::Current().Get(key);
}

void ProtectedTokenStore::SetToken(const std::string& key, const std::string& value) {
    if (!platform::ProtectedStore::Current().Set(key, value)) {
        platform::Log::Warning("Token store: could not store " + key);
    }
}

void ProtectedTokenStore::DeleteToken(const std::string& key) {
    if (!platform::ProtectedStore::Current().Delete(key)) {
        platform::Log::Warning("Token store: could not delete " + key);
    }
}

void ProtectedTokenStore::DeleteAllTokens() {
    // One failed deletion does not stop the loop, so the remaining tokens are still tried.
    for (const char* key : {kAccessToken, kRefreshToken, kClientToken}) {
        DeleteToken(key);
    }
}

}  // namespace tessel
