#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/ScratchList.h"

namespace platform {

using EventToken = int64_t;

namespace detail {
EventToken NextEventToken();
}

// A multicast delegate. Listeners are added by identity (object + member function) or with a token.
// Invoking works on a snapshot: listeners added or removed during a call take effect for the next
// call. A listener whose owning entity or component has been removed is never called.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a free handler; keep the token to remove it. An owner (entity or component) makes the
    // listener silent once the owner is removed.
    EventToken Add(Handler handler, const Object* owner = nullptr) {
        auto listener = std::make_shared<Listener>();
        listener->token = detail::NextEventToken();
        listener->handler = std::move(handler);
        if (owner) {
            listener->owner = owner->Life();
            listener->hasOwner = true;
        }
        m_Listeners.push_back(listener);
        return listener->token;
    }

    // Adds obj->member as a listener; Remove(obj, member) removes it again.
    template <typename C>
    EventToken Add(C* object, void (C::*member)(Args...)) {
        EventToken token =
            Add([object, member](Args... args) { (object->*member)(args...); }, OwnerOf(object));
        Listener& added = *m_Listeners.back();
        added.identityObject = object;
        added.identityMember = MemberKey(member);
        added.hasIdentity = true;
        return token;
    }

    // Removes the most recently added listener with this identity; returns whether one was found.
    template <typename C>
    bool Remove(C* object, void (C::*member)(Args...)) {
        auto key = MemberKey(member);
        for (auto it = m_Listeners.rbegin(); it != m_Listeners.rend(); ++it) {
            const Listener& l = **it;
            if (l.hasIdentity && l.identityObject == object && l.identityMember == key) {
                m_Listeners.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    bool Remove(EventToken token) {
        return std::erase_if(m_Listeners, [token](const auto& l) { return l->token == token; }) > 0;
    }

    template <typename C>
    bool Contains(C* object, void (C::*member)(Args...)) const {
        auto key = MemberKey(member);
        for (const auto& l : m_Listeners) {
            if (l->hasIdentity && l->identityObject == object && l->identityMember == key) {
                return true;
            }
        }
        return false;
    }

    void Invoke(Args... args) const {
        if (m_Listeners.empty()) {
            return;
        }
        // The listeners as they were when raised: a handler may add or remove listeners. The list is
        // borrowed, so that events raised every frame allocate nothing.
        ScratchList<std::shared_ptr<Listener>> lease;
        std::vector<std::shared_ptr<Listener>>& snapshot = lease.List();
        snapshot.assign(m_Listeners.begin(), m_Listeners.end());
        for (const auto& l : snapshot) {
            if (l->hasOwner) {
                auto life = l->owner.lock();
                if (!life || !life->alive) {
                    continue;
                }
            }
            l->handler(args...);
        }
    }

    void operator()(Args... args) const { Invoke(args...); }

    void Clear() { m_Listeners.clear(); }
    size_t Count() const { return m_Listeners.size(); }
    bool Empty() const { return m_Listeners.empty(); }

private:
    using MemberBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Listener {
        EventToken token = 0;
        Handler handler;
        std::weak_ptr<LifeBlock> owner;
        bool hasOwner = false;
        const void* identityObject = nullptr;
        MemberBytes identityMember{};
        bool hasIdentity = false;
    };

    template <typename M>
    static MemberBytes MemberKey(M member) {
        static_assert(sizeof(M) <= sizeof(MemberBytes));
        MemberBytes bytes{};
        std::memcpy(bytes.data(), &member, sizeof(M));
        return bytes;
    }

    template <typename C>
    static const Object* OwnerOf(C* object) {
        if constexpr (std::is_base_of_v<Object, C>) {
            return object;
        } else {
            return nullptr;
        }
    }

    std::vector<std::shared_ptr<Listener>> m_Listeners;
};

}  // namespace platform
