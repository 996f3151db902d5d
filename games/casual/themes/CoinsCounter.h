#pragma once

#include "games/casual/progress/Subscription.h"
#include "games/casual/progress/UserProgress.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace tessel {

// The coin balance as a number, from its start until it goes.
class CoinsCounter : public platform::Behaviour {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show();

    platform::Ref<platform::ui::Text> m_Text;
    Subscription<UserProgress> m_Progress;
};

}  // namespace tessel
