#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace tessel {

class Web;
class ScoreSender;

// The brain-games scene's holder of the account client and the score hand-off, through which every
// brain game reaches them.
class Main : public platform::Behaviour {
public:
    platform::Ref<::tessel::Web> Web;
    platform::Ref<::tessel::ScoreSender> ScoreSender;

    // The scene's holder once it woke, or none.
    static Main* Instance() { return s_Instance->Get(); }

protected:
    void Awake() override;

private:
    static inline platform::PerDevice<platform::Ref<Main>> s_Instance;
};

}  // namespace tessel
