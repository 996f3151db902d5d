#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace tessel {

// One listener on an event of a shared object (the progress record, the theme controller, a game
// state), removed when the subscription is cancelled, re-pointed or destroyed. The source is held
// weakly: once it is gone nothing is touched, so a component may outlive the device's records.
template <typename Source, typename... Args>
class Subscription {
public:
    using Member = platform::Event<Args...> Source::*;

    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Cancel(); }

    // Listens from now on; a listener added before is removed first. With an owner, the handler stays
    // silent once the owner is removed.
    void Listen(const std::shared_ptr<Source>& source, Member event,
                typename platform::Event<Args...>::Handler handler, const platform::Object* owner) {
        Cancel();
        if (!source) {
            return;
        }
        m_Source = source;
        m_Event = event;
        m_Token = ((*source).*event).Add(std::move(handler), owner);
    }

    void Cancel() {
        if (auto source = m_Source.lock()) {
            ((*source).*m_Event).Remove(m_Token);
        }
        m_Source.reset();
    }

    std::shared_ptr<Source> Target() const { return m_Source.lock(); }

private:
    std::weak_ptr<Source> m_Source;
    Member m_Event = nullptr;
    platform::EventToken m_Token = 0;
};

}  // namespace tessel
