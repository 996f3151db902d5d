#pragma once

#include <optional>
#include <string>

#include "training/platform/seams/TrainingSeams.h"

namespace tessel {

// The programme's backend tokens in the current device's protected store (encrypted at rest, never
// in the plain settings store and never logged). An absent entry, or one of a damaged store, reads as
// none; callers treat none and empty alike.
class ProtectedTokenStore : public ITokenStore {
public:
    std::optional<std::string> GetToken(const std::string& key) const override;
    void SetToken(const std::string& key, const std::string& value) override;
    void DeleteToken(const std::string& key) override;
    // The three tokens of the programme; other entries of the protected store stay.
    void DeleteAllTokens() override;
};

}  // namespace tessel
