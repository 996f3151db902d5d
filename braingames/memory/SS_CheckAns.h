#pragma once

#include "braingames/memory/SecretSymbols_GM.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

// The click of a placed SecretSymbols symbol: it hands its object to the scene's manager.
class SS_CheckAns : public platform::Behaviour {
public:
    platform::Ref<SecretSymbols_GM> ss;

    void Check();

protected:
    void Start() override;
};

}  // namespace tessel
